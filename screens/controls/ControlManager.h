#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class WindowHandler;

// Sits on the level screen's on-screen pad panel and, when the screen starts, shows the pad while
// the on-screen pad is the control scheme and hides it while swipes are. A pad already in the
// right state is left alone. It must come after the panel's WindowHandler on the object, so that
// the panel's default has been applied first.
class ControlManager : public engine::Cloneable<ControlManager>
{
public:
    ControlManager() = default;
    ControlManager(const ControlManager&) = default;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Ref<WindowHandler> windowHandler;
};
