#pragma once

namespace TileTool::Data
{

// The three push limits of a level's stars, all from its fewest pushes: three stars for the fewest,
// two for some three tenths more (at least two pushes more), one for twice the fewest and four more.
// Every shipped level keeps this rule, so a star means the same on every level.
struct StarLimits
{
    int star3 = 0;
    int star2 = 0;
    int star1 = 0;

    static StarLimits For(int fewestPushes);

    bool operator==(const StarLimits&) const = default;
};

} // namespace TileTool::Data
