#pragma once

#include "engine/core/Vector.h"
#include "engine/ui/Rect.h"

#include <optional>
#include <vector>

namespace engine
{

// How a widget's children share its box: one after another in a row or a column, or in the cells
// of a grid, in the order they were made; or each on its own (None), where every child lies in
// the whole box. A child switched off takes no slot (tell the UI system when that changes: see
// UiSystem::RequestLayout). A child of a row or column gets a slot as long as its place asks (Place::Length),
// or, when its place stretches, an equal share of what the fixed ones leave; its own place then
// lies in that slot. Rows and columns whose children are all fixed spread what is left over as
// Spread says. Grid cells are filled in reading order, the grid centred in the box.
class Arrangement
{
public:
    enum class Kind
    {
        None,
        Row,
        Column,
        Grid
    };
    enum class Spread
    {
        Start,
        Centre,
        End,
        // The room left over goes between the children, none before the first or after the last.
        Between
    };

    Arrangement() = default;
    static Arrangement Row(float gap, Spread spread = Spread::Centre);
    static Arrangement Column(float gap, Spread spread = Spread::Centre);
    static Arrangement Grid(int columns, Vec2 cell, Vec2 gap);

    Kind GetKind() const { return kind; }
    bool operator==(const Arrangement&) const = default;
    // The slot of each child in a box of `size`, given what each asks along the row or column
    // (ignored by a grid); rectangles from the box's top left corner.
    std::vector<Rect> Slots(Vec2 size, const std::vector<std::optional<float>>& lengths) const;

private:
    std::vector<Rect> Line(Vec2 size, const std::vector<std::optional<float>>& lengths) const;
    std::vector<Rect> Cells(Vec2 size, std::size_t count) const;

    Kind kind = Kind::None;
    Spread spread = Spread::Centre;
    float gap = 0;
    int columns = 1;
    Vec2 cell, cellGap;
};

} // namespace engine
