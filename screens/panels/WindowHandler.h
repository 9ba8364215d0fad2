#pragma once

#include "engine/core/Component.h"

namespace engine
{
class WidgetGroup;
}

// Shows and hides a panel (dialog, overlay, control pad) through the widget group on its object:
// opacity, input and pointer blocking change together, at once. A hidden panel stays in the
// screen with all its state, invisible, and lets touches through to what lies beneath.
class WindowHandler : public engine::Cloneable<WindowHandler>
{
public:
    WindowHandler() = default;
    WindowHandler(const WindowHandler&) = default;

    // Whether the panel is shown when its screen starts; set by the layout.
    bool defaultVisible = false;

    bool IsActive() const { return isActive; }
    void SetIsActive(bool value) { isActive = value; }

    void Show();
    void Hide();
    // One Show() `delay` seconds of game time from now; nothing cancels it but the screen ending.
    void ShowWithDelay(float delay);

    bool Perform(const std::string& operation) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Apply(bool shown);

    engine::WidgetGroup* panelGroup = nullptr;
    bool isActive = false;
};
