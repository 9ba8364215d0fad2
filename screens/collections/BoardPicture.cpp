/*
 * Turns a level's text into a thumbnail. The parsed cells become one character each, a flood fill
 * from the player blanks the floor that cannot be reached, and the rows go to the thumbnail
 * painter. Results are kept in a map by key, so a known key returns its picture without reading
 * the text again.
 */
#include "screens/collections/BoardPicture.h"

#include "art/BoardThumbnail.h"
#include "level/LevelText.h"
#include "level/Tiles.h"

#include <map>
#include <vector>

namespace
{

using TileTool::Data::Tiles;

// The classic character of one cell of the single-file form: what the thumbnail draws.
char CharacterOf(const std::string& cell)
{
    // A goal can share its cell with the player or a crate, so it is looked up first and picks
    // between two characters. A wall wins over everything else in the cell.
    const bool goal = cell.find(Tiles::BROWN_SWITCH) != std::string::npos;
    if (cell.find(Tiles::WALL) != std::string::npos)
        return '#';
    if (cell.find(Tiles::PLAYER) != std::string::npos)
        return goal ? '+' : '@';
    if (cell.find(Tiles::BROWN_CRATE) != std::string::npos)
        return goal ? '*' : '$';
    return goal ? '.' : ' ';
}

// Floor out of the player's reach is no part of the picture.
void ClearOutside(std::vector<std::string>& rows)
{
    std::vector<std::pair<std::size_t, std::size_t>> open;
    std::vector<std::vector<char>> reached(rows.size());
    for (std::size_t y = 0; y < rows.size(); ++y)
    {
        reached[y].assign(rows[y].size(), 0);
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '@' || rows[y][x] == '+')
            {
                open.emplace_back(x, y);
                reached[y][x] = 1;
            }
    }
    // Only walls stop the fill; crates are passed, since the player may push them away. Cells are
    // marked when they are added, so none is queued twice.
    while (!open.empty())
    {
        const auto [x, y] = open.back();
        open.pop_back();
        const std::pair<long, long> steps[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
        for (const auto& [dx, dy] : steps)
        {
            // Signed numbers let a step off the top or left edge show as -1. The width is checked
            // against the row stepped into, as rows may differ in length.
            const long nx = static_cast<long>(x) + dx, ny = static_cast<long>(y) + dy;
            if (ny < 0 || ny >= static_cast<long>(rows.size()) || nx < 0 ||
                nx >= static_cast<long>(rows[static_cast<std::size_t>(ny)].size()))
                continue;
            const auto cx = static_cast<std::size_t>(nx), cy = static_cast<std::size_t>(ny);
            if (reached[cy][cx] || rows[cy][cx] == '#')
                continue;
            reached[cy][cx] = 1;
            open.emplace_back(cx, cy);
        }
    }
    // Only plain floor is cleared; goals and crates out of reach stay. In the single row "# #@ #"
    // the first gap becomes 0 and the second stays a space.
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            if (!reached[y][x] && rows[y][x] == ' ')
                rows[y][x] = 0;
}

} // namespace

engine::PictureRef BoardPicture::Of(const std::string& key, const std::string& levelText)
{
    static std::map<std::string, engine::PictureRef> made;
    if (const auto found = made.find(key); found != made.end())
        return found->second;
    TileTool::Data::ParsedLevel level;
    try
    {
        level = TileTool::Data::LevelText::Parse(levelText);
    }
    catch (const TileTool::Data::LevelFormatError&)
    {
        // A failure is not stored, so the same key is parsed again next time.
        return nullptr;
    }
    std::vector<std::string> rows;
    for (const auto& cells : level.rows)
    {
        std::string row;
        for (const std::string& cell : cells)
            row += CharacterOf(cell);
        rows.push_back(std::move(row));
    }
    ClearOutside(rows);
    engine::PictureRef picture = Art::BoardThumbnail::Of("board_" + key, std::move(rows), SIZE);
    made.emplace(key, picture);
    return picture;
}
