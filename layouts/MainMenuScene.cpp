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
#include "engine/ui/CameraFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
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
// Far enough either way for the widest canvas to show walls at its ends.
constexpr int WALLS_LEFT = -14;
constexpr int WALLS_RIGHT = 22;
constexpr float STRIP_DEPTH = 1920 - STRIP_TOP;
constexpr float LANDSCAPE_STRIP_DEPTH = 300;
// In landscape the emblem stands left of the middle and the words and buttons right of it.
constexpr float LANDSCAPE_SIDE = 420;
// The tutorial and editor buttons stand side by side, narrower than a wide button, so that the
// menu keeps its free room above the strip; narrower still in landscape, where the strip is near.
constexpr float PAIRED_BUTTON_WIDTH = 470;
constexpr float PAIRED_BUTTON_APART = 250;
constexpr float LANDSCAPE_BUTTON_WIDTH = 430;
constexpr float LANDSCAPE_BUTTON_APART = 222;
constexpr int WALK_ROW = 1;
// Pieces stand at cell centres: 0.5 is the middle of cell 0, and the crate's 3.5 is the middle of
// cell 3. The figure therefore takes two free steps, to 2.5, before it stands next to the crate.
constexpr float FIGURE_START_X = 0.5f;
constexpr float CRATE_START_X = 3.5f;

// The mask given to both the figure and the crate. The walls and both pieces are put on
// BLOCKING_LAYER, so leaving that layer out would let them pass through one another.
engine::LayerMask Blocking()
{
    return engine::Layers::Mask({"Default", BoardLayout::BLOCKING_LAYER});
}

// Makes a new tile on each call, so AddStrip calls it once per picture and shares the result among
// the cells it lays.
engine::TileRef Tile(const char* name)
{
    return std::make_shared<engine::Tile>(name, Picture(name));
}

// A corridor of floor between two rows of wall, closed at both ends, along the bottom of the
// canvas; the walls run on beyond both ends for as wide a canvas as there is.
engine::Camera& AddStrip(engine::Scene& scene)
{
    engine::GameObject& camera = scene.Create("MenuCamera");
    auto& view = camera.Add<engine::Camera>();
    view.SetOrthographicSize(CAMERA_SIZE);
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
    for (int x = WALLS_LEFT; x <= WALLS_RIGHT; ++x)
    {
        walls.SetTile({x, WALK_ROW - 1}, wallTile);
        walls.SetTile({x, WALK_ROW + 1}, wallTile);
        const bool end = x <= STRIP_LEFT || x >= static_cast<int>(FIGURE_DESTINATION) + 2;
        if (end)
            walls.SetTile({x, WALK_ROW}, wallTile);
        else
            floor.SetTile({x, WALK_ROW}, floorTile);
    }
    return view;
}

// The strip's box along the bottom of the screen, the camera framed in it: the cells keep the
// height the portrait design gives them, a little less in landscape, where the sky needs room.
void FrameStrip(engine::Scene& scene, engine::GameObject& screen, engine::Camera& camera)
{
    auto& frame = scene.Create("MenuStrip", &screen).Add<engine::CameraFrame>();
    frame.camera = camera;
    frame.designArea = {0, STRIP_TOP, engine::Canvas::PORTRAIT.x, STRIP_DEPTH};
    Lay(frame, engine::Place::Band(engine::Anchor::Bottom, STRIP_DEPTH))
        .Landscape(engine::Place::Band(engine::Anchor::Bottom, LANDSCAPE_STRIP_DEPTH));
}

// Gives the crate and the figure the same footing: the blocking layer, a box collider, a sprite
// and a body, centred vertically in the walking row at y = 1.5. Callers pass x as a cell centre
// and add the behaviour themselves afterwards. Sorting orders rise from floor 0 and walls 10 to
// crate 20 and figure 30.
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
    // The same step time as the figure's, so that a pushed crate keeps pace with the one pushing
    // it.
    crate.moveTime = FIGURE_STEP_SECONDS;
    crate.blockingLayer = Blocking();
    // Relies on AddPiece having added the sprite already, since the result of Get is dereferenced
    // without a check.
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

// Styles the given text in place and hands back the same reference, so it can be wrapped around
// the call that creates the text.
engine::Text& Heading(engine::Text& text, engine::Color color, bool bold)
{
    text.SetTextColor(color);
    text.SetBold(bold);
    return text;
}

void AddFront(engine::Scene& scene, GameUI& ui, engine::GameObject& canvas, WindowHandler& options)
{
    using engine::Anchor;
    using engine::Place;
    auto& backdrop = AddDecoration(scene, "Background", &canvas, {}, Art::MENU_BACKGROUND);
    backdrop.SetPreserveAspect(false);
    Lay(backdrop, Place::Fill({0, 0, 0, STRIP_DEPTH}))
        .Landscape(Place::Fill({0, 0, 0, LANDSCAPE_STRIP_DEPTH}));
    Lay(AddDecoration(scene, "Logo", &canvas, {}, Art::LOGO), Place::At(Anchor::Top, {540, 540}, {0, 100}))
        .Landscape(Place::At(Anchor::Top, {540, 540}, {-LANDSCAPE_SIDE, 70}));
    auto& title =
        Heading(AddLocalisedText(scene, "TitleText", &canvas, {}, "game_title", TITLE_SIZE), ON_SKY, true);
    Lay(title, Place::At(Anchor::Top, {1080 - 2 * MARGIN, 120}, {0, 670}))
        .Landscape(Place::At(Anchor::Top, {880, 120}, {LANDSCAPE_SIDE, 100}));
    auto& hint = Heading(AddLocalisedText(scene, "PlayHintText", &canvas, {}, "menu_play_hint", LABEL_SIZE),
                         ON_SKY, false);
    Lay(hint, Place::At(Anchor::Top, {1080 - 2 * MARGIN, 90}, {0, 800}))
        .Landscape(Place::At(Anchor::Top, {880, 90}, {LANDSCAPE_SIDE, 226}));

    auto& tutorial = AddLabelButton(scene, "TutorialButton", &canvas,
                                    {0, 0, WIDE_BUTTON_WIDTH, BUTTON_HEIGHT}, Art::BUTTON, "menu_tutorial");
    tutorial.OnClick(Call(ui, &GameUI::TutorialButtonClicked));
    Lay(tutorial, Place::At(Anchor::Top, {PAIRED_BUTTON_WIDTH, BUTTON_HEIGHT}, {-PAIRED_BUTTON_APART, 980}))
        .Landscape(Place::At(Anchor::Top, {LANDSCAPE_BUTTON_WIDTH, BUTTON_HEIGHT},
                             {LANDSCAPE_SIDE - LANDSCAPE_BUTTON_APART, 356}));

    auto& editor = AddLabelButton(scene, "MakeLevelButton", &canvas, {0, 0, WIDE_BUTTON_WIDTH, BUTTON_HEIGHT},
                                  Art::BUTTON, "menu_make_level");
    editor.OnClick(Call(ui, &GameUI::EditorButtonClicked));
    Lay(editor, Place::At(Anchor::Top, {PAIRED_BUTTON_WIDTH, BUTTON_HEIGHT}, {PAIRED_BUTTON_APART, 980}))
        .Landscape(Place::At(Anchor::Top, {LANDSCAPE_BUTTON_WIDTH, BUTTON_HEIGHT},
                             {LANDSCAPE_SIDE + LANDSCAPE_BUTTON_APART, 356}));

    // The options, music and quit buttons in a row, 64 apart.
    auto& row = AddDecoration(scene, "MenuButtons", &canvas, {}, "");
    const engine::Vec2 rowSize{3 * ROUND_SIZE + 2 * 64, ROUND_SIZE};
    Lay(row, Place::At(Anchor::Top, rowSize, {0, 1220}), engine::Arrangement::Row(64))
        .Landscape(Place::At(Anchor::Top, rowSize, {LANDSCAPE_SIDE, 564}), engine::Arrangement::Row(64));
    const engine::Rect round{0, 0, ROUND_SIZE, ROUND_SIZE};
    auto& optionsButton =
        AddIconButton(scene, "OptionsButton", &row.Object(), round, Art::ROUND_BUTTON, Art::ICON_OPTIONS);
    optionsButton.OnClick(Call(options, &WindowHandler::Show));
    CommonPanels::AddMusicButton(scene, ui, row.Object(), round);
    auto& quit = AddIconButton(scene, "QuitButton", &row.Object(), round, Art::ROUND_BUTTON, Art::ICON_QUIT);
    quit.OnClick(Call(ui, &GameUI::QuitGame));

    // Only the iOS edition shows a store badge here; this edition drops it before the first frame.
    AddDecoration(scene, "AppStoreBadge", &canvas, {MARGIN, MARGIN, 128, 128}, Art::ICON_LEVELS)
        .Object()
        .Add<IOSHandler>();
}

// The landscape options card's right column, and the width of either column.
constexpr float OPTIONS_RIGHT_COLUMN = 820;
constexpr float OPTIONS_COLUMN_WIDTH = 700;

// A control scheme's picture at `at` on the card in portrait and `landscapeAt` in landscape, its
// caption under it.
engine::Button& AddControlOption(engine::Scene& scene, engine::GameObject& panel, const std::string& name,
                                 engine::Vec2 at, engine::Vec2 landscapeAt, const char* icon,
                                 const std::string& captionKey)
{
    using engine::Place;
    auto& button = scene.Create(name + "Button", &panel).Add<engine::Button>();
    Lay(button, Place::Fixed({at.x, at.y, 256, 256}))
        .Landscape(Place::Fixed({landscapeAt.x, landscapeAt.y, 256, 256}));
    AddDecoration(scene, name + "Icon", &button.Object(), {0, 0, 256, 256}, icon);
    auto& caption = AddLocalisedText(scene, name + "Label", &panel, {}, captionKey, CAPTION_SIZE);
    Lay(caption, Place::Fixed({at.x - 60, at.y + 266, 376, 64}))
        .Landscape(Place::Fixed({landscapeAt.x - 60, landscapeAt.y + 266, 376, 64}));
    caption.SetTextColor(ON_CARD);
    return button;
}

// A yes/no row of the options: the whole row is the button, its box on the left, its label beside.
// In portrait under the language, across the card; in landscape in its right column.
void AddOptionSwitch(engine::Scene& scene, engine::GameObject& panel, const std::string& name, float y,
                     float landscapeY, OptionSwitch::Choice choice, const std::string& captionKey)
{
    constexpr float ROW_X = 60;
    constexpr float ROW_WIDTH = CARD_WIDTH - 120;
    // 44 pixels a row on a phone 360 pixels across.
    constexpr float ROW_HEIGHT = 132;
    constexpr float BOX = 104;
    auto& button = scene.Create(name + "Button", &panel).Add<engine::Button>();
    Lay(button, engine::Place::Fixed({ROW_X, y, ROW_WIDTH, ROW_HEIGHT}))
        .Landscape(
            engine::Place::Fixed({OPTIONS_RIGHT_COLUMN, landscapeY, OPTIONS_COLUMN_WIDTH, ROW_HEIGHT}));
    auto& box = AddDecoration(scene, name + "Box", &button.Object(), {8, (ROW_HEIGHT - BOX) / 2, BOX, BOX},
                              Art::ICON_SWITCH_OFF);
    box.SetTint(ICON);
    auto& caption = AddLocalisedText(scene, name + "Label", &button.Object(), {}, captionKey, LABEL_SIZE);
    Lay(caption, engine::Place::Fill({BOX + 40, 0, 0, 0}));
    caption.SetTextColor(ON_CARD);
    caption.SetAlign(engine::TextAlign::Left);
    auto& option = button.Object().Add<OptionSwitch>();
    option.choice = choice;
    option.box = box;
    option.onPicture = Picture(Art::ICON_SWITCH_ON);
    option.offPicture = Picture(Art::ICON_SWITCH_OFF);
    button.OnClick(Call(option, &OptionSwitch::Toggle));
}

constexpr engine::Rect OPTIONS_CARD{CARD_X, 170, CARD_WIDTH, 1580};
// In landscape the controls on the left of a wider card, the language and the switches on its right.
constexpr engine::Vec2 LANDSCAPE_OPTIONS_CARD{1600, 1000};
constexpr engine::Rect TUTORIAL_CARD{CARD_X, 500, CARD_WIDTH, 920};

void FillOptionsPanel(engine::Scene& scene, WindowHandler& panel)
{
    const engine::Rect card = OPTIONS_CARD;
    engine::GameObject& root = panel.Object();
    engine::GameObject& face = CardOf(panel);

    auto label = [&](const std::string& name, float y, engine::Rect landscape, const std::string& key)
    {
        auto& text = Heading(AddLocalisedText(scene, name, &face, {}, key, LABEL_SIZE), ON_CARD, true);
        Lay(text, engine::Place::Fixed({60, y, card.width - 120, 64}))
            .Landscape(engine::Place::Fixed(landscape));
    };
    label("ControlsLabel", 190, {60, 150, OPTIONS_COLUMN_WIDTH, 64}, "options_controls");
    auto& chooser = scene.Create("ControlChooser", &root).Add<ControlChooser>();
    auto& pad =
        AddControlOption(scene, face, "PadOption", {132, 270}, {92, 240}, Art::CONTROL_PAD, "options_pad");
    auto& swipe = AddControlOption(scene, face, "SwipeOption", {532, 270}, {492, 240}, Art::CONTROL_SWIPE,
                                   "options_swipe");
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

    label("LanguageLabel", 640, {OPTIONS_RIGHT_COLUMN, 150, OPTIONS_COLUMN_WIDTH, 64}, "options_language");
    // Laid out before the list, so that the open list is drawn over them.
    AddOptionSwitch(scene, face, "EffectsOption", 880, 420, OptionSwitch::Choice::Effects, "options_effects");
    AddOptionSwitch(scene, face, "ReducedMotionOption", 1024, 564, OptionSwitch::Choice::ReducedMotion,
                    "options_reduced_motion");
    AddOptionSwitch(scene, face, "FullscreenOption", 1168, 708, OptionSwitch::Choice::Fullscreen,
                    "options_fullscreen");
    auto& done = AddLabelButton(scene, "OptionsDoneButton", &face, {0, 0, WIDE_BUTTON_WIDTH, BUTTON_HEIGHT},
                                Art::BUTTON, "done");
    const engine::Vec2 doneSize{WIDE_BUTTON_WIDTH, BUTTON_HEIGHT};
    Lay(done, engine::Place::Fixed({CARD_BUTTON_X, 1340, WIDE_BUTTON_WIDTH, BUTTON_HEIGHT}))
        .Landscape(engine::Place::At(engine::Anchor::BottomLeft, doneSize,
                                     {60 + (OPTIONS_COLUMN_WIDTH + 20 - WIDE_BUTTON_WIDTH) / 2, -48}));
    done.OnClick(Call(panel, &WindowHandler::Hide));
    root.Add<DefaultButton>().button = done;

    engine::GameObject& listObject = scene.Create("LanguageDropdown", &face);
    auto& list = listObject.Add<engine::Dropdown>();
    Lay(list, engine::Place::Fixed({110, 720, 700, 132}))
        .Landscape(engine::Place::Fixed({OPTIONS_RIGHT_COLUMN, 230, OPTIONS_COLUMN_WIDTH, 132}));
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
    engine::GameObject& root = dialog.Object();
    engine::GameObject& card = CardOf(dialog);
    Heading(AddLocalisedText(scene, "TutorialText", &card, {CARD_TEXT_X, 170, CARD_TEXT_WIDTH, 310},
                             "tutorial_question", BODY_SIZE),
            ON_CARD, false);
    auto& yes = AddLabelButton(scene, "TutorialYesButton", &card,
                               {CARD_BUTTON_X, 510, WIDE_BUTTON_WIDTH, BUTTON_HEIGHT}, Art::BUTTON, "yes");
    yes.OnClick(Call(ui, &GameUI::ConfirmYesButtonClicked));
    root.Add<DefaultButton>().button = yes;
    AddLabelButton(scene, "TutorialNoButton", &card, {CARD_BUTTON_X, 706, WIDE_BUTTON_WIDTH, BUTTON_HEIGHT},
                   Art::BUTTON, "no")
        .OnClick(Call(ui, &GameUI::ConfirmNoButtonClicked));
    ui.tutorialDialog = dialog;
}

} // namespace

void Build(engine::Scene& scene)
{
    KeptManagers::Build(scene);
    engine::Camera& camera = AddStrip(scene);
    AddWalkers(scene);

    // The front comes first so that the dialogs are drawn over it; the dialogs come before the
    // controller so that they have hidden themselves when it starts (see CommonPanels).
    engine::GameObject& canvas = AddScreenRoot(scene);
    FrameStrip(scene, canvas, camera);
    engine::GameObject& front = scene.Create("Front", &canvas);
    WindowHandler& options =
        AddDialog(scene, "OptionsPanel", &canvas, OPTIONS_CARD, LANDSCAPE_OPTIONS_CARD, "options_title");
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
