#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class Image;
}

namespace Tutorial
{

// The tutorial's two control-scheme pictures: the chosen scheme's picture solid black, the other
// in its own colours at half opacity. Choosing sets the tutorial's own flags only; unlike the
// options' chooser it stores nothing, so the game keeps the scheme chosen in the options.
class ControlChooserTutorial : public engine::Cloneable<ControlChooserTutorial>
{
public:
    ControlChooserTutorial() = default;
    ControlChooserTutorial(const ControlChooserTutorial&) = default;

    // Set by the layout.
    engine::Ref<engine::Image> onscreenControl;
    engine::Ref<engine::Image> swipeControl;

    // Bound to the two scheme buttons.
    void ChangeToOnscreen();
    void ChangeToSwipe();

protected:
    void OnStart() override;

private:
    void Choose(bool onscreen);
};

} // namespace Tutorial
