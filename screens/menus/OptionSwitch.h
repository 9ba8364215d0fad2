#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Picture.h"

namespace engine
{
class Image;
}

// One yes/no choice of the options panel (sound effects, reduced motion, full screen): its box
// shows a tick while the choice is on. A press turns it over; the game manager stores the choice at once, so
// it holds from the next moment and in every later run.
class OptionSwitch : public engine::Cloneable<OptionSwitch>
{
public:
    enum class Choice
    {
        Effects,
        ReducedMotion,
        Fullscreen
    };

    OptionSwitch() = default;
    OptionSwitch(const OptionSwitch&) = default;

    // Set by the layout.
    Choice choice = Choice::Effects;
    engine::Ref<engine::Image> box;
    engine::PictureRef onPicture, offPicture;

    // Bound to the switch's button.
    void Toggle();
    bool IsOn() const;

protected:
    void OnStart() override;
    // Full screen may change from elsewhere (a key, the window manager).
    void OnFrame() override;

private:
    void Show();
};
