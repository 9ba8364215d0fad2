#include "tutorial/ControlChooserTutorial.h"

#include "engine/ui/Image.h"
#include "tutorial/TutorialUI.h"

namespace Tutorial
{

namespace
{
constexpr engine::Color CHOSEN{0, 0, 0, 1};
// A grey of 131 on the 0-to-1 scale saturates every channel at 1: the picture keeps its own
// colours and only the half opacity remains.
constexpr engine::Color NOT_CHOSEN{1, 1, 1, 0.5f};

void Tint(const engine::Ref<engine::Image>& picture, engine::Color tint)
{
    if (auto* image = picture.Get())
        image->SetTint(tint);
}
} // namespace

void ControlChooserTutorial::OnStart()
{
    TutorialUI* ui = TutorialUI::Instance();
    if (!ui)
        return;
    if (ui->IsOnscreenControl())
        ChangeToOnscreen();
    else if (ui->IsSwipeControl())
        ChangeToSwipe();
}

void ControlChooserTutorial::ChangeToOnscreen()
{
    Choose(true);
}

void ControlChooserTutorial::ChangeToSwipe()
{
    Choose(false);
}

void ControlChooserTutorial::Choose(bool onscreen)
{
    if (TutorialUI* ui = TutorialUI::Instance())
        onscreen ? ui->ChangeToOnscreen() : ui->ChangeToSwipe();
    Tint(onscreen ? onscreenControl : swipeControl, CHOSEN);
    Tint(onscreen ? swipeControl : onscreenControl, NOT_CHOSEN);
}

} // namespace Tutorial
