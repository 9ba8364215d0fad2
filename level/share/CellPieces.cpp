/*
 * Translates a cell between its piece codes, a struct with a field for each kind of piece, and one
 * number. Number() and Numbered() treat the kinds as digits of differing bases and must go through
 * them in opposite orders.
 */
#include "level/share/CellPieces.h"

#include <cstdint>

namespace TileTool::Share
{

using Data::Tiles;

namespace
{

// Index 0 is none; the rest in the order of the tile table.
constexpr std::string_view CRATES = " LBGYR";
constexpr std::string_view GOALS = " lbgyr";
constexpr std::string_view ARROWS = " ^V<>";

int IndexIn(std::string_view codes, char code)
{
    // An unknown code gives 0 just as none does, which is why Of() tests for more than 0 and
    // passes over the rest.
    const auto at = codes.find(code);
    return at == std::string_view::npos ? 0 : static_cast<int>(at);
}

} // namespace

CellPieces CellPieces::Of(std::string_view codes)
{
    CellPieces cell;
    for (char code : codes)
    {
        if (code == Tiles::NONE)
            continue;
        if (code == Tiles::WALL)
            cell.wall = true;
        else if (code == Tiles::PLAYER)
            cell.player = true;
        else if (code == Tiles::HOLE)
            cell.hole = true;
        else if (code == Tiles::ICE)
            cell.ice = true;
        else if (IndexIn(ARROWS, code) > 0)
            cell.arrow = code;
        else if (IndexIn(CRATES, code) > 0)
            cell.crate = code;
        else if (IndexIn(GOALS, code) > 0)
            cell.goal = code;
    }
    return cell;
}

std::string CellPieces::Codes() const
{
    std::string codes;
    if (wall)
        codes += Tiles::WALL;
    if (player)
        codes += Tiles::PLAYER;
    if (hole)
        codes += Tiles::HOLE;
    if (ice)
        codes += Tiles::ICE;
    for (char piece : {arrow, crate, goal})
        if (piece != Tiles::NONE)
            codes += piece;
    return codes;
}

int CellPieces::Number() const
{
    // The arrow is the highest digit and the wall the lowest. A crate B with a wall is 2 * 16 + 1
    // = 33; the largest cell is ((4 * 6 + 5) * 6 + 5) * 16 + 15 = 2879.
    int number = IndexIn(ARROWS, arrow);
    number = number * 6 + IndexIn(GOALS, goal);
    number = number * 6 + IndexIn(CRATES, crate);
    for (bool piece : {ice, hole, player, wall})
        number = number * 2 + (piece ? 1 : 0);
    return number;
}

std::optional<CellPieces> CellPieces::Numbered(std::uint64_t number)
{
    if (number >= KINDS)
        return std::nullopt;
    CellPieces cell;
    // Splits off the lowest digit, so the calls below depend on their order, the reverse of
    // Number(). From 33 the wall takes 1 and leaves 16, three halvings leave 2, and the crate is
    // CRATES[2], B.
    auto take = [&](int count)
    {
        const int digit = static_cast<int>(number % count);
        number /= count;
        return digit;
    };
    cell.wall = take(2);
    cell.player = take(2);
    cell.hole = take(2);
    cell.ice = take(2);
    cell.crate = CRATES[take(6)];
    cell.goal = GOALS[take(6)];
    cell.arrow = ARROWS[take(5)];
    return cell;
}

} // namespace TileTool::Share
