#pragma once

#include "level/RuleSet.h"
#include "level/share/CellPieces.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TileTool::Draft
{

// One piece of the level editor's palette and what laying it on a cell does. A cell keeps what
// can lie with the new piece and loses what cannot: a crate or the player stands on floor, a
// switch or ice, never in a wall or a hole; an arrow takes the player, ice and switch away (the
// player never steps on one, and a crate carried on would never rest on the switch); a wall or a
// hole is all the cell holds. Floor makes the cell bare; Erase takes away its top piece only (the
// player or the crate, then the floor's mark, then the wall). Under classic rules a level has one
// crate colour: its crate, its switch (the goal) and a crate on a goal; and no holes, which those
// rules give no meaning.
class DraftTool
{
public:
    enum class Kind
    {
        Wall,
        Floor,
        Player,
        Crate,
        Switch,
        CrateOnSwitch,
        Ice,
        Arrow,
        Hole,
        Erase
    };

    // The crate colour of classic levels (and its goal's).
    static constexpr char CLASSIC_CRATE = Data::Tiles::BROWN_CRATE;

    DraftTool(Kind kind, char code = Data::Tiles::NONE) : kind(kind), code(code) {}

    Kind GetKind() const { return kind; }
    // The crate, switch or arrow code of the tool (NONE for the others).
    char Code() const { return code; }

    // The palette, in the order it is shown: ours has every piece of every colour, classic
    // levels the one colour's crate, goal and crate on goal.
    static std::vector<DraftTool> Palette(Data::RuleSet rules);
    // A name for the tool: "wall", "floor", "player", "crate_L", "switch_l", "crate_on_switch",
    // "ice", "arrow_^", "hole", "erase" (the driver's words and the palette's object names).
    std::string Name() const;
    static std::optional<DraftTool> Named(std::string_view name);

    Share::CellPieces Apply(Share::CellPieces cell) const;

    bool operator==(const DraftTool&) const = default;

private:
    Kind kind;
    char code;
};

} // namespace TileTool::Draft
