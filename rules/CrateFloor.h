#pragma once

#include "engine/core/Vector.h"
#include "engine/tiles/Direction.h"
#include "level/RuleSet.h"

#include <functional>
#include <optional>

class Hole;

// The floor rules a crate obeys each time one of its steps ends, as one decision: the crate in
// play applies it, and whatever foresees play (the push preview) walks it cell by cell, so the
// two can never disagree. The order is the game's: an open hole swallows the crate (after which
// it cannot move any more); ice carries it on the way it was going; an arrow carries it the
// arrow's way; a switch of its colour locks it under our rules and holds it, free, under classic
// rules (the level's rule set decides, here and nowhere else); otherwise it stops. Ice and arrows
// only carry a crate when its next step can start; a blocked slide or ride falls through to the
// next rule.
class CrateFloor
{
public:
    // What lies under a cell, as far as a crate of one colour cares.
    struct Under
    {
        // The open hole on the cell, valid while the caller holds it; nothing when none.
        Hole* openHole = nullptr;
        bool ice = false;
        std::optional<engine::Direction> arrow;
        // A switch of the crate's own colour.
        bool ownSwitch = false;
    };

    enum class Then
    {
        Slides, // on over the ice, one more cell
        Rides,  // one cell the arrow's way
        Locks,  // onto its switch (our rules)
        Covers, // its switch, and stays free to be pushed off again (classic rules)
        Stops
    };

    struct Landing
    {
        bool falls = false;
        Then then = Then::Stops;
    };

    // Starts (in play) or imagines (foreseeing) the crate's next step, one cell `way`, at the
    // arrow's speed when `overArrow`; true when that step starts.
    using Go = std::function<bool(engine::Vec2 way, bool overArrow)>;

    // The decision for a crate whose step of `moving` (a unit vector, or zero) ended on a cell
    // with `under`, on a level of `rules`; `go` is asked at most once per rule, in the rules' order.
    static Landing Land(const Under& under, TileTool::Data::RuleSet rules, engine::Vec2 moving, const Go& go);
};
