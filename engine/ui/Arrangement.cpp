/*
 * Works out the rectangles a box gives its children, one for each entry of `lengths` and in the
 * same order, measured from the box's corner. The factories fill in only the settings their kind
 * reads; Slots then hands over to Line or Cells by kind. Nothing is stored between calls, so the
 * same settings and input give the same slots.
 */
#include "engine/ui/Arrangement.h"

#include <algorithm>

namespace engine
{

Arrangement Arrangement::Row(float gap, Spread spread)
{
    Arrangement arrangement;
    arrangement.kind = Kind::Row;
    arrangement.gap = gap;
    arrangement.spread = spread;
    return arrangement;
}

Arrangement Arrangement::Column(float gap, Spread spread)
{
    Arrangement arrangement = Row(gap, spread);
    arrangement.kind = Kind::Column;
    return arrangement;
}

Arrangement Arrangement::Grid(int columns, Vec2 cell, Vec2 gap)
{
    Arrangement arrangement;
    arrangement.kind = Kind::Grid;
    // At least one column, because Cells divides by this number.
    arrangement.columns = std::max(columns, 1);
    arrangement.cell = cell;
    arrangement.cellGap = gap;
    return arrangement;
}

std::vector<Rect> Arrangement::Slots(Vec2 size, const std::vector<std::optional<float>>& lengths) const
{
    switch (kind)
    {
    case Kind::Row:
    case Kind::Column:
        return Line(size, lengths);
    case Kind::Grid:
        return Cells(size, lengths.size());
    case Kind::None:
        break;
    }
    // Without an arrangement the slots all overlap, each being the whole box.
    return std::vector<Rect>(lengths.size(), Rect{0, 0, size.x, size.y});
}

// Lays the slots end to end along one axis and gives them the full size across it. With room 100,
// gap 10 and lengths 20, none, 30, the spare room is 100 - 50 - 20 = 30, which the stretching
// child takes, so the slots start at 0, 30 and 70.
std::vector<Rect> Arrangement::Line(Vec2 size, const std::vector<std::optional<float>>& lengths) const
{
    const bool row = kind == Kind::Row;
    const float room = row ? size.x : size.y;
    const float across = row ? size.y : size.x;
    float fixed = 0;
    int stretching = 0;
    for (const auto& length : lengths)
    {
        fixed += length.value_or(0);
        stretching += length ? 0 : 1;
    }
    const int count = static_cast<int>(lengths.size());
    const float gaps = count > 1 ? gap * static_cast<float>(count - 1) : 0;
    const float spare = room - fixed - gaps;
    // Fixed lengths that overflow make the spare room negative; stretching children then get
    // length 0 and the line runs past the end of the box.
    const float share = stretching > 0 ? std::max(spare, 0.0f) / static_cast<float>(stretching) : 0;
    float at = 0;
    float between = gap;
    // Two fixed children of 20 in room 100 with gap 10 leave 50 spare: Centre starts at 25, End at
    // 50, and Between widens the gap to 60. A lone child has no gap to widen, so Between centres
    // it.
    if (stretching == 0 && spare > 0)
    {
        if (spread == Spread::Centre)
            at = spare / 2;
        else if (spread == Spread::End)
            at = spare;
        else if (spread == Spread::Between && count > 1)
            between += spare / static_cast<float>(count - 1);
        else if (spread == Spread::Between)
            at = spare / 2;
    }
    std::vector<Rect> slots;
    for (const auto& length : lengths)
    {
        const float own = length.value_or(share);
        slots.push_back(row ? Rect{at, 0, own, across} : Rect{0, at, across, own});
        at += own + between;
    }
    return slots;
}

std::vector<Rect> Arrangement::Cells(Vec2 size, std::size_t count) const
{
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, and none give 0.
    const int rows = static_cast<int>((count + static_cast<std::size_t>(columns) - 1) / columns);
    // A short last row keeps the columns of the full ones.
    const float width = static_cast<float>(columns) * cell.x + static_cast<float>(columns - 1) * cellGap.x;
    const float height =
        static_cast<float>(rows) * cell.y + static_cast<float>(std::max(rows - 1, 0)) * cellGap.y;
    // Negative for a grid larger than the box, which then sticks out equally on both sides.
    const Vec2 origin{(size.x - width) / 2, (size.y - height) / 2};
    std::vector<Rect> slots;
    for (std::size_t i = 0; i < count; ++i)
    {
        const float column = static_cast<float>(static_cast<int>(i) % columns);
        const float row = static_cast<float>(static_cast<int>(i) / columns);
        slots.push_back({origin.x + column * (cell.x + cellGap.x), origin.y + row * (cell.y + cellGap.y),
                         cell.x, cell.y});
    }
    return slots;
}

} // namespace engine
