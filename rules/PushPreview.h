#pragma once

#include "engine/tiles/Cell.h"
#include "engine/tiles/Direction.h"

#include <optional>
#include <vector>

class Crate;
class MovingObject;

// Where a crate would come to rest if it were pushed now, foreseen with the rules of play
// themselves: every cell it would reach is decided by CrateFloor::Land on the crate's own
// Crate::FloorAt, and every step it would take is tested with the crate's own blocking test
// (MovingObject::BlockerOf), on the board as it stands, with the pusher moved into the crate's
// cell as it follows the push. Nothing on the board changes. What other pieces would do in the
// meantime (a crate carried by an arrow, a retry after a wait) is not foreseen.
class PushPreview
{
public:
    enum class End
    {
        Rests,  // stops on plain floor (or against something)
        Locks,  // onto a switch of its colour (our rules)
        Covers, // a switch of its colour, free to leave it again (classic rules)
        Falls,  // into an open hole
        Loops   // arrows or ice that would carry it round for ever
    };

    struct Trail
    {
        // The cells the crate would enter, in order; the last is where it ends.
        std::vector<engine::Cell> cells;
        End end = End::Rests;
    };

    // Cells a trail may hold before it counts as carried round for ever; far more than any
    // level's way without repeating itself.
    static constexpr int MAX_CELLS = 1 << 16;

    // The trail of `crate` pushed one cell `direction` by `pusher`; nothing when the push could
    // not start (a wall or another crate behind it, a locked or fallen crate). The crate stands
    // at rest in its cell, or has only just set off from it on that push (its own step's claim
    // does not count); the pusher stands next to it or has just set off after it.
    static std::optional<Trail> Of(const Crate& crate, engine::Direction direction,
                                   const MovingObject& pusher);
};
