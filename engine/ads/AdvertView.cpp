/*
 * Builds and runs the full-screen advert as a component on its own scene object. Build creates the
 * object, copies the settings and lays out the widgets, with the close and skip buttons inactive.
 * OnStart then launches the Count routine, which updates the seconds, offers the skip when due and
 * ends in CountEnded, where the close button appears. Taps and the back key both go through Close
 * and Skip, and an active button is what permits either. Each removes the object, reports any
 * outcome still owed and calls AdvertGone last.
 */
#include "engine/ads/AdvertView.h"

#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/PictureLibrary.h"
#include "engine/text/Localisation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayer.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{

constexpr Color BACKDROP{0.04f, 0.06f, 0.09f, 0.94f};
constexpr Color CARD_FILL{0.97f, 0.97f, 0.95f, 1};
constexpr Color BADGE_FILL{0.99f, 0.78f, 0.18f, 1};
constexpr Color INK{0.13f, 0.15f, 0.2f, 1};
constexpr Color SOFT_INK{0.32f, 0.35f, 0.42f, 1};

// Positions and sizes are in the units of the portrait frame built in Lay. The badge ends at 770
// and the close button starts at 790, so widening one means moving the other.
constexpr Rect CARD{80, 280, 920, 1360};
constexpr Rect BADGE{170, 360, 600, 110};
constexpr float BADGE_TEXT_SIZE = 44;
constexpr Rect CLOSE{790, 350, 130, 130};
constexpr Rect EMBLEM{380, 520, 320, 320};
constexpr float SHOWCASE_Y = 870;
constexpr float SHOWCASE_SIZE = 110;
constexpr float SHOWCASE_GAP = 24;
constexpr Rect HEADLINE{140, 1010, 800, 100};
constexpr Rect BODY{170, 1110, 740, 230};
constexpr Rect COUNTDOWN_RECT{140, 1350, 800, 80};
constexpr Rect SKIP{290, 1440, 500, 150};

PictureRef Find(const std::string& name)
{
    return name.empty() ? nullptr : Runtime::Current().Pictures().Find(name);
}

Image& AddImage(Scene& scene, const std::string& name, GameObject& parent, Rect rect,
                const std::string& picture, Color fill)
{
    auto& image = scene.Create(name, &parent).Add<Image>(Find(picture));
    image.SetRect(rect);
    // Without its picture the widget is a plain panel of the fill colour.
    if (!image.Picture())
        image.SetTint(fill);
    image.SetPreserveAspect(false);
    return image;
}

Text& AddText(Scene& scene, const std::string& name, GameObject& parent, Rect rect, const std::string& key,
              float size, Color color, bool bold)
{
    auto& text = scene.Create(name, &parent).Add<Text>();
    text.SetLocalisationKey(key);
    text.SetRect(rect);
    text.SetFontSize(size);
    text.SetTextColor(color);
    text.SetBold(bold);
    return text;
}

} // namespace

// The kind and the seconds must be set before Lay, which uses them to choose the countdown text,
// the skip button and the first number shown. The seconds are copies, so changing the service's
// settings does not affect an advert already built.
AdvertView& AdvertView::Build(Scene& scene, AdService& service, const std::string& placementId,
                              AdPlacementKind kind)
{
    GameObject& root = scene.Create(ROOT);
    root.Add<UiLayer>(LAYER_ORDER, true);
    scene.KeepAcrossLoads(root);
    auto& view = root.Add<AdvertView>();
    view.placementId = placementId;
    view.kind = kind;
    const AdService::Settings& settings = service.GetSettings();
    view.closeSeconds = settings.closeSeconds;
    view.rewardSeconds = settings.rewardSeconds;
    view.skipSeconds = settings.skipSeconds;
    view.Lay(scene, service.GetLook());
    return view;
}

void AdvertView::Lay(Scene& scene, const AdService::Look& look)
{
    // The backdrop over the whole canvas catches every touch that misses the advert's buttons; the
    // advert itself keeps its portrait design, centred and shrunk to fit a smaller canvas.
    AddImage(scene, "AdvertBackdrop", Object(), {}, "", BACKDROP).Object().Add<Layout>(Place::Fill());
    GameObject& root = scene.Create("AdvertFrame", &Object());
    root.Add<Image>().SetPointerTarget(false);
    root.Add<Layout>(Place::At(Anchor::Centre, Canvas::PORTRAIT).Fitted());
    // The pictures are not pointer targets, which leaves touches to the buttons and the backdrop.
    AddImage(scene, "AdvertCard", root, CARD, look.card, CARD_FILL).SetPointerTarget(false);
    AddImage(scene, "AdvertBadge", root, BADGE, "", BADGE_FILL).SetPointerTarget(false);
    // Sized for the longest language's words ("ANUNCIO DE PRUEBA") with room at both ends.
    AddText(scene, "AdvertBadgeText", root, BADGE, AdService::TEXT_BADGE, BADGE_TEXT_SIZE, INK, true);
    AddImage(scene, "AdvertEmblem", root, EMBLEM, look.emblem, BADGE_FILL).SetPointerTarget(false);
    const auto count = static_cast<float>(look.showcase.size());
    // There is one gap fewer than there are pictures: three take 3 * 110 + 2 * 24 = 378, and each
    // starts 134 after the last. The max keeps an empty showcase from giving a negative gap.
    const float rowWidth = count * SHOWCASE_SIZE + std::max(0.0f, count - 1) * SHOWCASE_GAP;
    float x = (Canvas::PORTRAIT.x - rowWidth) / 2;
    for (std::size_t i = 0; i < look.showcase.size(); ++i)
    {
        AddImage(scene, "AdvertShowcase" + std::to_string(i), root,
                 {x, SHOWCASE_Y, SHOWCASE_SIZE, SHOWCASE_SIZE}, look.showcase[i], SOFT_INK)
            .SetPointerTarget(false);
        x += SHOWCASE_SIZE + SHOWCASE_GAP;
    }
    AddText(scene, "AdvertHeadline", root, HEADLINE, AdService::TEXT_HEADLINE, 76, INK, true);
    AddText(scene, "AdvertBody", root, BODY, AdService::TEXT_BODY, 44, SOFT_INK, false);
    countdown =
        AddText(scene, COUNTDOWN, root, COUNTDOWN_RECT,
                kind == AdPlacementKind::Rewarded ? AdService::TEXT_REWARD_IN : AdService::TEXT_CLOSE_IN, 46,
                INK, true);

    auto& close = scene.Create(CLOSE_BUTTON, &root).Add<Button>();
    close.SetRect(CLOSE);
    close.normalPicture = Find(look.roundButton);
    if (!close.normalPicture)
        close.tint = BADGE_FILL;
    const float icon = CLOSE.width * 0.6f;
    AddImage(scene, std::string(CLOSE_BUTTON) + "Icon", close.Object(),
             {(CLOSE.width - icon) / 2, (CLOSE.height - icon) / 2 - 4, icon, icon}, look.closeIcon, INK)
        .SetPointerTarget(false);
    // AddImage tints only a widget that lacks its picture, so an icon that has one gets its ink
    // colour here.
    if (Image* iconImage = close.Object().Children().front()->Get<Image>(); iconImage && iconImage->Picture())
        iconImage->SetTint(INK);
    // The handler holds a Ref instead of a plain pointer, so a click that arrives once the view
    // has gone does nothing.
    close.OnClick(
        [ref = Ref<AdvertView>(*this)]
        {
            if (AdvertView* view = ref.Get())
                view->Close();
        });
    close.Object().SetActive(false);
    closeButton = &close.Object();

    if (kind == AdPlacementKind::Rewarded)
    {
        auto& skip = scene.Create(SKIP_BUTTON, &root).Add<Button>();
        skip.SetRect(SKIP);
        skip.normalPicture = Find(look.button);
        if (!skip.normalPicture)
            skip.tint = BADGE_FILL;
        AddText(scene, std::string(SKIP_BUTTON) + "Label", skip.Object(),
                {0, 0, SKIP.width, SKIP.height - 12}, AdService::TEXT_SKIP, 56, INK, true);
        skip.OnClick(
            [ref = Ref<AdvertView>(*this)]
            {
                if (AdvertView* view = ref.Get())
                    view->Skip();
            });
        skip.Object().SetActive(false);
        skipButton = &skip.Object();
    }
    // Sets the number now, so the countdown text does not depend on the routine having started.
    ShowSeconds(kind == AdPlacementKind::Rewarded ? rewardSeconds : closeSeconds);
}

void AdvertView::OnStart()
{
    StartRoutine(Count());
}

void AdvertView::OnFrame()
{
    // Back does what the player could do with a tap, and nothing before that.
    if (Runtime::Current().GetInput().ModalActionReleased(Action::Back))
    {
        if (!Close())
            Skip();
    }
}

bool AdvertView::CanClose() const
{
    return !gone && closeButton && closeButton->ActiveSelf();
}

bool AdvertView::CanSkip() const
{
    return !gone && skipButton && skipButton->ActiveSelf();
}

bool AdvertView::Close()
{
    if (!CanClose())
        return false;
    AdService& service = Runtime::Current().Ads();
    // Remove destroys the object this view belongs to, so what is needed afterwards is copied into
    // locals first.
    const std::string placement = placementId;
    const bool interstitial = kind == AdPlacementKind::Interstitial;
    Remove();
    // A rewarded video reported its outcome when its count ended.
    if (interstitial)
        service.AdvertReport(placement, AdShowResult::Finished);
    service.AdvertGone(placement);
    return true;
}

bool AdvertView::Skip()
{
    if (!CanSkip())
        return false;
    AdService& service = Runtime::Current().Ads();
    const std::string placement = placementId;
    Remove();
    service.AdvertReport(placement, AdShowResult::Skipped);
    service.AdvertGone(placement);
    return true;
}

void AdvertView::Remove()
{
    // From here on CanClose and CanSkip are false, so a further tap or back key cannot report the
    // advert's end twice.
    gone = true;
    Object().OwnerScene().Destroy(Object());
}

void AdvertView::ShowSeconds(double remaining)
{
    // Rounds up, so 2.2 seconds left shows as 3. The small subtraction keeps a rounding error such
    // as 3.0000004 from showing as 4.
    const int seconds = static_cast<int>(std::ceil(remaining - 1e-6));
    Runtime::Current().Texts().SetToken(AdService::SECONDS_TOKEN, std::max(0, seconds));
}

Routine AdvertView::Count()
{
    const bool rewarded = kind == AdPlacementKind::Rewarded;
    double remaining = rewarded ? rewardSeconds : closeSeconds;
    double elapsed = 0;
    bool skipOffered = false;
    auto offerSkip = [&]
    {
        if (rewarded && !skipOffered && elapsed >= skipSeconds - 1e-6)
        {
            skipOffered = true;
            if (GameObject* skip = skipButton.Get())
                skip->SetActive(true);
        }
    };
    // Asked once before the first wait, so that a skip time of 0 offers the button at once.
    offerSkip();
    while (remaining > 1e-6)
    {
        ShowSeconds(remaining);
        // Wake at the next whole second shown, or when the skip is due, whichever comes first.
        double wait = remaining - (std::ceil(remaining - 1e-6) - 1);
        // With 10 seconds to count and a skip due at 2.5, the waits are 1, 1, 0.5, 0.5 and then 1
        // again: the skip comes on time and the number still changes on whole seconds.
        if (rewarded && !skipOffered)
            wait = std::min(wait, skipSeconds - elapsed);
        // A minimum wait makes sure that every pass moves the count on, even when rounding leaves
        // almost nothing to wait for.
        wait = std::max(wait, 1e-3);
        co_await WaitSeconds{static_cast<float>(wait)};
        elapsed += wait;
        remaining -= wait;
        offerSkip();
    }
    CountEnded();
}

void AdvertView::CountEnded()
{
    ended = true;
    if (kind == AdPlacementKind::Rewarded)
    {
        // The skip goes before Finished is reported, so a finished video cannot be reported as
        // skipped as well.
        if (GameObject* skip = skipButton.Get())
            skip->SetActive(false);
        if (Text* text = countdown.Get())
            text->SetLocalisationKey(AdService::TEXT_REWARD_EARNED);
        // The reward is reported when the count ends, not when the player closes the advert. Close
        // therefore reports an outcome for interstitials only, and the placement starts its next
        // wait only after closing.
        Runtime::Current().Ads().AdvertReport(placementId, AdShowResult::Finished);
    }
    else if (GameObject* text = countdown.Get() ? &countdown->Object() : nullptr)
        text->SetActive(false);
    if (GameObject* close = closeButton.Get())
        close->SetActive(true);
}

} // namespace engine
