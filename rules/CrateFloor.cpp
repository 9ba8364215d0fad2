#include "rules/CrateFloor.h"

CrateFloor::Landing CrateFloor::Land(const Under& under, TileTool::Data::RuleSet rules, engine::Vec2 moving,
                                     const Go& go)
{
    Landing landing;
    // A fallen crate never moves again, so ice and arrows have nothing left to carry.
    landing.falls = under.openHole != nullptr;
    if (!landing.falls && under.ice && go(moving, false))
        landing.then = Then::Slides;
    else if (!landing.falls && under.arrow && go(engine::VectorOf(*under.arrow), true))
        landing.then = Then::Rides;
    else if (under.ownSwitch)
        landing.then = rules == TileTool::Data::RuleSet::Classic ? Then::Covers : Then::Locks;
    return landing;
}
