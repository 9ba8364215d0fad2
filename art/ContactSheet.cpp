/*
 * Composes images for judging the art by eye from the pictures of a library. Grid first fixes a
 * spot for each wanted picture, then paints them on a checkerboard sized to fit, while Screens and
 * Board look pictures up by name and put them at set positions. Both ways end in Place or
 * PlaceTinted, which blend pixel by pixel over what is already there, so the order of calls
 * decides what lies on top.
 */
#include "art/ContactSheet.h"

#include "art/ArtNames.h"
#include "art/Painter.h"
#include "art/Palette.h"
#include "engine/render/PictureLibrary.h"

#include <algorithm>
#include <map>
#include <string>

namespace Art
{

namespace
{

// Cells are told by their width of 128, so the icon_ and star_ pictures have to be ruled out by
// name; another kind of picture 128 wide would join the cells unless it is excluded here.
bool IsCell(const engine::Picture& picture)
{
    return picture.width == 128 && !picture.name.starts_with("icon_") && !picture.name.starts_with("star_");
}

// The pictures each code of the board sheet stands for, bottom first; a code not listed is floor.
const std::map<char, std::vector<std::string>>& BoardCodes()
{
    static const std::map<char, std::vector<std::string>> codes = {
        {'#', {WALL}},
        {'I', {ICE}},
        {'>', {FLOOR, ARROW_RIGHT}},
        {'<', {FLOOR, ARROW_LEFT}},
        {'^', {FLOOR, ARROW_UP}},
        {'v', {FLOOR, ARROW_DOWN}},
        {'l', {FLOOR, SWITCH_BLUE}},
        {'b', {FLOOR, SWITCH_BROWN}},
        {'g', {FLOOR, SWITCH_GREEN}},
        {'*', {FLOOR, SWITCH_RED}},
        {'L', {FLOOR, CRATE_BLUE}},
        {'B', {FLOOR, CRATE_BROWN}},
        {'G', {FLOOR, CRATE_GREEN_LOCKED}},
        {'R', {FLOOR, CRATE_RED}},
        {'H', {FLOOR, HOLE}},
        {'h', {FLOOR, HOLE_GREY}},
        {'X', {FLOOR, SWITCH_GREY, CRATE_GREY}},
        {'P', {FLOOR, PLAYER_DOWN[1]}},
    };
    return codes;
}

} // namespace

std::vector<engine::Picture> ContactSheet::All(const engine::PictureLibrary& library)
{
    std::vector<engine::Picture> sheets;
    sheets.push_back(Grid(library, "art_cells", IsCell, 1260, 1));
    sheets.push_back(Grid(
        library, "art_ui", [](const engine::Picture& p) { return !IsCell(p) && p.width <= 600; }, 1260, 1));
    // The filters are tested independently, so a picture can appear on more than one sheet: an
    // icon_ picture up to 600 wide is taken by art_ui and again here.
    sheets.push_back(Grid(
        library, "art_icons", [](const engine::Picture& p) { return p.name.starts_with("icon_"); }, 1260, 1));
    sheets.push_back(Grid(
        library, "art_logo", [](const engine::Picture& p) { return p.name == LOGO; }, 680, 1));
    sheets.push_back(Grid(
        library, "art_large", [](const engine::Picture& p) { return p.width > 600; }, 1300, 2));
    sheets.push_back(Screens(library));
    sheets.push_back(Board(library));
    return sheets;
}

// The pictures `wanted` takes, in rows of `width` pixels, each shrunk by `shrink`.
template <class Wanted>
engine::Picture ContactSheet::Grid(const engine::PictureLibrary& library, const char* name, Wanted wanted,
                                   int width, int shrink)
{
    constexpr int GAP = 12;
    struct Spot
    {
        const engine::Picture* picture;
        int x, y;
    };
    std::vector<Spot> spots;
    int x = GAP, y = GAP, rowHeight = 0;
    for (const auto& [pictureName, picture] : library.All())
    {
        if (!wanted(*picture))
            continue;
        const int w = picture->width / shrink, h = picture->height / shrink;
        // With a width of 1260, pictures 128 wide step by 140 from 12: the eighth starts at 992,
        // and the ninth, at 1132, would need 1272 with its gap, so it starts the next row at 12.
        if (x + w + GAP > width)
        {
            x = GAP;
            y += rowHeight + GAP;
            rowHeight = 0;
        }
        spots.push_back({picture.get(), x, y});
        x += w + GAP;
        rowHeight = std::max(rowHeight, h);
    }
    // The height is known only once every picture has a spot, which is why painting waits for a
    // second pass. With nothing wanted the sheet is still 24 high.
    engine::Picture sheet = Checkerboard(name, width, y + rowHeight + GAP);
    Painter painter(sheet);
    for (const Spot& spot : spots)
        Place(painter, *spot.picture, spot.x, spot.y, shrink);
    return sheet;
}

engine::Picture ContactSheet::Screens(const engine::PictureLibrary& library)
{
    engine::Picture screens = Painter::Blank("art_screens", 2 * 1080, 1920);
    Painter painter(screens);
    auto put = [&](const char* picture, int x, int y)
    {
        if (engine::PictureRef found = library.Find(picture))
            Place(painter, *found, x, y, 1);
    };
    auto tinted = [&](const char* picture, int x, int y, engine::Color tint)
    {
        if (engine::PictureRef found = library.Find(picture))
            PlaceTinted(painter, *found, x, y, tint);
    };
    auto icon = [&](const char* picture, int x, int y) { tinted(picture, x, y, Palette::INK); };

    // The main menu.
    put(MENU_BACKGROUND, 0, 0);
    put(LOGO, 220, 260);
    put(BUTTON, 260, 1100);
    icon(ICON_NEXT, 476, 1118);
    put(ROUND_BUTTON, 160, 1500);
    icon(ICON_MUSIC_ON, 184, 1518);
    put(ROUND_BUTTON, 452, 1500);
    icon(ICON_OPTIONS, 476, 1518);
    put(ROUND_BUTTON_PRESSED, 744, 1500);
    icon(ICON_QUIT, 768, 1526);

    // A finished level over level buttons.
    put(MENU_BACKGROUND, 1080, 0);
    for (int i = 0; i < 4; ++i)
    {
        put(LEVEL_BUTTON, 1080 + 100 + i * 230, 200);
        put(i < 2 ? LEVEL_BUTTON : LEVEL_BUTTON_DISABLED, 1080 + 100 + i * 230, 440);
    }
    icon(ICON_LOCK, 1080 + 100 + 2 * 230 + 40, 440 + 30);
    // Painted after the level buttons, so the panel covers them where they overlap; the stars and
    // round buttons come later to lie on top of it.
    put(PANEL, 1080 + 80, 500);
    for (int i = 0; i < 3; ++i)
        put(i < 2 ? STAR_FILLED : STAR_EMPTY, 1080 + 300 + i * 170, 700);
    const char* icons[] = {ICON_RELOAD, ICON_LEVELS, ICON_HOME, ICON_NEXT};
    for (int i = 0; i < 4; ++i)
    {
        put(ROUND_BUTTON, 1080 + 170 + i * 190, 1300);
        icon(icons[i], 1080 + 194 + i * 190, 1318);
    }
    put(PAD_LEFT, 1080 + 200, 1680);
    put(PAD_RIGHT, 1080 + 660, 1680);
    put(CONTROL_PAD, 1080 + 300, 1000);
    tinted(CONTROL_SWIPE, 1080 + 560, 1000, {1, 1, 1, 0.5f});

    // The positions above are in full-size pixels, 1080 by 1920 for each screen; halving at the
    // end averages each 2 by 2 block into one pixel.
    engine::Picture shrunk = Painter::Blank("art_screens", 1080, 960);
    Painter shrunkPainter(shrunk);
    Place(shrunkPainter, screens, 0, 0, 2);
    return shrunk;
}

// A small board, to judge how the tiles read next to one another.
engine::Picture ContactSheet::Board(const engine::PictureLibrary& library)
{
    constexpr int CELL = 128;
    const std::vector<std::string> rows = {"#########", "#..l.I>v#", "#.P.L.II#", "#.^..#.<#",
                                           "#.b.BHhG#", "#..R*.Xg#", "#########"};
    // The first row's length serves for all rows, so they must be equally long; here 9 by 7 cells
    // give 1152 by 896 pixels.
    const int width = static_cast<int>(rows[0].size());
    engine::Picture board = Painter::Blank("art_board", width * CELL, static_cast<int>(rows.size()) * CELL);
    Painter painter(board);
    const std::vector<std::string> floor = {FLOOR};
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < width; ++c)
        {
            const auto code = BoardCodes().find(rows[r][c]);
            for (const std::string& picture : code == BoardCodes().end() ? floor : code->second)
                if (engine::PictureRef found = library.Find(picture))
                    Place(painter, *found, c * CELL, r * CELL, 1);
        }
    return board;
}

// Averages each block of `shrink` by `shrink` pixels into one. The division rounds down, so
// leftover columns and rows at the right and bottom are dropped: 1001 wide shrunk by 2 gives 500.
void ContactSheet::Place(Painter& sheet, const engine::Picture& picture, int left, int top, int shrink)
{
    for (int y = 0; y < picture.height / shrink; ++y)
        for (int x = 0; x < picture.width / shrink; ++x)
        {
            float r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < shrink; ++dy)
                for (int dx = 0; dx < shrink; ++dx)
                {
                    const engine::Color c = Painter::Unpack(picture.At(x * shrink + dx, y * shrink + dy));
                    // Colours are weighted by alpha so that clear pixels do not tint the result.
                    // One opaque red pixel with three clear ones sums to r = 1 and a = 1, and
                    // comes out as full red at alpha 0.25. A wholly clear block sums to a = 0 and
                    // is skipped, which also avoids dividing by zero.
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
                }
            if (a > 0)
                sheet.Blend(left + x, top + y, {r / a, g / a, b / a, a / (shrink * shrink)}, 1);
        }
}

void ContactSheet::PlaceTinted(Painter& sheet, const engine::Picture& picture, int left, int top,
                               engine::Color tint)
{
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
        {
            const engine::Color c = Painter::Unpack(picture.At(x, y));
            // Multiplying alpha too lets a white tint of alpha 0.5 keep the colours and halve the
            // opacity, as Screens does for the swipe control.
            sheet.Blend(left + x, top + y, {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}, 1);
        }
}

engine::Picture ContactSheet::Checkerboard(const char* name, int width, int height)
{
    engine::Picture sheet = Painter::Blank(name, width, height);
    // Squares are 16 pixels wide: at y = 0, x = 15 gives an even sum, 0, and the second colour,
    // while x = 16 gives 1 and the first.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            sheet.pixels[static_cast<std::size_t>(y) * width + x] =
                ((x / 16 + y / 16) % 2) ? 0xB8BEC6FFu : 0x9AA2ADFFu;
    return sheet;
}

} // namespace Art
