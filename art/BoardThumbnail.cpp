/*
 * Turns rows of characters into a picture that is given a painting function instead of pixels.
 * Of() stores the rows in that function; when it is called with a pixel size, it lays the board
 * out in design units, the painter scales those to the pixels asked for, and PaintCell draws cell
 * by cell. Each call starts from a blank canvas, so one picture can be painted again at another
 * size.
 */
#include "art/BoardThumbnail.h"

#include "art/Painter.h"
#include "art/Palette.h"

#include <algorithm>
#include <memory>

namespace Art
{

namespace
{

constexpr std::size_t BROWN = 1;

void PaintCell(Painter& painter, char cell, const Rect& box)
{
    const float side = box.Width();
    const auto& crate = Palette::CRATE[BROWN];
    switch (cell)
    {
    case '#':
        painter.FillRect(box, Brush::Solid(Palette::WALL));
        return;
    case ' ':
    case '.':
    case '$':
    case '*':
    case '@':
    case '+':
        painter.FillRect(box, Brush::Solid(Palette::FLOOR));
        break;
    default:
        return;
    }
    // '*' passes this test and the next, so its ring is painted first and the crate over it; '+'
    // likewise gets the player over the ring.
    if (cell == '.' || cell == '*' || cell == '+')
        painter.StrokeCircle(box.Center(), side * 0.32f, side * 0.1f, Brush::Solid(crate.base));
    if (cell == '$' || cell == '*')
        painter.FillRoundedRect(box.Inset(side * 0.12f), side * 0.12f,
                                Brush::Solid(cell == '*' ? Palette::CHECK : crate.base));
    if (cell == '@' || cell == '+')
        painter.FillCircle(box.Center(), side * 0.34f, Brush::Solid(Palette::PLAYER));
}

} // namespace

engine::PictureRef BoardThumbnail::Of(std::string name, std::vector<std::string> rows, int size)
{
    auto picture = std::make_shared<engine::Picture>();
    picture->name = std::move(name);
    picture->width = size;
    picture->height = size;
    // The name is copied from the picture because the parameter was moved from above. Capturing
    // the picture itself would make it own itself and never be freed.
    picture->painter = [rows = std::move(rows), size, name = picture->name](int width, int height)
    {
        engine::Picture canvas = Painter::Blank(name.c_str(), width, height);
        Painter painter(canvas, static_cast<float>(width) / static_cast<float>(size),
                        static_cast<float>(height) / static_cast<float>(size));
        std::size_t columns = 0;
        for (const std::string& row : rows)
            columns = std::max(columns, row.size());
        // The 1 keeps an empty board from dividing by zero. With size 200, ten columns and five
        // rows give cells of 20, left 0 and top 50.
        const std::size_t longest = std::max<std::size_t>({columns, rows.size(), 1});
        const float cell = static_cast<float>(size) / static_cast<float>(longest);
        const float left = (static_cast<float>(size) - cell * static_cast<float>(columns)) / 2;
        const float top = (static_cast<float>(size) - cell * static_cast<float>(rows.size())) / 2;
        for (std::size_t y = 0; y < rows.size(); ++y)
            for (std::size_t x = 0; x < rows[y].size(); ++x)
            {
                const float x0 = left + cell * static_cast<float>(x);
                const float y0 = top + cell * static_cast<float>(y);
                PaintCell(painter, rows[y][x], {x0, y0, x0 + cell, y0 + cell});
            }
        return std::move(canvas.pixels);
    };
    return picture;
}

} // namespace Art
