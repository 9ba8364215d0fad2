#include "layouts/TutorialScene.h"

#include "art/ArtNames.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/input/SwipeDetector.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/GridCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteDisplay.h"
#include "engine/text/LocalisationToken.h"
#include "engine/tiles/TileLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CameraFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusRest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetGroup.h"
#include "layouts/BoardLayout.h"
#include "layouts/LevelScene.h"
#include "layouts/PlayHud.h"
#include "layouts/SceneBuilding.h"
#include "layouts/ScreenStyle.h"
#include "rules/Wall.h"
#include "screens/board/PlayerLook.h"
#include "screens/feedback/PieceMotion.h"
#include "screens/feedback/PlayMotion.h"
#include "screens/feedback/SoundCues.h"
#include "screens/panels/DefaultButton.h"
#include "screens/panels/PanelReveal.h"
#include "screens/panels/WindowHandler.h"
#include "tutorial/ButtonShine.h"
#include "tutorial/ControlChooserTutorial.h"
#include "tutorial/ControlManagerTutorial.h"
#include "tutorial/CrateTutorial.h"
#include "tutorial/PlayerTutorial.h"
#include "tutorial/TutorialSteering.h"
#include "tutorial/TutorialUI.h"
#include "tutorial/WindowHandlerTutorial.h"

#include <array>
#include <functional>

namespace TutorialScene
{

using namespace SceneBuilding;
using namespace ScreenStyle;
using namespace PlayHud;
using Tutorial::ControlChooserTutorial;
using Tutorial::CrateTutorial;
using Tutorial::PlayerTutorial;

namespace
{

// Canvas pixels per cell. The board's three rows reach 150 pixels either way from BOARD_CENTRE_Y,
// from 375 to 675, which leaves 15 pixels above WINDOW_CARD. Larger cells would slide under the
// cards.
constexpr float CELL_PIXELS = 100;
// Canvas height of the middle of the corridor: below the score bar, above the windows' cards.
constexpr float BOARD_CENTRE_Y = 525;
constexpr float BAR_BUTTON = 150;
// The pad keeps the size it has on the level screen.
constexpr float PAD_SIZE = 169;
constexpr float SCHEME_BUTTON = 150;

// The corridor with its walls on the portrait design: ten cells across, three high.
constexpr engine::Rect BOARD_AREA{(1080 - BOARD_WIDTH * CELL_PIXELS) / 2, BOARD_CENTRE_Y - 1.5f * CELL_PIXELS,
                                  BOARD_WIDTH* CELL_PIXELS, 3 * CELL_PIXELS};
// The windows' cards sit below the board, so that what a window speaks of stays in view.
constexpr engine::Rect WINDOW_CARD{CARD_X, 690, CARD_WIDTH, 680};
// In landscape the board and the windows share the column between the side columns: the shift of
// that column's middle from the screen's, and where the windows may start below the board.
constexpr float WINDOW_SHIFT = (LANDSCAPE_BOARD.left - LANDSCAPE_BOARD.right) / 2;
constexpr float LANDSCAPE_WINDOW_TOP = EDGE + 3 * CELL_PIXELS + EDGE;
// Over the pad in landscape, as on the level screen.
constexpr float ABOVE_PAD = RIGHT_EDGE + SIDE_PAD + 24;
constexpr engine::Rect SUCCEED_CARD{CARD_X, 420, CARD_WIDTH, 1000};
// Behind a tutorial window the screen dims only a little: the board still reads.
constexpr engine::Color WINDOW_DIM{0.05f, 0.08f, 0.12f, 0.4f};

// Cells are one unit wide and addressed by their lower corner, so cell (3, 2) has its centre at
// (3.5, 2.5).
engine::Vec3 CellCentre(int x, int y)
{
    return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 0};
}

// The player and the crate share this mask. The walls and both pieces are put on BLOCKING_LAYER,
// so a new obstacle must be on that layer or on "Default" to be included.
engine::LayerMask Blocking()
{
    return engine::Layers::Mask({"Default", BoardLayout::BLOCKING_LAYER});
}

engine::TileRef Tile(const char* name)
{
    return std::make_shared<engine::Tile>(name, Picture(name));
}

struct Board
{
    PlayerTutorial* player = nullptr;
    CrateTutorial* crate = nullptr;
    engine::Camera* camera = nullptr;
};

engine::Camera& AddCamera(engine::Scene& scene)
{
    engine::GameObject& camera = scene.Create("Main Camera");
    auto& view = camera.Add<engine::Camera>();
    view.SetOrthographicSize(engine::Canvas::PORTRAIT.y / (2 * CELL_PIXELS));
    const float boardMiddle = static_cast<float>(CORRIDOR_ROW) + 0.5f;
    camera.SetPosition({static_cast<float>(BOARD_WIDTH) / 2,
                        boardMiddle - (engine::Canvas::PORTRAIT.y / 2 - BOARD_CENTRE_Y) / CELL_PIXELS, -10});
    return view;
}

// The corridor's box: below the top bar in portrait, at the top of the board's column in
// landscape, the camera framed in it.
void FrameBoard(engine::Scene& scene, engine::GameObject& canvas, engine::Camera& camera)
{
    auto& frame = scene.Create("TutorialBoard", &canvas).Add<engine::CameraFrame>();
    frame.camera = camera;
    const engine::Rect area = BOARD_AREA;
    frame.designArea = area;
    const engine::Vec2 size{area.width, area.height};
    Lay(frame, engine::Place::At(engine::Anchor::Top, size, {0, area.y}))
        .Landscape(engine::Place::At(engine::Anchor::Top, size, {WINDOW_SHIFT, EDGE})
                       .Fitted({LANDSCAPE_BOARD.left, EDGE, LANDSCAPE_BOARD.right, 0}));
}

// A corridor one cell high, walled all round, with the crate's switch near its far end.
void AddGrids(engine::Scene& scene)
{
    engine::GameObject& gridRoot = scene.Create("Grid");
    auto& floor = scene.Create("Floor", &gridRoot).Add<engine::TileLayer>();
    floor.SetSortingOrder(LevelScene::FLOOR_SORTING_ORDER);
    engine::GameObject& wallObject = scene.Create("Walls", &gridRoot);
    // Without this layer the walls would fall outside the mask that Blocking builds for the player
    // and the crate.
    wallObject.SetLayerByName(BoardLayout::BLOCKING_LAYER);
    auto& walls = wallObject.Add<engine::TileLayer>();
    walls.SetSortingOrder(10);
    wallObject.Add<engine::GridCollider>();
    wallObject.Add<Wall>();
    auto& switches = scene.Create("Switches", &gridRoot).Add<engine::TileLayer>();
    switches.SetSortingOrder(3);

    // One tile object is made per picture and shared by all the cells that show it.
    const engine::TileRef floorTile = Tile(Art::FLOOR);
    const engine::TileRef wallTile = Tile(Art::WALL);
    for (int x = 0; x < BOARD_WIDTH; ++x)
        for (int y = CORRIDOR_ROW - 1; y <= CORRIDOR_ROW + 1; ++y)
        {
            // Floor is the corridor row without its two end cells; the rest of the three rows is
            // wall. A board 9 wide would have floor at x 1 to 7. Each cell goes into just one of
            // the two layers.
            const bool inside = y == CORRIDOR_ROW && x > 0 && x < BOARD_WIDTH - 1;
            (inside ? floor : walls).SetTile({x, y}, inside ? floorTile : wallTile);
        }
    // The crate's goal in AddBoard is computed from the same SWITCH_X and CORRIDOR_ROW, so the
    // picture and the rule stay on one cell.
    switches.SetTile({SWITCH_X, CORRIDOR_ROW}, Tile(Art::SWITCH_RED));
}

engine::GameObject& AddPiece(engine::Scene& scene, const char* name, const char* tag, const char* picture,
                             int sortingOrder, engine::Vec3 position)
{
    // Sets up what the crate and the player have in common. The caller adds the piece's own rule
    // component afterwards, when the collider, body, motion and position are already in place.
    engine::GameObject& piece = scene.Create(name);
    piece.SetTag(tag);
    piece.SetLayerByName(BoardLayout::BLOCKING_LAYER);
    piece.Add<engine::BoxCollider>();
    piece.Add<engine::SpriteDisplay>(Picture(picture)).SetSortingOrder(sortingOrder);
    piece.Add<engine::Body>();
    piece.Add<PieceMotion>();
    piece.SetPosition(position);
    return piece;
}

Board AddBoard(engine::Scene& scene)
{
    engine::Camera& camera = AddCamera(scene);
    AddGrids(scene);
    Board board;
    engine::GameObject& crateObject = AddPiece(scene, "TutorialCrate", "Crate", Art::CRATE_RED, 20,
                                               CellCentre(CRATE_START_X, CORRIDOR_ROW));
    board.crate = &crateObject.Add<CrateTutorial>();
    board.crate->blockingLayer = Blocking();
    board.crate->successfulSprite = Picture(Art::CRATE_RED_LOCKED);
    board.crate->switchPositions = {CellCentre(SWITCH_X, CORRIDOR_ROW).XY()};

    engine::GameObject& figure = AddPiece(scene, "TutorialPlayer", "Player", Art::PLAYER_RIGHT_IDLE, 30,
                                          CellCentre(PLAYER_START_X, CORRIDOR_ROW));
    figure.Add<engine::Animator>();
    board.player = &figure.Add<PlayerTutorial>();
    board.player->blockingLayer = Blocking();
    // Only the walking look reads it: every tutorial step takes one second.
    board.player->moveTime = PlayerTutorial::STEP_SECONDS;
    figure.Add<PlayerLook>();
    board.crate->player = *board.player;
    board.camera = &camera;
    return board;
}

// A button that can shine: its animator carries the "Shine" flag that the controller sets.
engine::Animator& Shining(engine::Button& button)
{
    // The returned animator is what callers hand to the controller to start or stop the shine, so
    // it must stay on the button's own object.
    auto& anim = button.Object().Add<engine::Animator>();
    button.Object().Add<Tutorial::ButtonShine>();
    return anim;
}

template <class T> engine::Ref<T> RefTo(T& component)
{
    // Deduces the component type, which keeps the lambda captures short. Get on the result has to
    // be checked at each use.
    return engine::Ref<T>(component);
}

// A round button at the top bar's right end in portrait, its right edge `fromRight` in from the
// design's; in landscape in a row low in the left column, `column` from its left.
engine::Button& AddBarButton(engine::Scene& scene, engine::GameObject& canvas, const std::string& name,
                             const char* icon, float fromRight, int column)
{
    auto& button =
        AddIconButton(scene, name, &canvas, {0, 0, BAR_BUTTON, BAR_BUTTON}, Art::ROUND_BUTTON, icon);
    const engine::Vec2 size{BAR_BUTTON, BAR_BUTTON};
    Lay(button, OnBar(1080 - fromRight - BAR_BUTTON, 60, size))
        .Landscape(engine::Place::At(engine::Anchor::BottomLeft, size,
                                     {MARGIN + static_cast<float>(column) * (BAR_BUTTON + 16), -MARGIN}));
    return button;
}

void AddTopBar(engine::Scene& scene, TutorialUI& ui, engine::GameObject& canvas)
{
    engine::Image& bar = PlayHud::AddTopBar(scene, canvas);
    // A little smaller than a level's title, so that the longest language's word fits beside the
    // three buttons.
    AddBarText(scene, "TutorialTitleText", bar, {TEXT_LEFT, 32, 410, 96}, 32, 0.85f, "tutorial_title",
               HEADING_SIZE - 8, true);
    AddBarText(scene, "PushesText", bar, {TEXT_LEFT, 128, 420, 72}, 136, 0.85f, "pushes", BODY_SIZE, false);
    auto& pushes = scene.Create("PushesToken", &canvas).Add<engine::LocalisationToken>("pushes");
    pushes.SetValue(0);
    ui.pushesCounter = pushes;

    ui.moveCountFor3Stars = PUSHES_FOR_3_STARS;
    ui.moveCountFor2Stars = PUSHES_FOR_2_STARS;
    ui.moveCountFor1Star = PUSHES_FOR_1_STAR;
    AddLimit(scene, bar, 3, TEXT_LEFT, std::to_string(PUSHES_FOR_3_STARS));
    AddLimit(scene, bar, 2, 406, std::to_string(PUSHES_FOR_2_STARS));
    AddLimit(scene, bar, 1, 726, std::to_string(PUSHES_FOR_1_STAR));

    AddBarButton(scene, canvas, "HomeButton", Art::ICON_HOME, 80 + 2 * BAR_BUTTON + 32, 0)
        .OnClick(Call(ui, &TutorialUI::BackToMainMenuButtonClicked));
    AddBarButton(scene, canvas, "LevelsButton", Art::ICON_LEVELS, 80 + BAR_BUTTON + 16, 1)
        .OnClick(Call(ui, &TutorialUI::LevelSelectButtonClicked));
    auto& music = AddBarButton(scene, canvas, "MusicButton", Art::ICON_MUSIC_ON, 80, 2);
    music.OnClick(Call(ui, &TutorialUI::MuteMusic));
    ui.musicImage = *music.Object().Children().front()->Get<engine::Image>();
    ui.musicOn = Picture(Art::ICON_MUSIC_ON);
    ui.musicOff = Picture(Art::ICON_MUSIC_OFF);
}

// Passes the undo and reload buttons on to the keyboard input, and the undo button's animator on
// to the window script.
struct Bottom
{
    engine::Button* undo = nullptr;
    engine::Button* reload = nullptr;
    engine::Animator* undoShine = nullptr;
};

Bottom AddBottomButtons(engine::Scene& scene, TutorialUI& ui, engine::GameObject& canvas)
{
    Bottom bottom;
    auto& undo = AddUndoButton(scene, canvas);
    // Usable once the script reaches undo.
    undo.SetInteractable(false);
    engine::Animator& shine = Shining(undo);
    undo.OnClick(
        [ui = RefTo(ui), anim = RefTo(shine)]
        {
            TutorialUI* controller = ui.Get();
            if (!controller)
                return;
            if (controller->IsClickEnabled())
                if (engine::Animator* flags = anim.Get())
                    controller->StopAnimButton(*flags);
            controller->BackMovementButtonClicked();
        });
    ui.backMovementButton = undo;
    // In landscape over the pad, as on the level screen.
    undo.Object().Get<engine::Layout>()->Landscape(SideButton(ROUND_SIZE, 0, 0, ABOVE_PAD));
    auto& reload = AddReloadButton(scene, canvas);
    reload.OnClick(Call(ui, &TutorialUI::ReloadButtonClicked));
    reload.Object().Get<engine::Layout>()->Landscape(SideButton(ROUND_SIZE, 2, 0, ABOVE_PAD));
    bottom.undo = &undo;
    bottom.reload = &reload;
    bottom.undoShine = &shine;
    return bottom;
}

// Only the right button's animator is kept, because that is the one windows 0 and 1 switch on and
// off.
struct Pad
{
    WindowHandler* panel = nullptr;
    engine::Animator* rightShine = nullptr;
};

engine::Animator& AddPadButton(engine::Scene& scene, WindowHandler& pad, TutorialUI& ui,
                               engine::Direction direction, PlayerTutorial& player,
                               void (PlayerTutorial::*hold)())
{
    engine::Button& button = PlayHud::AddPadButton(scene, pad, direction, PAD_SIZE);
    engine::Animator& shine = Shining(button);
    // Holding a direction takes a pair of handlers: the press calls the given move method and the
    // release calls Stop. Without the release handler nothing here would tell the player that the
    // finger has lifted.
    button.OnPress(Call(player, hold));
    button.OnPress(
        [ui = RefTo(ui), anim = RefTo(shine)]
        {
            if (TutorialUI* controller = ui.Get())
                if (engine::Animator* flags = anim.Get())
                    controller->StopAnimButton(*flags);
        });
    button.OnRelease(Call(player, &PlayerTutorial::Stop));
    return shine;
}

// A cross of four buttons in the bottom-right corner, as on the level screen.
Pad AddPad(engine::Scene& scene, TutorialUI& ui, engine::GameObject& canvas, PlayerTutorial& player)
{
    WindowHandler& panel = AddPadPanel(scene, canvas, PAD_SIZE);
    panel.Object().Add<Tutorial::ControlManagerTutorial>();
    AddPadButton(scene, panel, ui, engine::Direction::Up, player, &PlayerTutorial::MoveUp);
    AddPadButton(scene, panel, ui, engine::Direction::Left, player, &PlayerTutorial::MoveLeft);
    engine::Animator& rightShine =
        AddPadButton(scene, panel, ui, engine::Direction::Right, player, &PlayerTutorial::MoveRight);
    AddPadButton(scene, panel, ui, engine::Direction::Down, player, &PlayerTutorial::MoveDown);
    // The script's shine is meant for the right button; the animators of the other three are not
    // passed on.
    return {&panel, &rightShine};
}

engine::Button& AddSchemeButton(engine::Scene& scene, engine::GameObject& card, const std::string& name,
                                float x, const char* icon, const std::string& captionKey)
{
    auto& button = scene.Create(name + "Button", &card).Add<engine::Button>();
    button.SetRect({x, 30, SCHEME_BUTTON, SCHEME_BUTTON});
    AddDecoration(scene, name + "Icon", &button.Object(), {0, 0, SCHEME_BUTTON, SCHEME_BUTTON}, icon);
    auto& caption = AddLocalisedText(scene, name + "Label", &card, {x - 40, 30 + SCHEME_BUTTON + 4, 230, 60},
                                     captionKey, CAPTION_SIZE - 4);
    caption.SetTextColor(ON_CARD);
    return button;
}

// The two scheme pictures on a light card, as in the options, so that the chosen scheme's black
// reads: above the undo and reload buttons in portrait, under the top card in landscape. A tap
// chooses that scheme for this visit and shows or hides the pad to match.
ControlChooserTutorial& AddSchemeChooser(engine::Scene& scene, engine::GameObject& canvas, WindowHandler& pad)
{
    auto& card = AddDecoration(scene, "SchemeCard", &canvas, {}, Art::PANEL);
    card.SetPreserveAspect(false);
    const engine::Vec2 size{2 * SCHEME_BUTTON + 130, 300};
    Lay(card, engine::Place::At(engine::Anchor::BottomLeft, size, {MARGIN - 14, -264}))
        .Landscape(engine::Place::At(engine::Anchor::TopLeft, size, {EDGE, EDGE + SIDE_CARD.y + 24}));
    auto& chooser = scene.Create("ControlChooser", &canvas).Add<ControlChooserTutorial>();
    auto& onscreen = AddSchemeButton(scene, card.Object(), "PadScheme", 40, Art::CONTROL_PAD, "options_pad");
    auto& swipe = AddSchemeButton(scene, card.Object(), "SwipeScheme", 40 + SCHEME_BUTTON + 50,
                                  Art::CONTROL_SWIPE, "options_swipe");
    chooser.onscreenControl = *onscreen.Object().Children().front()->Get<engine::Image>();
    chooser.swipeControl = *swipe.Object().Children().front()->Get<engine::Image>();
    onscreen.OnClick(Call(chooser, &ControlChooserTutorial::ChangeToOnscreen));
    onscreen.OnClick(Call(pad, &WindowHandler::Show));
    swipe.OnClick(Call(chooser, &ControlChooserTutorial::ChangeToSwipe));
    swipe.OnClick(Call(pad, &WindowHandler::Hide));
    return chooser;
}

// A tutorial window: the lightly dimmed canvas (which keeps touches from the screen below), a
// card with a title, a text and one button ("TutorialWindowN", "...Title", "...Text", "...Button").
WindowHandlerTutorial& AddWindow(engine::Scene& scene, engine::GameObject& canvas, int index,
                                 const std::string& buttonKey, engine::Button*& button)
{
    const std::string name = "TutorialWindow" + std::to_string(index);
    const std::string keys = "tutorial_window" + std::to_string(index);
    const engine::Rect card = WINDOW_CARD;
    engine::GameObject& root = scene.Create(name, &canvas);
    auto& dim = root.Add<engine::Image>(Picture(Art::MENU_BACKGROUND));
    Lay(dim, engine::Place::Fill());
    dim.SetPreserveAspect(false);
    dim.SetTint(WINDOW_DIM);
    root.Add<engine::WidgetGroup>();
    auto& window = root.Add<WindowHandlerTutorial>();
    window.defaultVisible = index == 0;

    auto& face = AddImage(scene, name + "Card", &root, {}, Art::PANEL);
    face.SetPreserveAspect(false);
    const engine::Vec2 size{card.width, card.height};
    const engine::Insets margin = engine::Insets::All(CARD_MARGIN);
    // Below the board in portrait; in landscape in the board's column, under the board.
    Lay(face, engine::Place::At(engine::Anchor::Top, size, {0, card.y}).Fitted(margin))
        .Landscape(engine::Place::At(engine::Anchor::Bottom, size, {WINDOW_SHIFT, -EDGE})
                       .Fitted({LANDSCAPE_BOARD.left, LANDSCAPE_WINDOW_TOP, LANDSCAPE_BOARD.right, EDGE}));
    auto& title = AddLocalisedText(scene, name + "Title", &face.Object(), {60, 56, card.width - 120, 90},
                                   keys + "_title", HEADING_SIZE);
    title.SetTextColor(ON_CARD);
    title.SetBold(true);
    auto& text = AddLocalisedText(scene, name + "Text", &face.Object(),
                                  {CARD_TEXT_X, 150, CARD_TEXT_WIDTH, 290}, keys + "_text", CAPTION_SIZE);
    text.SetTextColor(ON_CARD);
    button =
        &AddLabelButton(scene, name + "Button", &face.Object(),
                        {CARD_BUTTON_X, card.height - BUTTON_HEIGHT - 50, WIDE_BUTTON_WIDTH, BUTTON_HEIGHT},
                        Art::BUTTON, buttonKey);
    root.Add<DefaultButton>().button = *button;
    return window;
}

void AddSucceedPanel(engine::Scene& scene, TutorialUI& ui, engine::GameObject& canvas)
{
    WindowHandler& panel = AddDialog(scene, "SucceedPanel", &canvas, SUCCEED_CARD, "tutorial_done_title");
    engine::GameObject& root = panel.Object();
    engine::GameObject& card = CardOf(panel);
    AddSucceedStars(scene, card, 180, ui.stars);
    auto& text = AddLocalisedText(scene, "SucceedText", &card, {CARD_TEXT_X, 416, CARD_TEXT_WIDTH, 120},
                                  "tutorial_done_text", CAPTION_SIZE);
    text.SetTextColor(ON_CARD);
    auto& play =
        AddLabelButton(scene, "SucceedPlayButton", &card,
                       {CARD_BUTTON_X, 550, WIDE_BUTTON_WIDTH, BUTTON_HEIGHT}, Art::BUTTON, "tutorial_play");
    play.OnClick(Call(ui, &TutorialUI::LevelSelectButtonClicked));
    root.Add<DefaultButton>().button = play;
    const float row = 756;
    AddIconButton(scene, "SucceedReloadButton", &card, {252, row, ROUND_SIZE, ROUND_SIZE}, Art::ROUND_BUTTON,
                  Art::ICON_RELOAD)
        .OnClick(Call(ui, &TutorialUI::ReloadButtonClicked));
    AddIconButton(scene, "SucceedHomeButton", &card, {492, row, ROUND_SIZE, ROUND_SIZE}, Art::ROUND_BUTTON,
                  Art::ICON_HOME)
        .OnClick(Call(ui, &TutorialUI::BackToMainMenuButtonClicked));
    panel.Object().Add<PanelReveal>();
    ui.succeedPanel = panel;
}

// Over the windows and the success panel, as on a level.
void AddRestartDialog(engine::Scene& scene, TutorialUI& ui, engine::GameObject& canvas)
{
    const PlayHud::RestartDialog restart = PlayHud::AddRestartDialog(scene, canvas);
    restart.yes->OnClick(Call(ui, &TutorialUI::RestartConfirmedButtonClicked));
    ui.restartDialog = *restart.dialog;
}

// Build fills this by position, so the order of the fields matters. The two animators share a
// type, and swapping them would still compile but make the wrong button shine. WireWindows
// dereferences all six pointers without a check.
struct Wiring
{
    TutorialUI* ui = nullptr;
    PlayerTutorial* player = nullptr;
    ControlChooserTutorial* chooser = nullptr;
    WindowHandler* pad = nullptr;
    engine::Animator* padShine = nullptr;
    engine::Animator* undoShine = nullptr;
};

// The script's own part: what each window's button does. Windows 1, 3, 6 and 7 are shown by the
// player and the crate at the moments they stand for; the buttons show the windows in between
// and unlock the player when it is the player's turn.
void WireWindows(engine::Scene& scene, engine::GameObject& canvas, const Wiring& with)
{
    const std::array<const char*, WINDOW_COUNT> buttonKeys = {
        "ok", "next", "ok", "next", "next", "tutorial_use_swipes", "ok", "ok"};
    std::array<engine::Button*, WINDOW_COUNT> buttons{};
    for (int i = 0; i < WINDOW_COUNT; ++i)
        with.ui->tutorialWindows.emplace_back(AddWindow(
            scene, canvas, i, buttonKeys[static_cast<std::size_t>(i)], buttons[static_cast<std::size_t>(i)]));

    const auto ui = RefTo(*with.ui);
    const auto player = RefTo(*with.player);
    const auto chooser = RefTo(*with.chooser);
    const auto pad = RefTo(*with.pad);
    const auto padShine = RefTo(*with.padShine);
    const auto undoShine = RefTo(*with.undoShine);
    auto on = [&](int index, std::function<void(TutorialUI&, PlayerTutorial&)> step)
    {
        engine::Ref<WindowHandlerTutorial> window = with.ui->tutorialWindows[static_cast<std::size_t>(index)];
        buttons[static_cast<std::size_t>(index)]->OnClick(
            [ui, player, window, step]
            {
                TutorialUI* controller = ui.Get();
                PlayerTutorial* walker = player.Get();
                if (WindowHandlerTutorial* shown = window.Get())
                    shown->Hide();
                if (controller && walker)
                    step(*controller, *walker);
            });
    };
    auto unlock = [](TutorialUI&, PlayerTutorial& walker) { walker.SetIsMoveable(true); };

    // Walking: the pad's right button shines until it is first pressed.
    on(TutorialUI::WALK_WINDOW,
       [padShine](TutorialUI& controller, PlayerTutorial& walker)
       {
           walker.SetIsMoveable(true);
           if (engine::Animator* flags = padShine.Get())
               controller.HandleAnimButton(*flags);
       });
    // A player who walked with the keys never pressed the pad: its shine ends with the lesson.
    on(TutorialUI::WALKED_WINDOW,
       [padShine](TutorialUI& controller, PlayerTutorial&)
       {
           if (engine::Animator* flags = padShine.Get())
               controller.StopAnimButton(*flags);
           controller.ShowTutorial(TutorialUI::PUSH_WINDOW);
       });
    // Pushing.
    on(TutorialUI::PUSH_WINDOW, unlock);
    on(TutorialUI::PUSHED_WINDOW,
       [](TutorialUI& controller, PlayerTutorial&) { controller.ShowTutorial(TutorialUI::GOAL_WINDOW); });
    // The goal, then swiping: the next movement that ends shows the undo window.
    on(TutorialUI::GOAL_WINDOW,
       [](TutorialUI& controller, PlayerTutorial&) { controller.ShowTutorial(TutorialUI::SWIPE_WINDOW); });
    on(TutorialUI::SWIPE_WINDOW,
       [chooser, pad](TutorialUI&, PlayerTutorial& walker)
       {
           if (ControlChooserTutorial* schemes = chooser.Get())
               schemes->ChangeToSwipe();
           if (WindowHandler* buttons = pad.Get())
               buttons->Hide();
           walker.SetFirstSwipe(true);
           walker.SetIsMoveable(true);
       });
    // Undo: the player stays locked until an undo has reached it; the undo button shines.
    on(TutorialUI::UNDO_WINDOW,
       [undoShine](TutorialUI& controller, PlayerTutorial&)
       {
           controller.SetIsClickEnabled(true);
           if (engine::Animator* flags = undoShine.Get())
               controller.AnimButton(*flags);
       });
    // Finishing.
    on(TutorialUI::UNDONE_WINDOW, unlock);
}

void AddBoardInput(engine::Scene& scene, PlayerTutorial& player, const Bottom& bottom)
{
    auto& swipes = scene.Create("SwipeInput").Add<engine::SwipeDetector>();
    swipes.OnSwipeUp(Call(player, &PlayerTutorial::SwipeUp));
    swipes.OnSwipeDown(Call(player, &PlayerTutorial::SwipeDown));
    swipes.OnSwipeLeft(Call(player, &PlayerTutorial::SwipeLeft));
    swipes.OnSwipeRight(Call(player, &PlayerTutorial::SwipeRight));

    auto& steering = scene.Create("ActionInput").Add<Tutorial::TutorialSteering>();
    steering.Object().Add<engine::FocusRest>(engine::FocusRest::Kind::Board);
    steering.player = player;
    steering.undoButton = *bottom.undo;
    steering.reloadButton = *bottom.reload;
}

} // namespace

void Build(engine::Scene& scene)
{
    Board board = AddBoard(scene);

    // The HUD comes first so that the windows and the success panel are drawn over it.
    engine::GameObject& canvas = AddScreenRoot(scene);
    engine::GameObject& hud = scene.Create("Hud", &canvas);
    TutorialUI& ui = scene.Create("TutorialUI").Add<TutorialUI>();
    scene.Create("SoundCues").Add<SoundCues>();
    scene.Create("PlayMotion").Add<PlayMotion>();
    FrameBoard(scene, hud, *board.camera);
    AddTopBar(scene, ui, hud);
    const Bottom bottom = AddBottomButtons(scene, ui, hud);
    const Pad pad = AddPad(scene, ui, hud, *board.player);
    ControlChooserTutorial& chooser = AddSchemeChooser(scene, hud, *pad.panel);
    WireWindows(scene, canvas, {&ui, board.player, &chooser, pad.panel, pad.rightShine, bottom.undoShine});
    AddSucceedPanel(scene, ui, canvas);
    AddRestartDialog(scene, ui, canvas);
    AddBoardInput(scene, *board.player, bottom);
}

} // namespace TutorialScene
