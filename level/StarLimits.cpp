#include "level/StarLimits.h"

#include <algorithm>

namespace TileTool::Data
{

StarLimits StarLimits::For(int fewestPushes)
{
    // Three tenths rounded up, in whole numbers so no rounding of a fraction can tip a limit.
    const int slack = std::max(2, (3 * fewestPushes + 9) / 10);
    return {fewestPushes, fewestPushes + slack, 2 * fewestPushes + 4};
}

} // namespace TileTool::Data
