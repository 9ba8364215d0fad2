/*
 * Works out what a cell holds after a tool is laid on it, and which tools a rule set offers. Apply
 * takes its cell by value and returns the outcome, so the board stays as it was until the caller
 * stores the result. Named searches the palettes themselves, which ties the words it accepts to
 * what Palette and Name produce.
 */
#include "level/draft/DraftTool.h"

namespace TileTool::Draft
{

using Data::Tiles;
using Share::CellPieces;

namespace
{

constexpr std::string_view CRATES = "LBGYR";
constexpr std::string_view ARROWS = "^V<>";

// Takes one piece per call, the first found in this order. A crate on a switch on ice thus needs
// three calls to become bare: crate, switch, ice. A bare cell reaches the last branch and comes
// back unchanged.
CellPieces Erased(CellPieces cell)
{
    if (cell.player)
        cell.player = false;
    else if (cell.crate != Tiles::NONE)
        cell.crate = Tiles::NONE;
    else if (cell.goal != Tiles::NONE)
        cell.goal = Tiles::NONE;
    else if (cell.arrow != Tiles::NONE)
        cell.arrow = Tiles::NONE;
    else if (cell.hole)
        cell.hole = false;
    else if (cell.ice)
        cell.ice = false;
    else
        cell.wall = false;
    return cell;
}

// What a crate or the player needs under it: floor, not a wall or a hole.
CellPieces Standable(CellPieces cell)
{
    cell.wall = false;
    cell.hole = false;
    return cell;
}

} // namespace

std::vector<DraftTool> DraftTool::Palette(Data::RuleSet rules)
{
    std::vector<DraftTool> tools = {{Kind::Wall}, {Kind::Floor}, {Kind::Player}};
    if (rules == Data::RuleSet::Classic)
    {
        tools.push_back({Kind::Crate, CLASSIC_CRATE});
        tools.push_back({Kind::Switch, Tiles::SwitchForCrate(CLASSIC_CRATE)});
        tools.push_back({Kind::CrateOnSwitch, CLASSIC_CRATE});
    }
    else
    {
        for (char crate : CRATES)
            tools.push_back({Kind::Crate, crate});
        for (char crate : CRATES)
            tools.push_back({Kind::Switch, Tiles::SwitchForCrate(crate)});
    }
    tools.push_back({Kind::Ice});
    for (char arrow : ARROWS)
        tools.push_back({Kind::Arrow, arrow});
    if (rules != Data::RuleSet::Classic)
        tools.push_back({Kind::Hole});
    tools.push_back({Kind::Erase});
    return tools;
}

std::string DraftTool::Name() const
{
    switch (kind)
    {
    case Kind::Wall:
        return "wall";
    case Kind::Floor:
        return "floor";
    case Kind::Player:
        return "player";
    case Kind::Crate:
        return std::string("crate_") + code;
    case Kind::Switch:
        return std::string("switch_") + code;
    case Kind::CrateOnSwitch:
        return "crate_on_switch";
    case Kind::Ice:
        return "ice";
    case Kind::Arrow:
        return std::string("arrow_") + code;
    case Kind::Hole:
        return "hole";
    case Kind::Erase:
        break;
    }
    return "erase";
}

std::optional<DraftTool> DraftTool::Named(std::string_view name)
{
    // Both palettes are needed: the crate on a switch is only in the classic one, holes and the
    // other colours only in the other. A tool found in both is equal in each, so the order does
    // not matter.
    for (Data::RuleSet rules : {Data::RuleSet::Own, Data::RuleSet::Classic})
        for (const DraftTool& tool : Palette(rules))
            if (tool.Name() == name)
                return tool;
    return std::nullopt;
}

CellPieces DraftTool::Apply(CellPieces cell) const
{
    switch (kind)
    {
    case Kind::Wall:
        return CellPieces{.wall = true};
    case Kind::Floor:
        return CellPieces{};
    case Kind::Player:
        cell = Standable(cell);
        cell.crate = Tiles::NONE;
        cell.arrow = Tiles::NONE;
        cell.player = true;
        return cell;
    case Kind::Crate:
        // The goal, ice and arrow stay, so a crate may start on an arrow; CrateOnSwitch clears the
        // arrow because it also lays a goal.
        cell = Standable(cell);
        cell.player = false;
        cell.crate = code;
        return cell;
    case Kind::CrateOnSwitch:
        cell = Standable(cell);
        cell.player = false;
        cell.arrow = Tiles::NONE;
        cell.crate = code;
        cell.goal = Tiles::SwitchForCrate(code);
        return cell;
    case Kind::Switch:
        // A crate or the player already here stays, and then stands on the new switch.
        cell = Standable(cell);
        cell.arrow = Tiles::NONE;
        cell.goal = code;
        return cell;
    case Kind::Ice:
        cell = Standable(cell);
        cell.arrow = Tiles::NONE;
        cell.ice = true;
        return cell;
    case Kind::Arrow:
        // Starts from an empty cell, so whatever is not named here is dropped; only the crate is
        // carried over.
        return CellPieces{.crate = cell.crate, .arrow = code};
    case Kind::Hole:
        return CellPieces{.hole = true};
    case Kind::Erase:
        break;
    }
    return Erased(cell);
}

} // namespace TileTool::Draft
