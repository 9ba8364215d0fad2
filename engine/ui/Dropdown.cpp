#include "engine/ui/Dropdown.h"

#include "engine/app/Runtime.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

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
    const Rect own = CanvasRect();
    const float listHeight = own.height * static_cast<float>(options.size());
    const float below = own.y + own.height;
    const float canvasHeight =
        Runtime::Exists() ? Runtime::Current().Ui().CanvasSize().y : below + listHeight;
    // Below the box where the list fits there, above it where only that has room, and otherwise as
    // low as keeps it on the canvas, over the box.
    float top = below;
    if (below + listHeight > canvasHeight)
        top = own.y - listHeight >= 0 ? own.y - listHeight : std::max(0.0f, canvasHeight - listHeight);
    return {own.x, top + own.height * static_cast<float>(index), own.width, own.height};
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
