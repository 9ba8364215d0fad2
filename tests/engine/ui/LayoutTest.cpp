// The layout vocabulary: the canvas takes the output's shape, places pin boxes to points of their
// parent's box, rows, columns and grids share a box, scaled boxes shrink all they hold (texts
// included), and the UI system lays everything out again, live, when the canvas changes.
#include "engine/ui/Layout.h"

#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Button.h"
#include "engine/ui/CameraFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Place.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{

// Compares to within a hundredth of a canvas unit, as scaled layouts give fractions that floats do
// not hold exactly.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

TEST(CanvasTest, TheShortSideIsAlways1080AndTheLongSideFollowsTheOutput)
{
    struct Case
    {
        Vec2 output, canvas;
        Shape shape;
    };
    // The long side is 1080 times the output's aspect: 768 x 1024 gives 1080 * 1024 / 768 = 1440.
    // A square counts as portrait, and an output without any size falls back to the 1080 x 1920
    // canvas. The limit of 2.4 puts the longest side at 2592.
    for (const Case& c :
         {Case{{540, 960}, {1080, 1920}, Shape::Portrait}, Case{{768, 1024}, {1080, 1440}, Shape::Portrait},
          Case{{500, 500}, {1080, 1080}, Shape::Portrait}, Case{{1024, 768}, {1440, 1080}, Shape::Landscape},
          Case{{1920, 1080}, {1920, 1080}, Shape::Landscape},
          Case{{2560, 1080}, {2560, 1080}, Shape::Landscape},
          // Past 2.4 to 1 the canvas keeps that shape and the rest is bars.
          Case{{8000, 1000}, {2592, 1080}, Shape::Landscape},
          Case{{100, 1000}, {1080, 2592}, Shape::Portrait}, Case{{0, 0}, {1080, 1920}, Shape::Portrait}})
    {
        const Vec2 canvas = Canvas::SizeFor(c.output.x, c.output.y);
        EXPECT_NEAR(canvas.x, c.canvas.x, 0.01f) << c.output.x << " x " << c.output.y;
        EXPECT_NEAR(canvas.y, c.canvas.y, 0.01f) << c.output.x << " x " << c.output.y;
        // The shape is taken from the canvas, not the output, so the two must agree even where the
        // size was limited or defaulted.
        EXPECT_EQ(Canvas::ShapeOf(canvas), c.shape) << c.output.x << " x " << c.output.y;
    }
}

TEST(CanvasTest, TheReferenceScaleIsWhatTheLetterboxedPortraitCanvasWasShownAt)
{
    EXPECT_FLOAT_EQ(Canvas::ReferenceScale({1080, 1920}), 1);
    EXPECT_FLOAT_EQ(Canvas::ReferenceScale({1080, 2400}), 1);
    // The height decides here: 1440 / 1920 = 0.75. A canvas taller than the reference, as above,
    // is not enlarged beyond 1.
    EXPECT_FLOAT_EQ(Canvas::ReferenceScale({1080, 1440}), 0.75f);
    EXPECT_FLOAT_EQ(Canvas::ReferenceScale({1080, 1080}), 0.5625f);
    EXPECT_FLOAT_EQ(Canvas::ReferenceScale({1920, 1080}), 0.5625f);
}

TEST(PlaceTest, PinsABoxToEachPointOfItsParent)
{
    const Vec2 parent{1000, 600};
    const Vec2 size{100, 50};
    struct Case
    {
        Anchor anchor;
        Rect box;
    };
    // The offset is added as it stands, not measured inwards from the anchor: at the right edge
    // 1000 - 100 + 10 = 910, so the box reaches past its parent. Centred, it is (1000 - 100) / 2 +
    // 10 = 460. An inset from the right or bottom therefore needs a negative offset.
    for (const Case& c :
         {Case{Anchor::TopLeft, {10, 20, 100, 50}}, Case{Anchor::Top, {460, 20, 100, 50}},
          Case{Anchor::TopRight, {910, 20, 100, 50}}, Case{Anchor::Left, {10, 295, 100, 50}},
          Case{Anchor::Centre, {460, 295, 100, 50}}, Case{Anchor::Right, {910, 295, 100, 50}},
          Case{Anchor::BottomLeft, {10, 570, 100, 50}}, Case{Anchor::Bottom, {460, 570, 100, 50}},
          Case{Anchor::BottomRight, {910, 570, 100, 50}}})
    {
        const Place::Resolved placed = Place::At(c.anchor, size, {10, 20}).Resolve(parent);
        ExpectRect(placed.box, c.box, "anchor " + std::to_string(static_cast<int>(c.anchor)));
        EXPECT_EQ(placed.scale, 1);
    }
}

TEST(PlaceTest, FillsBandsAndFixedRectanglesKeepTheirEdges)
{
    const Vec2 parent{1000, 600};
    // The insets run left, top, right, bottom: 1000 - 10 - 30 = 960 wide and 600 - 20 - 40 = 540
    // high.
    ExpectRect(Place::Fill({10, 20, 30, 40}).Resolve(parent).box, {10, 20, 960, 540}, "fill less insets");
    // A band has a given thickness along its edge and spans the other direction less the insets,
    // here 1000 - 48 = 952. At the far edges the thickness comes off too: 600 - 24 - 100 = 476 for
    // the bottom one.
    ExpectRect(Place::Band(Anchor::Top, 100, Insets::All(24)).Resolve(parent).box, {24, 24, 952, 100}, "top");
    ExpectRect(Place::Band(Anchor::Bottom, 100, Insets::All(24)).Resolve(parent).box, {24, 476, 952, 100},
               "bottom");
    ExpectRect(Place::Band(Anchor::Left, 300, Insets::All(24)).Resolve(parent).box, {24, 24, 300, 552},
               "left");
    ExpectRect(Place::Band(Anchor::Right, 300, Insets::All(24)).Resolve(parent).box, {676, 24, 300, 552},
               "right");
    ExpectRect(Place::Fixed({5, 6, 7, 8}).Resolve(parent).box, {5, 6, 7, 8}, "fixed");
    // Insets of 400 on both sides leave 200 of the width, but would leave -200 of the height,
    // which is held at 0.
    ExpectRect(Place::Fill(Insets::All(400)).Resolve(parent).box, {400, 400, 200, 0},
               "insets larger than the box leave nothing, never less");
}

TEST(PlaceTest, AScaledBoxFillsItsParentAndShrinksWhatItHoldsOnlyWhenTheParentIsSmaller)
{
    struct Case
    {
        Vec2 parent;
        float scale;
    };
    // The scale is the smaller of the two ratios, parent to design, and at most 1: for 1920 x 1080
    // the height gives 1080 / 1920 = 0.5625, and 3000 x 3000 stays at 1.
    for (const Case& c : {Case{{1080, 1920}, 1}, Case{{1080, 2400}, 1}, Case{{1080, 1440}, 0.75f},
                          Case{{1920, 1080}, 0.5625f}, Case{{3000, 3000}, 1}})
    {
        const Place::Resolved placed = Place::Scaled({1080, 1920}).Resolve(c.parent);
        // The box itself takes the parent's full size whatever the scale; only what it holds is
        // shrunk.
        ExpectRect(placed.box, {0, 0, c.parent.x, c.parent.y}, "fills");
        EXPECT_FLOAT_EQ(placed.scale, c.scale) << c.parent.x << " x " << c.parent.y;
    }
}

TEST(PlaceTest, AFittedBoxShrinksAboutItsAnchorUntilItFitsWithinTheMargin)
{
    const Place card = Place::At(Anchor::Centre, {920, 1460}).Fitted(Insets::All(24));
    const Place::Resolved tall = card.Resolve({1080, 1920});
    // The margins leave 1032 x 1872, more than the card needs, so it is only centred: (1080 - 920)
    // / 2 = 80 and (1920 - 1460) / 2 = 230.
    ExpectRect(tall.box, {80, 230, 920, 1460}, "fits as it is");
    EXPECT_EQ(tall.scale, 1);
    const Place::Resolved wide = card.Resolve({1920, 1080});
    // Here the height is the tight side: 1032 is left for 1460, about 0.707. The width has room to
    // spare and does not count.
    const float scale = (1080 - 48) / 1460.0f;
    EXPECT_FLOAT_EQ(wide.scale, scale);
    ExpectRect(wide.box, {960 - 460 * scale, 24, 920 * scale, 1032}, "shrunk, still centred");
}

TEST(ArrangementTest, ARowGivesFixedChildrenTheirLengthAndSharesTheRestAmongTheStretchingOnes)
{
    const Vec2 box{1000, 200};
    // A child without a length stretches. Three gaps of 20 and two fixed lengths of 100 leave 1000
    // - 60 - 200 = 740, so each of the two stretching ones gets 370.
    const auto slots = Arrangement::Row(20).Slots(box, {100.0f, std::nullopt, 100.0f, std::nullopt});
    ASSERT_EQ(slots.size(), 4u);
    ExpectRect(slots[0], {0, 0, 100, 200}, "fixed");
    ExpectRect(slots[1], {120, 0, 370, 200}, "half of what is left");
    ExpectRect(slots[2], {510, 0, 100, 200}, "fixed");
    ExpectRect(slots[3], {630, 0, 370, 200}, "the other half");
}

TEST(ArrangementTest, FixedChildrenSpreadWhatIsLeftAsAsked)
{
    const Vec2 box{200, 1000};
    const std::vector<std::optional<float>> lengths{100.0f, 100.0f, 200.0f};
    struct Case
    {
        Arrangement::Spread spread;
        float first, second, third;
    };
    // The lengths and two gaps of 10 take 420 of 1000. The 580 left over goes after the children,
    // half before them (290) or all before them; Between widens the gaps instead, to (1000 - 400)
    // / 2 = 300 each.
    for (const Case& c :
         {Case{Arrangement::Spread::Start, 0, 110, 220}, Case{Arrangement::Spread::Centre, 290, 400, 510},
          Case{Arrangement::Spread::End, 580, 690, 800}, Case{Arrangement::Spread::Between, 0, 400, 800}})
    {
        const auto slots = Arrangement::Column(10, c.spread).Slots(box, lengths);
        EXPECT_FLOAT_EQ(slots[0].y, c.first);
        EXPECT_FLOAT_EQ(slots[1].y, c.second);
        EXPECT_FLOAT_EQ(slots[2].y, c.third);
        EXPECT_FLOAT_EQ(slots[2].width, 200) << "across the whole column";
    }
}

TEST(ArrangementTest, AGridFillsItsCellsInReadingOrderCentredInTheBox)
{
    // Five children without lengths: a grid gives each its cell size, so nothing stretches. The
    // block starts at (500 - 320) / 2 = 90 and (500 - 120) / 2 = 190, and the second row lies 50 +
    // 20 further down.
    const auto slots =
        Arrangement::Grid(3, {100, 50}, {10, 20}).Slots({500, 500}, std::vector<std::optional<float>>(5));
    ASSERT_EQ(slots.size(), 5u);
    // Three columns 320 wide and two rows 120 high, centred.
    ExpectRect(slots[0], {90, 190, 100, 50}, "first");
    ExpectRect(slots[2], {310, 190, 100, 50}, "end of the first row");
    ExpectRect(slots[3], {90, 260, 100, 50}, "second row keeps the columns");
}

class LayoutPassTest : public ::testing::Test
{
protected:
    // The place says where the box lies in its parent, the arrangement how it shares itself among
    // its children; the default arrangement leaves them to their own places.
    Image& Box(const std::string& name, GameObject* parent, Place place, Arrangement arrangement = {})
    {
        auto& image = runtime.World().Create(name, parent).Add<Image>();
        image.Object().Add<Layout>(place, arrangement);
        return image;
    }
    void Resize(float width, float height)
    {
        // The canvas size has to be set before the pass, because the layouts are resolved against
        // it. Running the pass here lets a test read the rectangles without stepping a frame.
        runtime.Ui().FitCanvasTo(width, height);
        runtime.Ui().ApplyLayouts();
    }

    Runtime runtime;
};

TEST_F(LayoutPassTest, OneDescriptionServesEveryShapeAndFollowsTheCanvasLive)
{
    Image& screen = Box("Screen", nullptr, Place::Scaled({1080, 1920}));
    // A second design for landscape. Each is scaled against its own reference size, so a 1920 x
    // 1080 canvas shows at full scale instead of at 0.5625.
    screen.Object().Get<Layout>()->Landscape(Place::Scaled({1920, 1080}));
    Image& button = Box("Button", &screen.Object(), Place::At(Anchor::BottomRight, {176, 176}, {-48, -48}));
    Text& label = runtime.World().Create("Label", &button.Object()).Add<Text>("Go");
    // The label has no layout of its own; this rectangle is relative to the button and is carried
    // along and scaled with it.
    label.SetRect({0, 0, 176, 100});
    label.SetFontSize(56);

    Resize(540, 960);
    // The corner less the button and its offset: 1080 - 176 - 48 = 856 and 1920 - 176 - 48 = 1696.
    // In landscape the two numbers swap.
    ExpectRect(button.CanvasRect(), {856, 1696, 176, 176}, "portrait");
    EXPECT_EQ(label.Scale(), 1);
    Resize(1920, 1080);
    ExpectRect(button.CanvasRect(), {1696, 856, 176, 176}, "landscape: the same corner");
    ExpectRect(label.CanvasRect(), {1696, 856, 176, 100}, "a child without a layout rides along");
    Resize(768, 1024);
    // A 1080 x 1440 canvas holds the 1080 x 1920 design at three quarters: everything shrinks.
    EXPECT_FLOAT_EQ(label.Scale(), 0.75f);
    // The 224 is the button's 176 plus the 48 beside it. The offset shrinks along with the size,
    // so the button keeps its relation to the corner.
    ExpectRect(button.CanvasRect(), {1080 - 0.75f * 224, 1440 - 0.75f * 224, 132, 132}, "squat portrait");
    ExpectRect(label.CanvasRect(), {1080 - 0.75f * 224, 1440 - 0.75f * 224, 132, 75}, "and its label");
    EXPECT_GE(label.Scale(), Canvas::ReferenceScale(runtime.Ui().CanvasSize()))
        << "never smaller than the letterboxed portrait canvas showed it";
}

TEST_F(LayoutPassTest, ARowPlacesItsChildrenAndLetsTheirOwnPlacesAlignThemInTheirSlots)
{
    Image& row = Box("Row", nullptr, Place::Band(Anchor::Bottom, 200), Arrangement::Row(24));
    // In an arranged parent a child's place works within its slot, and the width of its box serves
    // as the slot's length along the row.
    Image& a = Box("A", &row.Object(), Place::At(Anchor::Centre, {176, 176}));
    Image& b = Box("B", &row.Object(), Place::At(Anchor::Top, {100, 100}));
    // Not a widget: it takes no slot, and its widget lies in the row's whole box.
    GameObject& holder = runtime.World().Create("Holder", &row.Object());
    // The holder between them is not a widget, so this fill resolves against the row's box and
    // leaves the other two slots as they are.
    Image& c = Box("C", &holder, Place::Fill());
    Resize(540, 960);
    ExpectRect(row.CanvasRect(), {0, 1720, 1080, 200}, "the band");
    // Both slots and the gap, 300 in all, are centred: (1080 - 300) / 2 = 390. The second slot
    // starts 176 + 24 = 200 after the first.
    const float start = (1080 - 176 - 24 - 100) / 2.0f;
    // The slot is as high as the row, so centring adds (200 - 176) / 2 = 12 to the band's top at
    // 1720.
    ExpectRect(a.CanvasRect(), {start, 1732, 176, 176}, "centred in its slot");
    ExpectRect(b.CanvasRect(), {start + 200, 1720, 100, 100}, "at the top of its slot");
    ExpectRect(c.CanvasRect(), {0, 1720, 1080, 200}, "the whole row");
}

TEST_F(LayoutPassTest, RulesChangedAfterTheFirstPassTakeEffectAtTheNextOne)
{
    Image& panel = Box("Panel", nullptr, Place::At(Anchor::TopLeft, {100, 100}));
    Resize(540, 960);
    ExpectRect(panel.CanvasRect(), {0, 0, 100, 100}, "first");
    panel.Object().Get<Layout>()->Portrait(Place::At(Anchor::BottomLeft, {100, 100}));
    // The new rule is applied by a pass, with the canvas size unchanged: the box moves to 1920 -
    // 100 = 1820.
    runtime.Ui().ApplyLayouts();
    ExpectRect(panel.CanvasRect(), {0, 1820, 100, 100}, "moved");
    auto& late = runtime.World().Create("Late", &panel.Object()).Add<Image>();
    late.Object().Add<Layout>(Place::Fill(Insets::All(10)));
    // No pass is asked for after the widget was added, so it must be in place by the time the draw
    // order hands it out. Being made last, inside the panel, it is the last one drawn.
    ExpectRect(runtime.Ui().DrawOrder().back()->CanvasRect(), {10, 1830, 80, 80},
               "a widget made later is laid out");
}

TEST_F(LayoutPassTest, HitTestsAndCoveringFollowTheLayout)
{
    Image& screen = Box("Screen", nullptr, Place::At(Anchor::Centre, Canvas::PORTRAIT).Fitted());
    // Keeps the screen's own image out of the hit tests, so only the dim and the button can answer
    // them.
    screen.SetPointerTarget(false);
    auto& dim = Box("Dim", &screen.Object(), Place::Fill());
    auto& button = runtime.World().Create("Ok", &screen.Object()).Add<Button>();
    button.Object().Add<Layout>(Place::At(Anchor::Centre, {200, 200}));
    Resize(1920, 1080);
    EXPECT_EQ(runtime.Ui().WidgetAt({960, 540}), &button);
    // The fitted screen is 1080 * 0.5625 = 607.5 wide and spans about 656 to 1264 across the
    // canvas. This point lies just inside it and beside the button; the next one lies outside.
    EXPECT_EQ(runtime.Ui().WidgetAt({700, 100}), &dim);
    EXPECT_EQ(runtime.Ui().WidgetAt({100, 100}), nullptr) << "beside the centred portrait screen";
    EXPECT_TRUE(runtime.Ui().IsCanvasCovered()) << "the dim covers the screen it lies on";
    // Being covered refers to the screen's area, not the whole canvas: the sides where nothing is
    // hit do not prevent it.
    dim.SetPointerTarget(false);
    EXPECT_FALSE(runtime.Ui().IsCanvasCovered());
}

TEST_F(LayoutPassTest, ACameraFrameShowsTheDesignedPictureInItsBox)
{
    auto& camera = runtime.World().Create("Camera").Add<Camera>();
    // The orthographic size is half the visible height, so 10 units fill 1920 canvas units: 192 to
    // the unit at full scale.
    camera.SetOrthographicSize(5);
    camera.Object().SetPosition({3, 4, -10});
    Image& screen = Box("Screen", nullptr, Place::At(Anchor::Centre, Canvas::PORTRAIT).Fitted());
    GameObject& frameObject = runtime.World().Create("Frame", &screen.Object());
    frameObject.Add<Layout>(Place::Fill());
    frameObject.Add<CameraFrame>().camera = camera;

    Resize(540, 960);
    const CameraView portrait = CameraView::Of(camera, runtime.Ui().CanvasSize());
    // The camera's depth plays no part in the view; only x and y of its position do.
    EXPECT_EQ(portrait, CameraView({3, 4}, 5, Canvas::PORTRAIT)) << "framed on the whole reference canvas";
    Resize(1920, 1080);
    const CameraView wide = CameraView::Of(camera, runtime.Ui().CanvasSize());
    // The screen is fitted into the lower canvas, and the picture shrinks with it: 192 * 0.5625 =
    // 108 to the unit.
    EXPECT_FLOAT_EQ(wide.PixelsPerUnit(), 192 * 0.5625f);
    const Vec2 centre = wide.WorldToCanvas({3, 4});
    EXPECT_NEAR(centre.x, 960, 0.01f);
    EXPECT_NEAR(centre.y, 540, 0.01f);
    // Five units above the camera at y 4 is the upper edge of its picture. World y grows upwards
    // and canvas y downwards, so this comes out at 0.
    const Vec2 top = wide.WorldToCanvas({3, 9});
    EXPECT_NEAR(top.y, 0, 0.01f) << "the top of the design at the top of the centred screen";
}

TEST(CameraViewFrameTest, ADesignAreaIsFittedIntoTheTargetCentreOnCentre)
{
    Runtime runtime;
    auto& camera = runtime.World().Create("Camera").Add<Camera>();
    camera.SetOrthographicSize(5);
    // The three parts are the design canvas, an area on it and the target on the real canvas. The
    // area keeps its proportions, so it need not fill the target: 1032 x 980 becomes 800 x about
    // 760 within 800 x 900.
    camera.SetFrame(Camera::Frame{Canvas::PORTRAIT, {24, 372, 1032, 980}, {600, 100, 800, 900}});
    const CameraView view = CameraView::Of(camera, {1920, 1080});
    // 800 / 1032 is less than 900 / 980: the width decides.
    const float scale = 800 / 1032.0f;
    EXPECT_FLOAT_EQ(view.PixelsPerUnit(), 192 * scale);
    // The design area's centre (540, 862) shows the world at (0, (960 - 862) / 192) from the camera.
    const Vec2 areaCentre = view.WorldToCanvas({0, (960 - 862) / 192.0f});
    EXPECT_NEAR(areaCentre.x, 1000, 0.01f);
    EXPECT_NEAR(areaCentre.y, 550, 0.01f);
    // Going to the canvas and back must return the same point, so the two conversions have to use
    // the same scale and offset.
    const Vec2 back = view.CanvasToWorld(view.WorldToCanvas({2.5f, -1.25f}));
    EXPECT_NEAR(back.x, 2.5f, 1e-4f);
    EXPECT_NEAR(back.y, -1.25f, 1e-4f);
}

} // namespace
