#pragma once

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/sdl/render/FontLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// What every screen must be in every shape of window, measured on its widgets as laid out now:
// nothing outside the canvas, no two controls a finger can reach overlapping, every text inside its
// box. `where` names the screen, shape and language in a failure.
namespace ScreenChecks
{

inline std::string Name(const engine::Widget& widget)
{
    return widget.Object().Name();
}

inline bool Within(const engine::GameObject& object, const engine::GameObject& ancestor)
{
    for (const engine::GameObject* at = &object; at; at = at->Parent())
        if (at == &ancestor)
            return true;
    return false;
}

inline std::vector<engine::Widget*> ShownWidgets(engine::Runtime& runtime)
{
    std::vector<engine::Widget*> shown;
    for (engine::Widget* widget : runtime.Ui().DrawOrder())
        if (widget->IsShown())
            shown.push_back(widget);
    return shown;
}

inline void ExpectInsideCanvas(engine::Runtime& runtime, const std::string& where)
{
    const engine::Vec2 canvas = runtime.Ui().CanvasSize();
    constexpr float SLACK = 0.5f;
    for (const engine::Widget* widget : ShownWidgets(runtime))
    {
        const engine::Rect rect = widget->CanvasRect();
        EXPECT_TRUE(rect.x >= -SLACK && rect.y >= -SLACK && rect.x + rect.width <= canvas.x + SLACK &&
                    rect.y + rect.height <= canvas.y + SLACK)
            << where << ": " << Name(*widget) << " at " << rect.x << ", " << rect.y << ", " << rect.width
            << " x " << rect.height << " is not inside the canvas of " << canvas.x << " x " << canvas.y;
        if (const auto* list = dynamic_cast<const engine::Dropdown*>(widget); list && list->IsOpen())
            for (int i = 0; i < static_cast<int>(list->Options().size()); ++i)
            {
                const engine::Rect option = list->OptionRect(i);
                EXPECT_TRUE(option.y >= -SLACK && option.y + option.height <= canvas.y + SLACK)
                    << where << ": entry " << i << " of the open " << Name(*widget) << " is off the canvas";
            }
    }
}

// The buttons and lists a finger can reach now: shown, answering, and the topmost widget at their
// centre is themselves or lies on them. A button over the whole screen (a card closed by a tap
// anywhere) is left out: everything lies on it by design.
inline std::vector<engine::Widget*> ReachableControls(engine::Runtime& runtime)
{
    const engine::Vec2 canvas = runtime.Ui().CanvasSize();
    std::vector<engine::Widget*> controls;
    for (engine::Widget* widget : ShownWidgets(runtime))
    {
        const auto* button = dynamic_cast<const engine::Button*>(widget);
        const auto* list = dynamic_cast<const engine::Dropdown*>(widget);
        if ((!button || !button->AcceptsInput()) && (!list || !list->GroupsAcceptInput()))
            continue;
        const engine::Rect rect = widget->CanvasRect();
        if (rect.width >= canvas.x - 1 && rect.height >= canvas.y - 1)
            continue;
        const engine::Widget* top = runtime.Ui().WidgetAt(rect.Centre());
        if (top && Within(top->Object(), widget->Object()))
            controls.push_back(widget);
    }
    return controls;
}

inline void ExpectNoControlsOverlap(engine::Runtime& runtime, const std::string& where)
{
    const auto controls = ReachableControls(runtime);
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
        {
            const engine::Rect a = controls[i]->CanvasRect(), b = controls[j]->CanvasRect();
            const float across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
            const float down = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
            EXPECT_FALSE(across > 1 && down > 1)
                << where << ": " << Name(*controls[i]) << " and " << Name(*controls[j]) << " overlap";
        }
}

// No control a finger can reach is smaller than `points` on a screen whose canvas is
// `pixelsPerUnit` pixels a design unit.
inline void ExpectControlsAtLeast(engine::Runtime& runtime, float pixelsPerUnit, float points,
                                  const std::string& where)
{
    for (const engine::Widget* control : ReachableControls(runtime))
    {
        const engine::Rect rect = control->CanvasRect();
        EXPECT_GE(std::min(rect.width, rect.height) * pixelsPerUnit, points - 0.01f)
            << where << ": " << Name(*control) << " is " << rect.width * pixelsPerUnit << " x "
            << rect.height * pixelsPerUnit << " pixels";
    }
}

// Every shown text, set as the renderer sets it at one pixel a design unit, fits its box: no
// wider, and no taller than its lines allow (a line's box may pass a tight rectangle by a little).
inline void ExpectTextsFit(engine::Runtime& runtime, engine::FontLibrary& fonts, const std::string& where)
{
    for (const engine::Widget* widget : ShownWidgets(runtime))
    {
        const auto* text = dynamic_cast<const engine::Text*>(widget);
        if (!text || text->Displayed().empty())
            continue;
        const engine::Rect rect = text->CanvasRect();
        engine::TextKey key;
        key.text = text->Displayed();
        key.pixelSize = std::max(1, static_cast<int>(std::lround(text->FontSize() * text->Scale())));
        key.bold = text->Bold();
        key.wrapWidth = std::max(0, static_cast<int>(rect.width));
        key.align = static_cast<int>(text->Align());
        SDL_Surface* surface = fonts.Render(key);
        if (!surface)
            continue;
        const int width = surface->w, height = surface->h;
        SDL_FreeSurface(surface);
        EXPECT_LE(width, rect.width + 1) << where << ": \"" << key.text << "\" (" << Name(*text) << ") is "
                                         << width << " wide in a box of " << rect.width;
        EXPECT_LE(height, rect.height + 0.3f * static_cast<float>(key.pixelSize))
            << where << ": \"" << key.text << "\" (" << Name(*text) << ") takes " << height << " in a box of "
            << rect.height;
    }
}

// No shown text is drawn smaller than the letterboxed portrait canvas drew it on a window of this
// shape: at the same window height, every text is at least as large as it was.
inline void ExpectTextsNoSmaller(engine::Runtime& runtime, const std::string& where)
{
    const float least = engine::Canvas::ReferenceScale(runtime.Ui().CanvasSize());
    for (const engine::Widget* widget : ShownWidgets(runtime))
    {
        if (!dynamic_cast<const engine::Text*>(widget))
            continue;
        EXPECT_GE(widget->Scale(), least - 0.001f)
            << where << ": " << Name(*widget) << " is drawn at " << widget->Scale() << " of its size";
    }
}

} // namespace ScreenChecks
