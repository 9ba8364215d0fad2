#include "layouts/MainMenuScene.h"

#include "art/ArtNames.h"
#include "engine/app/Runtime.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/GridCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteDisplay.h"
#include "engine/text/Localisation.h"
#include "engine/tiles/TileLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "layouts/BoardLayout.h"
#include "layouts/CommonPanels.h"
#include "layouts/GameLanguages.h"
#include "layouts/KeptManagers.h"
#include "layouts/SceneBuilding.h"
#include "layouts/ScreenStyle.h"
#include "rules/Crate.h"
#include "rules/Player.h"
#include "rules/Wall.h"
#include "screens/board/PlayerLook.h"
#include "screens/controller/GameUI.h"
#include "screens/menus/ControlChooser.h"
#include "screens/menus/IOSHandler.h"
#include "screens/menus/LanguageChooser.h"
#include "screens/menus/OptionSwitch.h"
#include "screens/menus/PlayerInMainMenu.h"
#include "screens/menus/StartGame.h"
#include "screens/panels/DefaultButton.h"
#include "screens/panels/WindowHandler.h"

namespace MainMenuScene
{

using namespace SceneBuilding;
using namespace ScreenStyle;

namespace
{

// The figure takes one second a cell, the pace of every move made without a time of its own.
constexpr float FIGURE_STEP_SECONDS = 1.0f;
constexpr int STRIP_LEFT = -1;
constexpr int STRIP_RIGHT = 9;
constexpr int WALK_ROW = 1;
constexpr float FIGURE_START_X = 0.5f;
constexpr float CRATE_START_X = 3.5f;

engine::LayerMask Blocking()
{
    return engine::Layers::Mask({"Default", BoardLayout::BLOCKING_LAYER});
}

engine::TileRef Tile(const char* name)
{
    return std::make_shared<engine::Tile>(name, Picture(name));
}

// A corridor of floor between two rows of wall, closed at both ends, at the bottom of the canvas.
void AddStrip(engine::Scene& scene)
{
    engine::GameObject& camera = scene.Create("MenuCamera");
    camera.Add<engine::Camera>().SetOrthographicSize(CAMERA_SIZE);
    const float cellsAcross = engine::Canvas::PORTRAIT.x / (engine::Canvas::PORTRAIT.y / (2 * CAMERA_SIZE));
    camera.SetPosition({cellsAcross / 2, CAMERA_SIZE, -10});

    engine::GameObject& strip = scene.Create("MenuBoard");
    auto& floor = scene.Create("MenuFloor", &strip).Add<engine::TileLayer>();
    floor.SetSortingOrder(0);
    engine::GameObject& wallObject = scene.Create("MenuWalls", &strip);
    wallObject.SetLayerByName(BoardLayout::BLOCKING_LAYER);
    auto& walls = wallObject.Add<engine::TileLayer>();
    walls.SetSortingOrder(10);
    wallObject.Add<engine::GridCollider>();
    wallObject.Add<Wall>();

    const engine::TileRef floorTile = Tile(Art::FLOOR);
    const engine::TileRef wallTile = Tile(Art::WALL);
    for (int x = STRIP_LEFT; x <= STRIP_RIGHT; ++x)
    {
        walls.SetTile({x, WALK_ROW - 1}, wallTile);
        walls.SetTile({x, WALK_ROW + 1}, wallTile);
        const bool end = x == STRIP_LEFT || x >= static_cast<int>(FIGURE_DESTINATION) + 2;
        if (end)
            walls.SetTile({x, WALK_ROW}, wallTile);
        else
            floor.SetTile({x, WALK_ROW}, floorTile);
    }
}

engine::GameObject& AddPiece(engine::Scene& scene, const char* name, const char* tag, const char* picture,
                             int sortingOrder, float x)
{
    engine::GameObject& piece = scene.Create(name);
    piece.SetTag(tag);
    piece.SetLayerByName(BoardLayout::BLOCKING_LAYER);
    piece.Add<engine::BoxCollider>();
    piece.Add<engine::SpriteDisplay>(Picture(picture)).SetSortingOrder(sortingOrder);
    piece.Add<engine::Body>();
    piece.SetPosition({x, WALK_ROW + 0.5f, 0});
    return piece;
}

void AddWalkers(engine::Scene& scene)
{
    engine::GameObject& crateObject =
        AddPiece(scene, "MenuCrate", "Crate", Art::CRATE_RED, 20, CRATE_START_X);
    auto& crate = crateObject.Add<Crate>();
    crate.id = Art::RED + 1;
    crate.moveTime = FIGURE_STEP_SECONDS;
    crate.blockingLayer = Blocking();
    crate.spriteObject = *crateObject.Get<engine::SpriteDisplay>();

    engine::GameObject& figure =
        AddPiece(scene, "MenuPlayer", "Player", Art::PLAYER_RIGHT_IDLE, 30, FIGURE_START_X);
    figure.Add<engine::Animator>();
    auto& player = figure.Add<Player>();
    player.moveTime = FIGURE_STEP_SECONDS;
    player.blockingLayer = Blocking();
    // After the player, so that in each fixed step the player has lowered its flags before the
    // walk starts the next step.
    figure.Add<PlayerInMainMenu>().horizontalDestination = FIGURE_DESTINATION;
    figure.Add<PlayerLook>();
}

engine::Text& Heading(engine::Text& text, engine::Color color, bool bold)
{
    text.SetTextColor(color);
    text.SetBold(bold);
    return text;
}

void AddFront(engine::Scene& scene, GameUI& ui, engine::GameObject& canvas, WindowHandler& options)
{
    auto& backdrop = AddDecoration(scene, "Background", &canvas,
                                   {0, 0, engine::Canvas::PORTRAIT.x, STRIP_TOP}, Art::MENU_BACKGROUND);
    backdrop.SetPreserveAspect(false);
    AddDecoration(scene, "Logo", &canvas, {270, 100, 540, 540}, Art::LOGO);
    Heading(AddLocalisedText(scene, "TitleText", &canvas, {MARGIN, 670, 1080 - 2 * MARGIN, 120}, "game_title",
                             TITLE_SIZE),
            ON_SKY, true);
    Heading(AddLocalisedText(scene, "PlayHintText", &canvas, {MARGIN, 800, 1080 - 2 * MARGIN, 90},
                             "menu_play_hint", LABEL_SIZE),
            ON_SKY, false);

    auto& tutorial =
        AddLabelButton(scene, "TutorialButton", &canvas,
                       {WIDE_BUTTON_X, 980, WIDE_BUTTON_WIDTH, BUTTON_HEIGHT}, Art::BUTTON, "menu_tutorial");
    tutorial.OnClick(Call(ui, &GameUI::TutorialButtonClicked));

    const float row = 1220;
    auto& optionsButton = AddIconButton(scene, "OptionsButton", &canvas, {212, row, ROUND_SIZE, ROUND_SIZE},
                                        Art::ROUND_BUTTON, Art::ICON_OPTIONS);
    optionsButton.OnClick(Call(options, &WindowHandler::Show));
    CommonPanels::AddMusicButton(scene, ui, canvas, {452, row, ROUND_SIZE, ROUND_SIZE});
    auto& quit = AddIconButton(scene, "QuitButton", &canvas, {692, row, ROUND_SIZE, ROUND_SIZE},
                               Art::ROUND_BUTTON, Art::ICON_QUIT);
    quit.OnClick(Call(ui, &GameUI::QuitGame));

    // Only the iOS edition shows a store badge here; this edition drops it before the first frame.
    AddDecoration(scene, "AppStoreBadge", &canvas, {MARGIN, MARGIN, 128, 128}, Art::ICON_LEVELS)
        .Object()
        .Add<IOSHandler>();
}

engine::Button& AddControlOption(engine::Scene& scene, engine::GameObject& panel, const std::string& name,
                                 float x, float y, const char* icon, const std::string& captionKey)
{
    auto& button = scene.Create(name + "Button", &panel).Add<engine::Button>();
    button.SetRect({x, y, 256, 256});
    AddDecoration(scene, name + "Icon", &button.Object(), {0, 0, 256, 256}, icon);
    auto& caption =
        AddLocalisedText(scene, name + "Label", &panel, {x - 60, y + 266, 376, 64}, captionKey, CAPTION_SIZE);
    caption.SetTextColor(ON_CARD);
    return button;
}

// A yes/no row of the options: the whole row is the button, its box on the left, its label beside.
void AddOptionSwitch(engine::Scene& scene, engine::GameObject& panel, const std::string& name, float y,
                     OptionSwitch::Choice choice, const std::string& captionKey)
{
    constexpr float ROW_X = CARD_X + 60;
    constexpr float ROW_WIDTH = CARD_WIDTH - 120;
    constexpr float ROW_HEIGHT = 120;
    constexpr float BOX = 104;
    auto& button = scene.Create(name + "Button", &panel).Add<engine::Button>();
    button.SetRect({ROW_X, y, ROW_WIDTH, ROW_HEIGHT});
    auto& box = AddDecoration(scene, name + "Box", &button.Object(), {8, (ROW_HEIGHT - BOX) / 2, BOX, BOX},
                              Art::ICON_SWITCH_OFF);
    box.SetTint(ICON);
    auto& caption = AddLocalisedText(scene, name + "Label", &button.Object(),
                                     {BOX + 40, 0, ROW_WIDTH - BOX - 40, ROW_HEIGHT}, captionKey, LABEL_SIZE);
    caption.SetTextColor(ON_CARD);
    caption.SetAlign(engine::TextAlign::Left);
    auto& option = button.Object().Add<OptionSwitch>();
    option.choice = choice;
    option.box = box;
    option.onPicture = Picture(Art::ICON_SWITCH_ON);
    option.offPicture = Picture(Art::ICON_SWITCH_OFF);
    button.OnClick(Call(option, &OptionSwitch::Toggle));
}

constexpr engine::Rect OPTIONS_CARD{CARD_X, 230, CARD_WIDTH, 1460};
constexpr engine::Rect TUTORIAL_CARD{CARD_X, 500, CARD_WIDTH, 920};

void FillOptionsPanel(engine::Scene& scene, WindowHandler& panel)
{
    const engine::Rect card = OPTIONS_CARD;
    engine::GameObject& root = panel.Object();

    auto label = [&](const std::string& name, float y, const std::string& key)
    {
        Heading(AddLocalisedText(scene, name, &root, {card.x + 60, y, card.width - 120, 64}, key, LABEL_SIZE),
                ON_CARD, true);
    };
    label("ControlsLabel", 420, "options_controls");
    auto& chooser = scene.Create("ControlChooser", &root).Add<ControlChooser>();
    auto& pad = AddControlOption(scene, root, "PadOption", 212, 500, Art::CONTROL_PAD, "options_pad");
    auto& swipe = AddControlOption(scene, root, "SwipeOption", 612, 500, Art::CONTROL_SWIPE, "options_swipe");
    chooser.onscreenControl = *pad.Object().Children().front()->Get<engine::Image>();
    chooser.swipeControl = *swipe.Object().Children().front()->Get<engine::Image>();
    auto mark = [&](engine::Button& option, const std::string& name) -> engine::Image&
    {
        auto& tick = AddDecoration(scene, name, &option.Object(), {236, -28, 64, 64}, Art::ICON_SWITCH_ON);
        tick.SetTint(ICON);
        return tick;
    };
    chooser.onscreenMark = mark(pad, "PadOptionMark");
    chooser.swipeMark = mark(swipe, "SwipeOptionMark");
    pad.OnClick(Call(chooser, &ControlChooser::ChangeToOnscreen));
    swipe.OnClick(Call(chooser, &ControlChooser::ChangeToSwipe));

    label("LanguageLabel", 870, "options_language");
    // Laid out before the list, so that the open list is drawn over them.
    AddOptionSwitch(scene, root, "EffectsOption", 1110, OptionSwitch::Choice::Effects, "options_effects");
    AddOptionSwitch(scene, root, "ReducedMotionOption", 1250, OptionSwitch::Choice::ReducedMotion,
                    "options_reduced_motion");
    auto& done = AddLabelButton(scene, "OptionsDoneButton", &root,
                                {WIDE_BUTTON_X, 1450, WIDE_BUTTON_WIDTH, BUTTON_HEIGHT}, Art::BUTTON, "done");
    done.OnClick(Call(panel, &WindowHandler::Hide));
    root.Add<DefaultButton>().button = done;

    engine::GameObject& listObject = scene.Create("LanguageDropdown", &root);
    auto& list = listObject.Add<engine::Dropdown>();
    list.SetRect({190, 950, 700, 110});
    std::vector<std::string> entries;
    const engine::Localisation& text = engine::Runtime::Current().Texts();
    for (const std::string& language : GameLanguages::Names())
    {
        const std::string native = text.NativeName(language);
        entries.push_back(native.empty() ? language : native);
    }
    list.SetOptions(entries);
    auto& chooserOfLanguage = listObject.Add<LanguageChooser>();
    list.OnValueChanged(Call(chooserOfLanguage, &LanguageChooser::ChangeLanguage));
}

void WireTutorialDialog(engine::Scene& scene, GameUI& ui, WindowHandler& dialog)
{
    const engine::Rect card = TUTORIAL_CARD;
    engine::GameObject& root = dialog.Object();
    Heading(AddLocalisedText(scene, "TutorialText", &root, {card.x + 70, 670, card.width - 140, 310},
                             "tutorial_question", BODY_SIZE),
            ON_CARD, false);
    auto& yes = AddLabelButton(scene, "TutorialYesButton", &root,
                               {WIDE_BUTTON_X, 1010, WIDE_BUTTON_WIDTH, BUTTON_HEIGHT}, Art::BUTTON, "yes");
    yes.OnClick(Call(ui, &GameUI::ConfirmYesButtonClicked));
    root.Add<DefaultButton>().button = yes;
    AddLabelButton(scene, "TutorialNoButton", &root, {WIDE_BUTTON_X, 1206, WIDE_BUTTON_WIDTH, BUTTON_HEIGHT},
                   Art::BUTTON, "no")
        .OnClick(Call(ui, &GameUI::ConfirmNoButtonClicked));
    ui.tutorialDialog = dialog;
}

} // namespace

void Build(engine::Scene& scene)
{
    KeptManagers::Build(scene);
    AddStrip(scene);
    AddWalkers(scene);

    // The front comes first so that the dialogs are drawn over it; the dialogs come before the
    // controller so that they have hidden themselves when it starts (see CommonPanels).
    engine::GameObject& canvas = AddScreenRoot(scene, scene.Find("MenuCamera")->Get<engine::Camera>());
    engine::GameObject& front = scene.Create("Front", &canvas);
    WindowHandler& options = AddDialog(scene, "OptionsPanel", &canvas, OPTIONS_CARD, "options_title");
    WindowHandler& tutorial = AddDialog(scene, "TutorialDialog", &canvas, TUTORIAL_CARD, "tutorial_title");
    const CommonPanels::Dialogs dialogs = CommonPanels::AddDialogs(scene, canvas);

    GameUI& ui = scene.Create("GameUI").Add<GameUI>();
    StartGame& start = scene.Create("StartGame").Add<StartGame>();
    start.options = options;

    AddFront(scene, ui, front, options);
    FillOptionsPanel(scene, options);
    WireTutorialDialog(scene, ui, tutorial);
    CommonPanels::Wire(scene, ui, dialogs);
}

} // namespace MainMenuScene
