#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class WindowHandler;

namespace Tutorial
{

// Sits on the tutorial's on-screen pad panel and, when the screen starts, shows the pad for the
// on-screen scheme or hides it for swipes. The tutorial always starts with the pad, so the pad is
// shown at every visit; later changes of scheme are the layout's to show.
class ControlManagerTutorial : public engine::Cloneable<ControlManagerTutorial>
{
public:
    ControlManagerTutorial() = default;
    ControlManagerTutorial(const ControlManagerTutorial&) = default;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Ref<WindowHandler> windowHandler;
};

} // namespace Tutorial
