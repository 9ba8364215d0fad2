#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class Image;
}

// The options' choice of control scheme: the on-screen direction pad or swipes. The chosen
// scheme's icon is tinted solid black and ticked, the other's shown in its own colours at half opacity; the
// choice goes to the game manager and the settings store at once, and takes effect on the next
// level screen (swipes at once).
class ControlChooser : public engine::Cloneable<ControlChooser>
{
public:
    ControlChooser() = default;
    ControlChooser(const ControlChooser&) = default;

    // Set by the layout.
    engine::Ref<engine::Image> onscreenControl;
    engine::Ref<engine::Image> swipeControl;
    // A tick shown on the chosen scheme only, so the choice reads without telling tints apart.
    engine::Ref<engine::Image> onscreenMark;
    engine::Ref<engine::Image> swipeMark;

    // Bound to the two option buttons.
    void ChangeToOnscreen();
    void ChangeToSwipe();

protected:
    void OnStart() override;

private:
    void Choose(bool onscreen);
};
