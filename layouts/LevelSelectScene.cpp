#include "layouts/LevelSelectScene.h"

#include "art/ArtNames.h"
#include "engine/core/Scene.h"
#include "engine/text/LocalisationToken.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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
#include "screens/selection/StarCounterLoader.h"

namespace LevelSelectScene
{

using namespace SceneBuilding;
using namespace ScreenStyle;

namespace
{

// The stars sit on the button's face, above its lip.
constexpr float STAR_SIZE = 52;
constexpr float STAR_PITCH = 58;
constexpr float STARS_TOP = 120;

engine::Image& Hidden(engine::Image& image)
{
    image.Object().SetActive(false);
    return image;
}

void AddLevelButton(engine::Scene& scene, GameUI& ui, engine::GameObject& page, int level, int slot)
{
    const std::string name = "Level" + std::to_string(level);
    const float x = GRID_LEFT + static_cast<float>(slot % COLUMNS) * COLUMN_PITCH;
    const float y = GRID_TOP + static_cast<float>(slot / COLUMNS) * ROW_PITCH;
    auto& button =
        AddButton(scene, name + "Button", &page, {x, y, BUTTON_SIZE, BUTTON_SIZE}, Art::LEVEL_BUTTON);
    button.SetInteractable(false);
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

    auto& lock = AddDecoration(scene, name + "Lock", &button.Object(), {60, 50, 88, 88}, Art::ICON_LOCK);
    lock.SetTint(Art::Palette::WithAlpha(ICON, 0.45f));
    lock.Object().Add<LockIcon>().button = button;

    auto& number = AddText(scene, name + "Number", &button.Object(), {0, 14, BUTTON_SIZE, 100}, "", 76);
    number.SetTextColor(ON_CARD);
    number.SetBold(true);
    number.Object().SetActive(false);
    levelButton.text = number;

    const float starsLeft = (BUTTON_SIZE - 2 * STAR_PITCH - STAR_SIZE) / 2;
    levelButton.starWell =
        Hidden(AddDecoration(scene, name + "StarWell", &button.Object(),
                             {16, STARS_TOP - 4, BUTTON_SIZE - 32, STAR_SIZE + 8}, Art::STAR_WELL));
    for (int i = 0; i < 3; ++i)
    {
        const engine::Rect rect{starsLeft + static_cast<float>(i) * STAR_PITCH, STARS_TOP, STAR_SIZE,
                                STAR_SIZE};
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

void AddPages(engine::Scene& scene, GameUI& ui, engine::GameObject& canvas, LevelSelect& pager)
{
    using TileTool::Data::PAGE_SIZE;
    for (int page = 0; page < TileTool::Data::PAGE_COUNT; ++page)
    {
        engine::GameObject& pageObject = scene.Create("Page" + std::to_string(page + 1), &canvas);
        pageObject.Add<LevelSelectMenu>().starAmmount = TileTool::Data::PAGE_STARS_REQUIRED[page];
        for (int slot = 0; slot < PAGE_SIZE; ++slot)
            AddLevelButton(scene, ui, pageObject, page * PAGE_SIZE + slot + 1, slot);
        pager.menus.emplace_back(&pageObject);
    }
}

void AddHeader(engine::Scene& scene, engine::GameObject& canvas)
{
    auto& title = AddText(scene, "TitleText", &canvas, {MARGIN, 70, 1080 - 2 * MARGIN, 110}, "", TITLE_SIZE);
    title.SetTextColor(ON_SKY);
    title.SetBold(true);
    title.Object().Add<LevelTextLoader>();
    auto& subtitle = AddLocalisedText(scene, "SubtitleText", &canvas, {MARGIN, 180, 1080 - 2 * MARGIN, 70},
                                      "select_subtitle", BODY_SIZE);
    subtitle.SetTextColor(ON_SKY);

    // Wide enough for the largest total on one line ("144 / 144").
    AddDecoration(scene, "StarCounterIcon", &canvas, {300, 276, 96, 96}, Art::STAR_FILLED);
    auto& counter = AddText(scene, "StarCounterText", &canvas, {412, 276, 560, 96}, "", 64);
    counter.SetTextColor(ON_SKY);
    counter.SetBold(true);
    counter.SetAlign(engine::TextAlign::Left);
    counter.Object().Add<StarCounterLoader>();
}

void AddFooter(engine::Scene& scene, GameUI& ui, engine::GameObject& canvas, LevelSelect& pager)
{
    const float row = 1920 - MARGIN - ROUND_SIZE;
    const float gap = (1080 - 2 * MARGIN - 4 * ROUND_SIZE) / 3;
    auto x = [&](int i) { return MARGIN + static_cast<float>(i) * (ROUND_SIZE + gap); };
    auto& previous = AddIconButton(scene, "PreviousButton", &canvas, {x(0), row, ROUND_SIZE, ROUND_SIZE},
                                   Art::ROUND_BUTTON, Art::ICON_PREVIOUS);
    previous.OnClick(Call(pager, &LevelSelect::Previous));
    auto& home = AddIconButton(scene, "HomeButton", &canvas, {x(1), row, ROUND_SIZE, ROUND_SIZE},
                               Art::ROUND_BUTTON, Art::ICON_HOME);
    home.OnClick(Call(ui, &GameUI::BackToMainMenuButtonClicked));
    CommonPanels::AddMusicButton(scene, ui, canvas, {x(2), row, ROUND_SIZE, ROUND_SIZE});
    auto& next = AddIconButton(scene, "NextButton", &canvas, {x(3), row, ROUND_SIZE, ROUND_SIZE},
                               Art::ROUND_BUTTON, Art::ICON_NEXT);
    next.OnClick(Call(pager, &LevelSelect::Next));
    pager.previous = previous;
    pager.next = next;
    // On the button's upper corner, so that it shows before the player taps.
    auto& lock =
        AddDecoration(scene, "NextPageLock", &next.Object(), {ROUND_SIZE - 70, -14, 84, 84}, Art::ICON_LOCK);
    lock.SetTint(ICON);
    lock.Object().SetActive(false);
    pager.nextLock = lock;

    auto& page =
        AddText(scene, "PageText", &canvas, {MARGIN, row - 130, 1080 - 2 * MARGIN, 80}, "", LABEL_SIZE);
    page.SetTextColor(ON_SKY);
    page.SetBold(true);
    auto& indicator = page.Object().Add<PageIndicator>();
    indicator.pager = pager;
    indicator.pageCount = TileTool::Data::PAGE_COUNT;
}

constexpr engine::Rect STARS_NEEDED_CARD{CARD_X, 600, CARD_WIDTH, 740};

void FillStarsNeededDialog(engine::Scene& scene, WindowHandler& dialog, LevelSelect& pager)
{
    const engine::Rect card = STARS_NEEDED_CARD;
    engine::GameObject& root = dialog.Object();
    auto& text = AddLocalisedText(scene, "StarsNeededText", &root, {card.x + 70, 760, card.width - 140, 260},
                                  "stars_needed_text", BODY_SIZE);
    text.SetTextColor(ON_CARD);
    auto& ok = AddLabelButton(scene, "StarsNeededOkButton", &root,
                              {WIDE_BUTTON_X, 1100, WIDE_BUTTON_WIDTH, BUTTON_HEIGHT}, Art::BUTTON, "ok");
    ok.OnClick(Call(dialog, &WindowHandler::Hide));
    root.Add<DefaultButton>().button = ok;
    pager.levelSelectDialog = dialog;
    pager.amountToken = scene.Create("AmountToken", &root).Add<engine::LocalisationToken>("amount");
    pager.collectedToken = scene.Create("CollectedToken", &root).Add<engine::LocalisationToken>("collected");
}

} // namespace

void Build(engine::Scene& scene)
{
    // The screen's content comes first so that the dialogs are drawn over it; the dialogs come
    // before the controller so that they have hidden themselves when it starts (see CommonPanels).
    engine::GameObject& canvas = AddScreenRoot(scene, nullptr);
    engine::GameObject& content = scene.Create("Content", &canvas);
    WindowHandler& starsNeeded =
        AddDialog(scene, "StarsNeededDialog", &canvas, STARS_NEEDED_CARD, "stars_needed_title");
    const CommonPanels::Dialogs dialogs = CommonPanels::AddDialogs(scene, canvas);

    GameUI& ui = scene.Create("GameUI").Add<GameUI>();
    LevelSelect& pager = scene.Create("LevelSelect").Add<LevelSelect>();

    AddDecoration(scene, "Background", &content,
                  {0, 0, engine::Canvas::PORTRAIT.x, engine::Canvas::PORTRAIT.y}, Art::MENU_BACKGROUND)
        .SetPreserveAspect(false);
    AddHeader(scene, content);
    AddPages(scene, ui, content, pager);
    AddFooter(scene, ui, content, pager);
    FillStarsNeededDialog(scene, starsNeeded, pager);
    CommonPanels::Wire(scene, ui, dialogs);
}

} // namespace LevelSelectScene
