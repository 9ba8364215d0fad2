/*
 * Handles option choice and the geometry of the open list, which hangs below the widget's own
 * rectangle.
 */
#include "engine/ui/Dropdown.h"

namespace engine
{

void Dropdown::SetValue(int index)
{
    if (index < 0 || index >= static_cast<int>(options.size()) || index == value)
        return;
    value = index;
    // Handlers run from a copy, so one that binds another handler here cannot invalidate the loop.
    auto copy = handlers;
    for (auto& handler : copy)
        handler();
}

Rect Dropdown::OptionRect(int index) const
{
    Rect own = CanvasRect();
    // With y 100 and height 40, option 0 starts at 140 and option 1 at 180.
    return {own.x, own.y + own.height * static_cast<float>(index + 1), own.width, own.height};
}

int Dropdown::OptionAt(Vec2 point) const
{
    if (!open)
        return -1;
    for (int i = 0; i < static_cast<int>(options.size()); ++i)
        if (OptionRect(i).Contains(point))
            return i;
    return -1;
}

} // namespace engine
