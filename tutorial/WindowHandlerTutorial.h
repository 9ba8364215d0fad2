#pragma once

#include "engine/core/Component.h"

namespace engine
{
class WidgetGroup;
}

// A tutorial window: a panel that is shown at most once per visit of the tutorial screen. Once
// shown it can be hidden at any time, but showing it again (at once or with a delay) does
// nothing, so each moment of the tutorial's script happens once whatever the player does. Its
// object needs a widget group, whose opacity, input and pointer blocking change together.
class WindowHandlerTutorial : public engine::Cloneable<WindowHandlerTutorial>
{
public:
    WindowHandlerTutorial() = default;
    WindowHandlerTutorial(const WindowHandlerTutorial&) = default;

    // Whether the window is shown when its screen starts; set by the layout.
    bool defaultVisible = false;

    // Whether the window has been shown in this visit (it may be hidden again since).
    bool Shown() const { return shown; }
    // Whether the window is on show right now.
    bool IsVisible() const { return visible; }

    void Show();
    void Hide();
    // One Show() after `delay` seconds of game time, unless the window has been shown by then.
    void ShowWithDelay(float delay);

    bool Perform(const std::string& operation) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Apply(bool show);

    engine::WidgetGroup* panelGroup = nullptr;
    bool shown = false;
    bool visible = false;
};
