/*
 * Draws two marks over the current screen, both worked out again every frame from the UI's focus
 * and the last input device. ShowRing follows the focused widget, and ShowDefaultMark places a key
 * sign beside the preferred button of a dialog. Neither changes the focus; they only read it.
 */
#include "screens/controller/FocusRingView.h"

#include "art/ArtNames.h"
#include "engine/app/Platform.h"
#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <string>

engine::Ref<FocusRingView> FocusRingView::instance;

namespace
{
bool Named(const engine::PictureRef& picture, const char* name)
{
    return picture && picture->name == name;
}
} // namespace

void FocusRingView::OnCreate()
{
    // The copy already registered stays, and a later one destroys its own object without touching
    // the reference.
    if (instance && instance.Get() != this)
    {
        Object().OwnerScene().Destroy(Object());
        return;
    }
    instance = this;
}

void FocusRingView::OnFrame()
{
    ShowRing();
    ShowDefaultMark();
}

void FocusRingView::ShowRing()
{
    engine::Image* image = ring.Get();
    if (!image)
        return;
    const engine::Focus& focus = engine::Runtime::Current().Ui().GetFocus();
    const engine::Widget* target = focus.RingShown() ? focus.Focused() : nullptr;
    // Runs every frame, so the active state is set only when it changes.
    if (image->Object().ActiveSelf() != (target != nullptr))
        image->Object().SetActive(target != nullptr);
    if (!target)
        return;
    const engine::Rect rect = target->CanvasRect();
    // The height grows by one margin only, for the top. A 200 by 100 button at (50, 50) gets a
    // ring at (36, 36) of 228 by 114, whose lower edge meets the button's at 150.
    image->SetRect({rect.x - MARGIN, rect.y - MARGIN, rect.width + 2 * MARGIN, rect.height + MARGIN});
    image->SetPicture(RingFor(*target));
    image->SetTint({1, 1, 1, target->EffectiveAlpha()});
}

engine::PictureRef FocusRingView::RingFor(const engine::Widget& widget) const
{
    if (const auto* button = dynamic_cast<const engine::Button*>(&widget))
    {
        // Known button pictures decide the ring first; the proportions below serve everything
        // else.
        if (Named(button->normalPicture, Art::ROUND_BUTTON) ||
            Named(button->normalPicture, Art::RESTART_BUTTON))
            return roundRing;
        if (Named(button->normalPicture, Art::BUTTON))
            return wideRing;
    }
    const engine::Rect rect = widget.CanvasRect();
    // 200 by 100 is wide, 150 by 100 is square.
    return rect.width > 1.6f * rect.height ? wideRing : squareRing;
}

void FocusRingView::ShowDefaultMark()
{
    engine::Image* key = markKey.Get();
    engine::Text* glyph = markGlyph.Get();
    if (!key || !glyph)
        return;
    engine::Runtime& runtime = engine::Runtime::Current();
    const engine::Input& input = runtime.GetInput();
    engine::Widget* dialog = nullptr;
    // Also reports the dialog through its second argument; without one no mark is shown.
    const auto candidates = engine::Focus::Candidates(runtime.Ui(), &dialog);
    const engine::Widget* preferred = nullptr;
    for (const engine::Widget* candidate : candidates)
        if (candidate->PreferredFocus())
            preferred = candidate;
    const bool canPress = runtime.GetPlatform().HasKeyboard() || input.Pad() ||
                          input.LastDevice() != engine::InputDevice::Pointer;
    const bool shown = dialog && preferred && canPress && !runtime.Ui().CoversScreen(*preferred);
    if (key->Object().ActiveSelf() != shown)
        key->Object().SetActive(shown);
    if (!shown)
        return;
    // Beside the button, on the side with room: its label keeps the whole face.
    const engine::Rect button = preferred->CanvasRect();
    float x = button.x + button.width + 16;
    // On a canvas 1080 wide, a button at 700 of width 300 would put the mark at 1016, ending at
    // 1112, so it moves to 700 - 16 - 96 = 588 on the left.
    if (x + MARK_SIZE > runtime.Ui().CanvasSize().x)
        x = button.x - 16 - MARK_SIZE;
    key->SetRect({x, button.y + (button.height - MARK_SIZE) / 2 - 8, MARK_SIZE, MARK_SIZE});
    key->SetTint({key->Tint().r, key->Tint().g, key->Tint().b, preferred->EffectiveAlpha()});
    // A connected controller is not enough: unless it was used last, the Enter sign is shown.
    const bool pad = input.Pad() && input.LastDevice() == engine::InputDevice::Pad;
    const std::string text = pad ? engine::PadButtonGlyph(engine::PadButton::A, *input.Pad()) : "\u21B5";
    if (glyph->PlainText() != text)
        glyph->SetText(text);
}
