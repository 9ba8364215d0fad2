#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Picture.h"

namespace engine
{
class Image;
class Text;
class Widget;
} // namespace engine

// Shows the keyboard's and the controller's focus (engine::Focus) as a ring round the focused
// button, on a layer over every screen, only while keys or a controller were used last. It also
// marks the default button of the dialog on top with the key that presses it (Enter, or the
// controller's confirm button when one is in use), wherever a keyboard or a controller is there to
// press it. Kept across screens; a second copy (the main menu laid out again) removes itself.
class FocusRingView : public engine::Cloneable<FocusRingView>
{
public:
    FocusRingView() = default;
    FocusRingView(const FocusRingView&) = default;

    // Canvas pixels the ring stands off its button above and at the sides; below, the button's
    // own lip and shadow give the room.
    static constexpr float MARGIN = 14;
    static constexpr float MARK_SIZE = 96;

    // Set by the layout.
    engine::Ref<engine::Image> ring;
    engine::PictureRef roundRing, wideRing, squareRing;
    engine::Ref<engine::Image> markKey;
    engine::Ref<engine::Text> markGlyph;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void ShowRing();
    void ShowDefaultMark();
    engine::PictureRef RingFor(const engine::Widget& widget) const;

    static engine::Ref<FocusRingView> instance;
};
