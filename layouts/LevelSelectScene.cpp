/*
 * Builds the level selection screen: a header with the star counter, a row of level pages, a
 * footer and the dialogs. Build makes two shared objects, the GameUI controller and the
 * LevelSelect pager, and hands them to the helpers that fill the screen. Taps on levels, home and
 * music go to the controller, while page turning and taps on a gate go to the pager. In return the
 * helpers store in the pager the pages, gates, buttons, indicator and dialog it works with. Much
 * is created hidden or without text, to be filled in by the components attached here.
 */
#include "layouts/LevelSelectScene.h"

#include "art/ArtNames.h"
#include "art/Palette.h"
#include "engine/core/Scene.h"
#include "engine/text/LocalisationToken.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetGroup.h"
#include "layouts/CommonPanels.h"
#include "layouts/SceneBuilding.h"
#include "layouts/ScreenStyle.h"
#include "level/LevelCatalog.h"
#include "screens/controller/GameUI.h"
#include "screens/menus/LevelTextLoader.h"
#include "screens/panels/DefaultButton.h"
#include "screens/panels/WindowHandler.h"
#include "screens/selection/LevelSelect.h"
#include "screens/selection/LevelSelectButton.h"
#include "screens/selection/LevelSelectMenu.h"
#include "screens/selection/LockIcon.h"
#include "screens/selection/PageIndicator.h"
#include "screens/selection/PageSpread.h"
#include "screens/selection/StarCounterLoader.h"

namespace LevelSelectScene
{

using namespace SceneBuilding;
using namespace ScreenStyle;

namespace
{

// Where the pages lie: the 4 x 4 grid of the portrait design, and, in landscape, between the title
// and the buttons along the bottom, as many pages side by side as fit (see PageSpread).
constexpr engine::Vec2 PORTRAIT_PAGE{COLUMNS * COLUMN_PITCH - (COLUMN_PITCH - BUTTON_SIZE),
                                     COLUMNS* ROW_PITCH - (ROW_PITCH - BUTTON_SIZE)};
// The bottom inset is what remains of the 1920 design height below the grid's top and the page, so
// the area left between top and bottom is exactly one portrait page high.
constexpr engine::Insets PORTRAIT_PAGES{GRID_LEFT, GRID_TOP, GRID_LEFT, 1920 - GRID_TOP - PORTRAIT_PAGE.y};
constexpr float LANDSCAPE_GAP = 24;
// The same sum as for portrait with a fixed gap: four columns give four buttons and three gaps, 3
// * 24 = 72 units more than the buttons alone. COLUMNS counts the rows too, as the page is square
// in cells.
constexpr engine::Vec2 LANDSCAPE_PAGE{COLUMNS * BUTTON_SIZE + (COLUMNS - 1) * LANDSCAPE_GAP,
                                      COLUMNS* BUTTON_SIZE + (COLUMNS - 1) * LANDSCAPE_GAP};
// Top and bottom clear the header and the footer in landscape. The subtitle ends at 134 + 70 =
// 204, above 222; the star counter reaches 136 + 96 = 232 up from the bottom edge, under 236.
// Moving either of them means checking these insets.
constexpr engine::Insets LANDSCAPE_PAGES{MARGIN, 222, MARGIN, 236};
constexpr float PAGE_GAP = 64;

// The stars sit on the button's face, above its lip.
constexpr float STAR_SIZE = 52;
// Distance from one star's left edge to the next: 58 - 52 leaves 6 units between neighbours.
constexpr float STAR_PITCH = 58;
constexpr float STARS_TOP = 120;

// Switches off the whole object, not just the picture, and gives back the same image, so that a
// decoration can be created, hidden and stored in one expression.
engine::Image& Hidden(engine::Image& image)
{
    image.Object().SetActive(false);
    return image;
}

// Builds one level's button in its locked look: not interactable, lock showing, and number, ring
// and stars hidden. The parts are handed to LevelSelectButton and LockIcon, which hold what is
// needed to change that look later. `level` counts from 1.
void AddLevelButton(engine::Scene& scene, GameUI& ui, engine::GameObject& page, int level)
{
    const std::string name = "Level" + std::to_string(level);
    // The page's grid gives it its cell.
    auto& button =
        AddButton(scene, name + "Button", &page, {0, 0, BUTTON_SIZE, BUTTON_SIZE}, Art::LEVEL_BUTTON);
    button.SetInteractable(false);
    // The callback holds a Ref rather than a plain reference and tests it on each tap, so a tap
    // does nothing once the controller is no longer there. The level is captured by value, as the
    // parameter is gone by then.
    button.OnClick(
        [ref = engine::Ref<GameUI>(ui), level]
        {
            if (GameUI* controller = ref.Get())
                controller->LevelSelectButtonClicked(level);
        });
    auto& levelButton = button.Object().Add<LevelSelectButton>();
    levelButton.level = level;

    auto& ring = AddDecoration(scene, name + "NextRing", &button.Object(), {0, 0, BUTTON_SIZE, BUTTON_SIZE},
                               Art::LEVEL_NEXT_RING);
    levelButton.nextRing = Hidden(ring);

    // Unlike the ring and the stars, the lock is left active; LockIcon gets the button it belongs
    // to.
    auto& lock = AddDecoration(scene, name + "Lock", &button.Object(), {60, 50, 88, 88}, Art::ICON_LOCK);
    lock.SetTint(Art::Palette::WithAlpha(ICON, 0.45f));
    lock.Object().Add<LockIcon>().button = button;

    auto& number = AddText(scene, name + "Number", &button.Object(), {0, 14, BUTTON_SIZE, 100}, "", 76);
    number.SetTextColor(ON_CARD);
    number.SetBold(true);
    number.Object().SetActive(false);
    levelButton.text = number;

    // Centres the row of three: two pitches and one star make 2 * 58 + 52 = 168, and half of what
    // is left of the button's width goes on each side. The stars then start at starsLeft,
    // starsLeft + 58 and starsLeft + 116.
    const float starsLeft = (BUTTON_SIZE - 2 * STAR_PITCH - STAR_SIZE) / 2;
    // The well reaches 4 units above and below the stars, from 116 to 176 for stars lying between
    // 120 and 172. It is created before them so that they are drawn over it.
    levelButton.starWell =
        Hidden(AddDecoration(scene, name + "StarWell", &button.Object(),
                             {16, STARS_TOP - 4, BUTTON_SIZE - 32, STAR_SIZE + 8}, Art::STAR_WELL));
    for (int i = 0; i < 3; ++i)
    {
        const engine::Rect rect{starsLeft + static_cast<float>(i) * STAR_PITCH, STARS_TOP, STAR_SIZE,
                                STAR_SIZE};
        // Empty and filled stars are stored in the same left-to-right order and share the same
        // rectangles, so index i in both lists means the same place on the button.
        levelButton.disabledStars.emplace_back(Hidden(AddDecoration(
            scene, name + "StarEmpty" + std::to_string(i + 1), &button.Object(), rect, Art::STAR_OUTLINE)));
    }
    // Filled stars come after the empty ones, so that they are drawn over them.
    for (int i = 0; i < 3; ++i)
    {
        const engine::Rect rect{starsLeft + static_cast<float>(i) * STAR_PITCH, STARS_TOP, STAR_SIZE,
                                STAR_SIZE};
        levelButton.stars.emplace_back(Hidden(AddDecoration(scene, name + "Star" + std::to_string(i + 1),
                                                            &button.Object(), rect, Art::STAR_FILLED)));
    }
}

// Over a page whose stars the player has not collected: the page's levels dimmed behind a lock
// and the stars it needs; a tap says how many more.
engine::GameObject& AddGate(engine::Scene& scene, engine::GameObject& page, LevelSelect& pager, int index)
{
    using engine::Anchor;
    using engine::Place;
    // Object names count pages from 1, while `index` itself counts from 0, both for the table of
    // required stars and for GateTapped.
    const std::string name = "Page" + std::to_string(index + 1) + "Gate";
    // Not a widget: it takes no cell of the page's grid.
    engine::GameObject& holder = scene.Create(name, &page);
    // The cover is a button over the whole page, so it takes the taps that would otherwise land on
    // the levels beneath it. Lock, star and number are its children.
    auto& cover = scene.Create(name + "Cover", &holder).Add<engine::Button>();
    cover.tint = Art::Palette::WithAlpha(Art::Palette::INK, 0.55f);
    Lay(cover, Place::Fill());
    cover.OnClick(
        [ref = engine::Ref<LevelSelect>(pager), index]
        {
            if (LevelSelect* select = ref.Get())
                select->GateTapped(index);
        });
    auto& lock = AddDecoration(scene, name + "Lock", &cover.Object(), {}, Art::ICON_LOCK);
    lock.SetTint(ON_SKY);
    Lay(lock, Place::At(Anchor::Centre, {200, 200}, {0, -90}));
    auto& star = AddDecoration(scene, name + "Star", &cover.Object(), {}, Art::STAR_FILLED);
    // Star and number stand side by side below the lock. Around the page's centre the star spans
    // -128 to -32 and the number's box -30 to 170, so the left-aligned text starts 2 units after
    // the star.
    Lay(star, Place::At(Anchor::Centre, {96, 96}, {-80, 90}));
    auto& needed = AddText(scene, name + "Stars", &cover.Object(), {},
                           std::to_string(TileTool::Data::PAGE_STARS_REQUIRED[index]), 72);
    needed.SetTextColor(ON_SKY);
    needed.SetBold(true);
    needed.SetAlign(engine::TextAlign::Left);
    Lay(needed, Place::At(Anchor::Centre, {200, 96}, {70, 90}));
    // Hiding the holder hides the cover and everything on it, so one switch on the returned object
    // shows or removes the whole gate.
    holder.SetActive(false);
    return holder;
}

// The pages of levels as the catalogue has them, each a gate of its own, in a row that shows as
// many as fit: one in portrait, two or three side by side on a wide screen.
void AddPages(engine::Scene& scene, GameUI& ui, engine::GameObject& canvas, LevelSelect& pager)
{
    using engine::Place;
    using TileTool::Data::PAGE_SIZE;
    auto& spread = scene.Create("PageSpread", &canvas).Add<PageSpread>();
    Lay(spread, Place::Fill(PORTRAIT_PAGES)).Landscape(Place::Fill(LANDSCAPE_PAGES));
    auto& row = AddDecoration(scene, "PageRow", &spread.Object(), {}, "");
    spread.pager = pager;
    spread.row = row;
    spread.portraitPage = PORTRAIT_PAGE;
    spread.landscapePage = LANDSCAPE_PAGE;
    // The row's own arrangement below uses the same PAGE_GAP. The two must stay equal, or the
    // spread would reckon with other page positions than the row has.
    spread.gap = PAGE_GAP;
    spread.buttonSide = BUTTON_SIZE;
    Lay(row, Place::Scaled(PORTRAIT_PAGE), engine::Arrangement::Row(PAGE_GAP));
    for (int page = 0; page < TileTool::Data::PAGE_COUNT; ++page)
    {
        const std::string name = "Page" + std::to_string(page + 1);
        auto& pageBox = AddDecoration(scene, name, &row.Object(), {}, "");
        engine::GameObject& pageObject = pageBox.Object();
        Lay(pageBox, Place::At(engine::Anchor::Centre, PORTRAIT_PAGE))
            .Landscape(Place::At(engine::Anchor::Centre, LANDSCAPE_PAGE));
        // The page carries its own star requirement, from the same table entry that AddGate prints
        // on the gate.
        pageObject.Add<LevelSelectMenu>().starAmmount = TileTool::Data::PAGE_STARS_REQUIRED[page];
        auto& levels = AddDecoration(scene, name + "Levels", &pageObject, {}, "");
        levels.Object().Add<engine::WidgetGroup>();
        const engine::Vec2 cell{BUTTON_SIZE, BUTTON_SIZE};
        // The spacing is the pitch less the button, the same gaps PORTRAIT_PAGE and LANDSCAPE_PAGE
        // were computed from, so the grid fills its page exactly in either orientation.
        Lay(levels, Place::Fill(),
            engine::Arrangement::Grid(COLUMNS, cell, {COLUMN_PITCH - BUTTON_SIZE, ROW_PITCH - BUTTON_SIZE}))
            .Landscape(Place::Fill(),
                       engine::Arrangement::Grid(COLUMNS, cell, {LANDSCAPE_GAP, LANDSCAPE_GAP}));
        // Levels are numbered through across the pages, from 1. With 16 slots to a page, page 0
        // holds 1 to 16 and page 1 starts at 1 * 16 + 0 + 1 = 17.
        for (int slot = 0; slot < PAGE_SIZE; ++slot)
            AddLevelButton(scene, ui, levels.Object(), page * PAGE_SIZE + slot + 1);
        // Created after the levels, so that the gate is drawn over them. Gates and menus are
        // appended once per pass, which keeps both lists in page order with matching indices.
        pager.gates.emplace_back(&AddGate(scene, pageObject, pager, page));
        pager.menus.emplace_back(&pageObject);
    }
}

// The header needs neither controller nor pager: LevelTextLoader and StarCounterLoader sit on the
// texts that start out empty here.
void AddHeader(engine::Scene& scene, engine::GameObject& canvas)
{
    using engine::Anchor;
    using engine::Place;
    auto& title = AddText(scene, "TitleText", &canvas, {}, "", TITLE_SIZE);
    title.SetTextColor(ON_SKY);
    title.SetBold(true);
    title.Object().Add<LevelTextLoader>();
    Lay(title, Place::At(Anchor::Top, {1080 - 2 * MARGIN, 110}, {0, 70}))
        .Landscape(Place::At(Anchor::Top, {1920 - 2 * MARGIN, 110}, {0, 24}));
    auto& subtitle = AddLocalisedText(scene, "SubtitleText", &canvas, {}, "select_subtitle", BODY_SIZE);
    subtitle.SetTextColor(ON_SKY);
    Lay(subtitle, Place::At(Anchor::Top, {1080 - 2 * MARGIN, 70}, {0, 180}))
        .Landscape(Place::At(Anchor::Top, {1920 - 2 * MARGIN, 70}, {0, 134}));

    // Wide enough for the largest total on one line ("288 / 288"); in landscape in the middle of
    // the buttons along the bottom.
    auto& counterBox = AddDecoration(scene, "StarCounter", &canvas, {}, "");
    // The width is the icon's 96, a space of 16 and the text's 560. The text is left-aligned, so a
    // short total leaves the right of the box empty; the box is therefore set off to the right of
    // the centre.
    const engine::Vec2 counterSize{672, 96};
    Lay(counterBox, Place::At(Anchor::Top, counterSize, {96, 276}))
        .Landscape(Place::At(Anchor::Bottom, counterSize, {60, -136}));
    AddDecoration(scene, "StarCounterIcon", &counterBox.Object(), {0, 0, 96, 96}, Art::STAR_FILLED);
    auto& counter = AddText(scene, "StarCounterText", &counterBox.Object(), {112, 0, 560, 96}, "", 64);
    counter.SetTextColor(ON_SKY);
    counter.SetBold(true);
    counter.SetAlign(engine::TextAlign::Left);
    counter.Object().Add<StarCounterLoader>();
}

void AddFooter(engine::Scene& scene, GameUI& ui, engine::GameObject& canvas, LevelSelect& pager)
{
    using engine::Anchor;
    using engine::Place;
    const engine::Vec2 round{ROUND_SIZE, ROUND_SIZE};
    // Four round buttons spread along the bottom of the portrait design; the outer pair at the
    // corners whatever the width.
    const float gap = (1080 - 2 * MARGIN - 4 * ROUND_SIZE) / 3;
    // Left edge of the second button, and mirrored from the right edge for the third. At the 1080
    // design width this makes the three gaps equal; on a wider screen the two pairs keep their
    // distance to the corners and only the middle gap grows.
    const float inner = MARGIN + ROUND_SIZE + gap;
    const engine::Rect face{0, 0, ROUND_SIZE, ROUND_SIZE};
    auto& previous =
        AddIconButton(scene, "PreviousButton", &canvas, face, Art::ROUND_BUTTON, Art::ICON_PREVIOUS);
    Lay(previous, Place::At(Anchor::BottomLeft, round, {MARGIN, -MARGIN}));
    previous.OnClick(Call(pager, &LevelSelect::Previous));
    auto& home = AddIconButton(scene, "HomeButton", &canvas, face, Art::ROUND_BUTTON, Art::ICON_HOME);
    Lay(home, Place::At(Anchor::BottomLeft, round, {inner, -MARGIN}));
    home.OnClick(Call(ui, &GameUI::BackToMainMenuButtonClicked));
    auto& music = CommonPanels::AddMusicButton(scene, ui, canvas, face);
    Lay(music, Place::At(Anchor::BottomRight, round, {-inner, -MARGIN}));
    auto& next = AddIconButton(scene, "NextButton", &canvas, face, Art::ROUND_BUTTON, Art::ICON_NEXT);
    Lay(next, Place::At(Anchor::BottomRight, round, {-MARGIN, -MARGIN}));
    next.OnClick(Call(pager, &LevelSelect::Next));
    // The pager keeps both arrow buttons as well as receiving their taps.
    pager.previous = previous;
    pager.next = next;
    // On the button's upper corner, so that it shows before the player taps.
    auto& lock =
        AddDecoration(scene, "NextPageLock", &next.Object(), {ROUND_SIZE - 70, -14, 84, 84}, Art::ICON_LOCK);
    lock.SetTint(ICON);
    lock.Object().SetActive(false);
    pager.nextLock = lock;

    auto& page = AddText(scene, "PageText", &canvas, {}, "", LABEL_SIZE);
    page.SetTextColor(ON_SKY);
    page.SetBold(true);
    // In landscape the text lies between the button pairs, from 40 to 120 above the bottom edge,
    // just under the star counter, which begins at 136.
    Lay(page, Place::At(Anchor::Bottom, {1080 - 2 * MARGIN, 80}, {0, -274}))
        .Landscape(Place::At(Anchor::Bottom, {600, 80}, {0, -40}));
    // Indicator and pager refer to each other, so both links have to be set.
    auto& indicator = page.Object().Add<PageIndicator>();
    indicator.pager = pager;
    indicator.pageCount = TileTool::Data::PAGE_COUNT;
    pager.indicator = indicator;
}

constexpr engine::Rect STARS_NEEDED_CARD{CARD_X, 600, CARD_WIDTH, 740};

// Fills the card of a dialog that already exists and hands the pager what it needs to use it. The
// rectangles here are relative to the card, not to the screen.
void FillStarsNeededDialog(engine::Scene& scene, WindowHandler& dialog, LevelSelect& pager)
{
    engine::GameObject& root = dialog.Object();
    engine::GameObject& card = CardOf(dialog);
    auto& text = AddLocalisedText(scene, "StarsNeededText", &card, {CARD_TEXT_X, 160, CARD_TEXT_WIDTH, 260},
                                  "stars_needed_text", BODY_SIZE);
    text.SetTextColor(ON_CARD);
    auto& ok = AddLabelButton(scene, "StarsNeededOkButton", &card,
                              {CARD_BUTTON_X, 500, WIDE_BUTTON_WIDTH, BUTTON_HEIGHT}, Art::BUTTON, "ok");
    ok.OnClick(Call(dialog, &WindowHandler::Hide));
    // OK is also registered as the dialog's default button.
    root.Add<DefaultButton>().button = ok;
    pager.levelSelectDialog = dialog;
    // The two tokens are objects under the dialog's root, and the pager keeps both, so that the
    // numbers for the text can be set from there.
    pager.amountToken = scene.Create("AmountToken", &root).Add<engine::LocalisationToken>("amount");
    pager.collectedToken = scene.Create("CollectedToken", &root).Add<engine::LocalisationToken>("collected");
}

} // namespace

void Build(engine::Scene& scene)
{
    // The screen's content comes first so that the dialogs are drawn over it; the dialogs come
    // before the controller so that they have hidden themselves when it starts (see CommonPanels).
    engine::GameObject& canvas = AddScreenRoot(scene);
    // Created empty to claim its place below the dialogs, and filled further down once the
    // controller and the pager exist, since the pages and the footer need both.
    engine::GameObject& content = scene.Create("Content", &canvas);
    WindowHandler& starsNeeded =
        AddDialog(scene, "StarsNeededDialog", &canvas, STARS_NEEDED_CARD, "stars_needed_title");
    const CommonPanels::Dialogs dialogs = CommonPanels::AddDialogs(scene, canvas);

    GameUI& ui = scene.Create("GameUI").Add<GameUI>();
    LevelSelect& pager = scene.Create("LevelSelect").Add<LevelSelect>();

    // First child of the content, so that header, pages and footer are drawn over it. It gives up
    // its aspect ratio to cover a screen of whatever shape.
    auto& background = AddDecoration(scene, "Background", &content, {}, Art::MENU_BACKGROUND);
    background.SetPreserveAspect(false);
    Lay(background, engine::Place::Fill());
    AddHeader(scene, content);
    AddPages(scene, ui, content, pager);
    AddFooter(scene, ui, content, pager);
    FillStarsNeededDialog(scene, starsNeeded, pager);
    // Done last, as the dialogs were created before the controller they are connected to here.
    CommonPanels::Wire(scene, ui, dialogs);
}

} // namespace LevelSelectScene
