/*
 * Works out the window's size and place with integer arithmetic alone. SuitedTo gives a first size
 * and leaves the placement unpositioned, so KeptOn centres it. KeptOn picks a display through
 * DisplayOf, fits the size to it, then clamps or centres the position; it returns an adjusted copy
 * and leaves its own placement untouched.
 */
#include "engine/app/WindowPlacement.h"

#include <algorithm>

namespace engine
{

namespace
{
// Two thirds of a screen: large enough to play in, small enough to show it is a window.
constexpr int SHARE_NUMERATOR = 2;
constexpr int SHARE_DENOMINATOR = 3;

// The length two spans share on one axis; 0 when they are apart or only touch.
int Overlap(int from, int length, int otherFrom, int otherLength)
{
    return std::max(0, std::min(from + length, otherFrom + otherLength) - std::max(from, otherFrom));
}
} // namespace

WindowPlacement WindowPlacement::SuitedTo(const Area& usable)
{
    WindowPlacement placement;
    if (usable.width <= 0 || usable.height <= 0)
    {
        placement.width = 540;
        placement.height = 960;
        return placement;
    }
    // Multiplying before dividing limits the rounding loss: 1920x1080 gives 1280x720, and
    // 1080x1920 gives 720x1280.
    placement.height = std::max(MIN_HEIGHT, usable.height * SHARE_NUMERATOR / SHARE_DENOMINATOR);
    if (usable.width > usable.height)
        placement.width = std::max(MIN_WIDTH, usable.width * SHARE_NUMERATOR / SHARE_DENOMINATOR);
    else
        placement.width = std::max(MIN_WIDTH, std::min(usable.width, placement.height * 9 / 16));
    return placement;
}

const WindowPlacement::Area* WindowPlacement::DisplayOf(const std::vector<Area>& displays) const
{
    const Area* best = nullptr;
    int bestShown = 0;
    for (const Area& display : displays)
    {
        // The top strip a player grabs the window by.
        const int across = Overlap(x, width, display.x, display.width);
        const int down = Overlap(y, GRIP, display.y, display.height);
        const int shown = across * down;
        // A window narrower than GRIP needs its full width on the display. On a tie the earlier
        // display stays.
        if (across >= std::min(GRIP, width) && down > 0 && shown > bestShown)
        {
            best = &display;
            bestShown = shown;
        }
    }
    return best;
}

WindowPlacement WindowPlacement::KeptOn(const std::vector<Area>& displays) const
{
    WindowPlacement kept = *this;
    if (displays.empty())
        return kept;
    const Area* display = positioned ? DisplayOf(displays) : nullptr;
    if (!display)
    {
        display = &displays.front();
        kept.positioned = false;
    }
    // Raising the upper bound to the minimum keeps std::clamp's bounds in order on a tiny display.
    kept.width = std::clamp(width, MIN_WIDTH, std::max(MIN_WIDTH, display->width));
    kept.height = std::clamp(height, MIN_HEIGHT, std::max(MIN_HEIGHT, display->height));
    // On a display 1920 wide at 0, a 1280-wide window at x 1000 moves to 640; one larger than the
    // display starts at its edge.
    if (kept.positioned)
    {
        // Wholly on its display where it fits there.
        kept.x = std::clamp(x, display->x, std::max(display->x, display->x + display->width - kept.width));
        kept.y = std::clamp(y, display->y, std::max(display->y, display->y + display->height - kept.height));
    }
    else
    {
        kept.x = display->x + (display->width - kept.width) / 2;
        kept.y = display->y + (display->height - kept.height) / 2;
        kept.positioned = true;
    }
    return kept;
}

} // namespace engine
