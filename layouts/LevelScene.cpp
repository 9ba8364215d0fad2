#include "layouts/LevelScene.h"

#include "art/ArtNames.h"
#include "art/Palette.h"
#include "engine/core/Scene.h"
#include "engine/input/SwipeDetector.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteDisplay.h"
#include "engine/text/LocalisationToken.h"
#include "engine/tiles/TileLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusRest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "layouts/BoardLayout.h"
#include "layouts/CommonPanels.h"
#include "layouts/FirstMeetingCard.h"
#include "layouts/PlayHud.h"
#include "layouts/SceneBuilding.h"
#include "layouts/ScreenStyle.h"
#include "level/BoardArea.h"
#include "level/LevelLoader.h"
#include "level/TileToolBuilder.h"
#include "rules/Player.h"
#include "screens/aids/DeadlockMarks.h"
#include "screens/aids/FirstMeetings.h"
#include "screens/aids/HintController.h"
#include "screens/aids/PushTrail.h"
#include "screens/aids/SolutionWatch.h"
#include "screens/board/BoardFloor.h"
#include "screens/board/PlayerLook.h"
#include "screens/controller/GameUI.h"
#include "screens/controls/BoardTaps.h"
#include "screens/controls/Clickable.h"
#include "screens/controls/ControlManager.h"
#include "screens/controls/LevelSteering.h"
#include "screens/controls/SwipeRoom.h"
#include "screens/feedback/CounterTick.h"
#include "screens/feedback/PlayMotion.h"
#include "screens/feedback/SoundCues.h"
#include "screens/panels/DefaultButton.h"
#include "screens/panels/PanelReveal.h"
#include "screens/panels/WindowHandler.h"

#include <algorithm>

namespace LevelScene
{

using namespace SceneBuilding;
using namespace ScreenStyle;
using namespace PlayHud;

namespace
{

// The component that builds the board, in whichever form of level: what the player aids read.
engine::Ref<engine::Component> BuilderOf(const BoardLayout::Board& board)
{
    if (board.builder)
        return engine::Ref<engine::Component>(board.builder);
    return engine::Ref<engine::Component>(board.levelLoader);
}

// The pad stays below the board area, so a level's camera never puts the board under it.
constexpr float PAD_SIZE = static_cast<float>(1920 - MARGIN - TileTool::Data::BoardArea::BOTTOM - 12) / 3;

void AddFloor(engine::Scene& scene, const BoardLayout::Board& board)
{
    engine::GameObject& floorObject = scene.Create("Floor");
    floorObject.Add<engine::TileLayer>().SetSortingOrder(FLOOR_SORTING_ORDER);
    auto& floor = floorObject.Add<BoardFloor>();
    floor.walls = *board.walls;
    floor.grids = {*board.ice, *board.arrows, *board.switches};
    floor.player = *board.player;
    floor.crateHolder = board.crateHolder;
    floor.holeHolder = board.holeHolder;
    floor.isBuilt = board.isBuilt;
    if (board.builder)
        floor.levelRows = [ref = engine::Ref<TileTool::Builder::TileToolBuilder>(*board.builder)]
        {
            std::vector<BoardFloor::RowSpan> rows;
            if (const auto* builder = ref.Get())
                for (std::size_t r = 0; r < builder->rowWidths.size(); ++r)
                {
                    const int y = builder->data.startPositionY - static_cast<int>(r);
                    const int x = builder->data.startPositionX;
                    rows.push_back({y, x, x + builder->rowWidths[r] - 1});
                }
            return rows;
        };
}

void AddBoardInput(engine::Scene& scene, const BoardLayout::Board& board, GameUI& ui)
{
    Player& player = *board.player;
    player.Object().Add<PlayerLook>();

    auto& swipes = scene.Create("SwipeInput").Add<engine::SwipeDetector>();
    swipes.OnSwipeUp(Call(player, &Player::SwipeUp));
    swipes.OnSwipeDown(Call(player, &Player::SwipeDown));
    swipes.OnSwipeLeft(Call(player, &Player::SwipeLeft));
    swipes.OnSwipeRight(Call(player, &Player::SwipeRight));

    auto& taps = scene.Create("TapInput").Add<BoardTaps>();
    taps.player = player;
    taps.swipes = swipes;

    // At rest the directions walk the player; Tab reaches the buttons around the board.
    auto& steering = scene.Create("ActionInput").Add<LevelSteering>();
    steering.Object().Add<engine::FocusRest>(engine::FocusRest::Kind::Board);
    steering.player = player;
    steering.undoButton = ui.backMovementButton;
    steering.redoButton = ui.redoButton;
    steering.hintButton = ui.hintButton;
    if (engine::GameObject* reload = scene.Find("ReloadButton"))
        steering.reloadButton = *reload->Get<engine::Button>();

    auto& clicks = scene.Create("CellReporter").Add<Clickable>();
    clicks.grid = *board.walls;
}

void AddHud(engine::Scene& scene, GameUI& ui, engine::GameObject& canvas)
{
    AddTopBar(scene, canvas);
    AddBarText(scene, "LevelTitleText", canvas, {TEXT_LEFT, 56, 540, 96}, "level_title", HEADING_SIZE, true);
    AddBarText(scene, "PushesText", canvas, {TEXT_LEFT, 152, 540, 72}, "pushes", BODY_SIZE, false)
        .Object()
        .Add<CounterTick>();
    ui.levelTitle = scene.Create("LevelToken", &canvas).Add<engine::LocalisationToken>("level");
    ui.pushesCounter = scene.Create("PushesToken", &canvas).Add<engine::LocalisationToken>("pushes");

    const float right = 1080 - 88;
    AddIconButton(scene, "LevelsButton", &canvas, {right - 2 * ROUND_SIZE - 20, 52, ROUND_SIZE, ROUND_SIZE},
                  Art::ROUND_BUTTON, Art::ICON_LEVELS)
        .OnClick(
            [ref = engine::Ref<GameUI>(ui)]
            {
                if (GameUI* controller = ref.Get())
                    controller->LevelSelectButtonClicked();
            });
    CommonPanels::AddMusicButton(scene, ui, canvas, {right - ROUND_SIZE, 52, ROUND_SIZE, ROUND_SIZE});

    // The limits show the level's numbers once it is built.
    ui.star3Text = AddLimit(scene, canvas, 3, TEXT_LEFT, "0");
    ui.star2Text = AddLimit(scene, canvas, 2, 430, "0");
    ui.star1Text = AddLimit(scene, canvas, 1, 750, "0");
    for (int stars = 1; stars <= 3; ++stars)
        for (int i = 1; i <= stars; ++i)
            if (engine::GameObject* star =
                    scene.Find("Limit" + std::to_string(stars) + "Star" + std::to_string(i)))
                ui.limitStars[stars - 1].emplace_back(*star->Get<engine::Image>());

    // The moves and the level's best between the board and the buttons below it.
    auto& moves =
        AddLocalisedText(scene, "MovesText", &canvas, {MARGIN, 1362, 476, 60}, "moves", CAPTION_SIZE);
    auto& best = AddLocalisedText(scene, "BestText", &canvas, {MARGIN, 1422, 476, 60}, "best", CAPTION_SIZE);
    for (engine::Text* text : {&moves, &best})
    {
        text->SetTextColor(ON_SKY);
        text->SetBold(true);
        text->SetAlign(engine::TextAlign::Left);
    }
    ui.movesCounter = scene.Create("MovesToken", &canvas).Add<engine::LocalisationToken>("moves");
    ui.bestCounter = scene.Create("BestToken", &canvas).Add<engine::LocalisationToken>("best");

    auto& undo = AddUndoButton(scene, canvas);
    undo.OnClick(Call(ui, &GameUI::BackMovementButtonClicked));
    ui.backMovementButton = undo;
    const engine::Rect undoRect = undo.CanvasRect();
    auto& redo = AddIconButton(scene, "RedoButton", &canvas,
                               {undoRect.x + ROUND_SIZE + 24, undoRect.y, ROUND_SIZE, ROUND_SIZE},
                               Art::ROUND_BUTTON, Art::ICON_REDO);
    redo.OnClick(Call(ui, &GameUI::RedoButtonClicked));
    redo.SetInteractable(false);
    ui.redoButton = redo;
    // Above undo, so that the buttons stay clear of the pad.
    auto& reload = AddReloadButton(scene, canvas);
    reload.SetRect({undoRect.x, undoRect.y - ROUND_SIZE - 24, ROUND_SIZE, ROUND_SIZE});
    reload.OnClick(Call(ui, &GameUI::ReloadButtonClicked));
    ui.hintButton =
        AddIconButton(scene, "HintButton", &canvas,
                      {undoRect.x + ROUND_SIZE + 24, undoRect.y - ROUND_SIZE - 24, ROUND_SIZE, ROUND_SIZE},
                      Art::ROUND_BUTTON, Art::ICON_HINT);
}

void AddPadButton(engine::Scene& scene, WindowHandler& pad, engine::Direction direction, Player& player,
                  void (Player::*hold)())
{
    engine::Button& button = PlayHud::AddPadButton(scene, pad, direction, PAD_SIZE);
    button.OnPress(Call(player, hold));
    button.OnRelease(Call(player, &Player::Stop));
}

// A cross of four buttons in the bottom-right corner; a held button holds that direction.
void AddPad(engine::Scene& scene, engine::GameObject& canvas, Player& player)
{
    WindowHandler& pad = AddPadPanel(scene, canvas, PAD_SIZE);
    pad.Object().Add<ControlManager>();
    AddPadButton(scene, pad, engine::Direction::Up, player, &Player::MoveUp);
    AddPadButton(scene, pad, engine::Direction::Left, player, &Player::MoveLeft);
    AddPadButton(scene, pad, engine::Direction::Right, player, &Player::MoveRight);
    AddPadButton(scene, pad, engine::Direction::Down, player, &Player::MoveDown);
}

// The hint button's controller and its marks over the board, hidden until a hint shows them; while
// a search runs, a small card over the moves and the best, just above the button, says so.
void AddHints(engine::Scene& scene, const BoardLayout::Board& board, GameUI& ui, engine::GameObject& hud)
{
    auto& hints = scene.Create("Hints").Add<HintController>();
    hints.builder = BuilderOf(board);
    auto mark = [&](const char* name, const char* picture)
    {
        auto& display = scene.Create(name).Add<engine::SpriteDisplay>(Picture(picture));
        display.SetTint(Art::Palette::HINT);
        // Over the crates and the player.
        display.SetSortingOrder(40);
        display.Object().SetActive(false);
        return engine::Ref<engine::SpriteDisplay>(display);
    };
    hints.crateMark = mark("HintRing", Art::HINT_RING);
    hints.wayMarks = {mark("HintWayUp", Art::HINT_WAY_UP), mark("HintWayDown", Art::HINT_WAY_DOWN),
                      mark("HintWayLeft", Art::HINT_WAY_LEFT), mark("HintWayRight", Art::HINT_WAY_RIGHT)};
    const engine::Rect signRect{MARGIN, 1362, 476, 120};
    auto& sign = AddDecoration(scene, "HintThinking", &hud, signRect, Art::PANEL);
    sign.SetPreserveAspect(false);
    auto& words = AddLocalisedText(scene, "HintThinkingText", &sign.Object(),
                                   {0, 0, signRect.width, signRect.height}, "hint_thinking", CAPTION_SIZE);
    words.SetTextColor(ON_CARD);
    words.SetBold(true);
    sign.Object().SetActive(false);
    hints.thinking = &sign.Object();
    if (engine::Button* button = ui.hintButton.Get())
    {
        // Without a solver behind it, or on a board it cannot read, the button is not offered.
        if (!HintProvider::Installed() || !BuilderOf(board))
            button->Object().SetActive(false);
        button->OnClick(Call(hints, &HintController::RequestHint));
    }
}

// The faint warning rings over crates that can no longer reach a switch of their colour.
void AddDeadlockMarks(engine::Scene& scene, const BoardLayout::Board& board)
{
    auto& marks = scene.Create("DeadlockMarks").Add<DeadlockMarks>();
    marks.builder = BuilderOf(board);
    marks.markPicture = Picture(Art::HINT_RING);
    marks.markTint = Art::Palette::WithAlpha(Art::Palette::WARNING, 0.7f);
}

// The push preview's trail, faint under the pieces, hidden until a push is foreseen.
void AddPushTrail(engine::Scene& scene, const BoardLayout::Board& board)
{
    engine::GameObject& root = scene.Create("PushTrail");
    auto& trail = root.Add<PushTrail>();
    trail.player = *board.player;
    auto mark = [&](const char* name, const char* picture, float size)
    {
        auto& display = scene.Create(name, &root).Add<engine::SpriteDisplay>(Picture(picture));
        display.SetTint(Art::Palette::WithAlpha(Art::Palette::WHITE, 0.6f));
        display.SetSize(size);
        // Over the floor and the holes, under the crates and the player.
        display.SetSortingOrder(15);
        display.Object().SetActive(false);
        return engine::Ref<engine::SpriteDisplay>(display);
    };
    trail.dotTemplate = mark("PushTrailDot", Art::PREVIEW_DOT, 0.26f);
    trail.restMark = mark("PushTrailRest", Art::PREVIEW_REST, 0.7f);
    trail.lockMark = mark("PushTrailLock", Art::PREVIEW_LOCK, 0.7f);
    trail.fallMark = mark("PushTrailFall", Art::PREVIEW_FALL, 0.7f);
}

// Watching the solution: the watch buttons (on a finished level's screen, in the pad's free top-left
// corner, and on the success panel), and the panel that takes the play controls' place while the
// solution plays. The panel covers the whole canvas, so no touch or key steers the player meanwhile.
void AddSolutionWatch(engine::Scene& scene, const BoardLayout::Board& board, WindowHandler& panel,
                      engine::GameObject& hud, WindowHandler& succeed)
{
    auto& watch = scene.Create("SolutionWatch").Add<SolutionWatch>();
    watch.builder = BuilderOf(board);
    auto& button =
        AddIconButton(scene, "WatchButton", &hud, {543, 1383, 130, 130}, Art::ROUND_BUTTON, Art::ICON_NEXT);
    button.OnClick(Call(watch, &SolutionWatch::WatchButtonClicked));
    watch.watchButton = button;
    auto& again = AddIconButton(scene, "SucceedWatchButton", &succeed.Object(),
                                {128, 1130, ROUND_SIZE, ROUND_SIZE}, Art::ROUND_BUTTON, Art::ICON_NEXT);
    again.OnClick(Call(watch, &SolutionWatch::WatchButtonClicked));
    watch.succeedWatchButton = again;
    for (const char* name : {"ReloadButton", "HintButton", "UndoButton", "RedoButton", "HelpButton",
                             "PadPanel", "MovesText", "BestText"})
        if (engine::GameObject* control = scene.Find(name))
            watch.playControls.emplace_back(control);

    engine::GameObject& root = panel.Object();
    auto& card =
        AddDecoration(scene, "WatchCaptionCard", &root, {MARGIN, 1362, 1080 - 2 * MARGIN, 120}, Art::PANEL);
    card.SetPreserveAspect(false);
    auto& caption = AddLocalisedText(scene, "WatchCaption", &card.Object(), {0, 0, 1080 - 2 * MARGIN, 120},
                                     "watch_caption", BODY_SIZE);
    caption.SetTextColor(ON_CARD);
    caption.SetBold(true);
    watch.caption = caption;
    auto& pause = AddLabelButton(scene, "WatchPauseButton", &root, {MARGIN, 1510, 480, 160}, Art::BUTTON,
                                 "watch_pause");
    pause.OnClick(Call(watch, &SolutionWatch::PauseButtonClicked));
    watch.pauseButton = pause;
    if (engine::GameObject* label = scene.Find("WatchPauseButtonLabel"))
        watch.pauseLabel = *label->Get<engine::Text>();
    auto& step =
        AddLabelButton(scene, "WatchStepButton", &root, {552, 1510, 480, 160}, Art::BUTTON, "watch_step");
    step.OnClick(Call(watch, &SolutionWatch::StepButtonClicked));
    watch.stepButton = step;
    auto& speed = AddLabelButton(scene, "WatchSpeedButton", &root, {MARGIN, 1700, 300, 160}, Art::BUTTON,
                                 "watch_pause");
    speed.OnClick(Call(watch, &SolutionWatch::SpeedButtonClicked));
    if (engine::GameObject* label = scene.Find("WatchSpeedButtonLabel"))
        watch.speedLabel = *label->Get<engine::Text>();
    AddLabelButton(scene, "WatchPlayButton", &root, {372, 1700, 660, 160}, Art::BUTTON, "watch_exit")
        .OnClick(Call(watch, &SolutionWatch::PlayButtonClicked));
    watch.panel = panel;
}

// Without the pad (swipes), the buttons below the board gather into one row along the bottom,
// a little smaller, with restart at the far end away from undo; the moves and the best share the
// line above it, and the board may take the room down to that line. While a solution is watched,
// its controls take the pad's room again.
void AddSwipeRoom(engine::Scene& scene, const BoardLayout::Board& board, WindowHandler& watchPanel)
{
    using Area = TileTool::Data::BoardArea;
    auto& room = scene.Create("SwipeRoom").Add<SwipeRoom>();
    constexpr float SIZE = 150;
    // An icon on a button of SIZE, as AddIconButton lays it out.
    constexpr float ICON = SIZE * 0.64f;
    constexpr engine::Rect ICON_RECT{(SIZE - ICON) / 2, (SIZE - ICON) / 2 - 6, ICON, ICON};
    constexpr int COUNT = 6;
    const float row = 1920 - MARGIN - SIZE;
    const float pitch = SIZE + (1080 - 2 * MARGIN - COUNT * SIZE) / (COUNT - 1);
    const float line = row - 24 - 60;
    const char* const buttons[COUNT] = {"UndoButton", "RedoButton",  "HintButton",
                                        "HelpButton", "WatchButton", "ReloadButton"};
    std::vector<std::pair<std::string, engine::Rect>> places;
    for (int i = 0; i < COUNT; ++i)
    {
        places.emplace_back(buttons[i],
                            engine::Rect{MARGIN + static_cast<float>(i) * pitch, row, SIZE, SIZE});
        places.emplace_back(std::string(buttons[i]) + "Icon", ICON_RECT);
    }
    places.emplace_back("MovesText", engine::Rect{MARGIN, line, 476, 60});
    places.emplace_back("BestText", engine::Rect{556, line, 476, 60});
    // Its card keeps its size: over the moves line, just clear of the row.
    places.emplace_back("HintThinking", engine::Rect{MARGIN, row - 120, 476, 120});
    for (const auto& [name, rect] : places)
        if (engine::GameObject* object = scene.Find(name))
            if (auto* widget = object->Get<engine::Widget>())
                room.places.push_back({*widget, rect});
    room.padRoomPanel = watchPanel;
    room.camera = *board.camera->Get<engine::Camera>();
    room.swipeArea = {static_cast<float>(Area::LEFT), static_cast<float>(Area::TOP),
                      static_cast<float>(Area::RIGHT - Area::LEFT),
                      line - 12 - static_cast<float>(Area::TOP)};
    if (board.builder)
        room.boardExtent = [ref = engine::Ref<TileTool::Builder::TileToolBuilder>(*board.builder),
                            isBuilt = board.isBuilt]() -> std::optional<SwipeRoom::Extent>
        {
            const auto* builder = ref.Get();
            if (!builder || !isBuilt || !isBuilt() || builder->rowWidths.empty())
                return std::nullopt;
            const int widest = *std::max_element(builder->rowWidths.begin(), builder->rowWidths.end());
            const float left = static_cast<float>(builder->data.startPositionX);
            const float top = static_cast<float>(builder->data.startPositionY + 1);
            return SwipeRoom::Extent{left, top - static_cast<float>(builder->rowWidths.size()),
                                     left + static_cast<float>(widest), top};
        };
    else if (board.walls)
        // The two-file form gives no board size: the walls, which enclose the board, tell it.
        room.boardExtent = [ref = engine::Ref<engine::TileLayer>(*board.walls),
                            isBuilt = board.isBuilt]() -> std::optional<SwipeRoom::Extent>
        {
            const engine::TileLayer* walls = ref.Get();
            if (!walls || !isBuilt || !isBuilt())
                return std::nullopt;
            const auto bounds = walls->Grid().Bounds();
            if (!bounds)
                return std::nullopt;
            const auto [low, high] = *bounds;
            return SwipeRoom::Extent{static_cast<float>(low.x), static_cast<float>(low.y),
                                     static_cast<float>(high.x + 1), static_cast<float>(high.y + 1)};
        };
}

constexpr engine::Rect SUCCEED_CARD{CARD_X, 440, CARD_WIDTH, 940};
constexpr engine::Rect CONGRATULATIONS_CARD{CARD_X, 520, CARD_WIDTH, 820};

void WireSucceedPanel(engine::Scene& scene, GameUI& ui, WindowHandler& panel)
{
    engine::GameObject& root = panel.Object();
    AddSucceedStars(scene, root, ui.stars);
    auto& pushes =
        AddLocalisedText(scene, "SucceedPushesText", &root, {160, 828, 380, 64}, "pushes", BODY_SIZE);
    pushes.SetTextColor(ON_CARD);
    auto& newBest = AddLocalisedText(scene, "NewBestText", &root, {540, 828, 380, 64}, "new_best", BODY_SIZE);
    newBest.SetTextColor(Art::Palette::WARNING);
    newBest.SetBold(true);
    ui.newBestText = newBest;
    auto& next =
        AddLabelButton(scene, "NextButton", &root, {WIDE_BUTTON_X, 900, WIDE_BUTTON_WIDTH, BUTTON_HEIGHT},
                       Art::BUTTON, "next_level");
    next.OnClick(Call(ui, &GameUI::NextLevelButtonClicked));
    root.Add<DefaultButton>().button = next;
    const float row = 1130;
    // Four round buttons in the row: the watch button (see AddSolutionWatch) comes first.
    AddRestartButton(scene, "SucceedReloadButton", root, {344, row, ROUND_SIZE, ROUND_SIZE})
        .OnClick(Call(ui, &GameUI::ReloadButtonClicked));
    AddIconButton(scene, "SucceedLevelsButton", &root, {560, row, ROUND_SIZE, ROUND_SIZE}, Art::ROUND_BUTTON,
                  Art::ICON_LEVELS)
        .OnClick(
            [ref = engine::Ref<GameUI>(ui)]
            {
                if (GameUI* controller = ref.Get())
                    controller->LevelSelectButtonClicked();
            });
    AddIconButton(scene, "SucceedHomeButton", &root, {776, row, ROUND_SIZE, ROUND_SIZE}, Art::ROUND_BUTTON,
                  Art::ICON_HOME)
        .OnClick(Call(ui, &GameUI::BackToMainMenuButtonClicked));
    ui.succeedPanel = panel;
}

void WireCongratulationsPanel(engine::Scene& scene, GameUI& ui, WindowHandler& panel)
{
    const engine::Rect card = CONGRATULATIONS_CARD;
    engine::GameObject& root = panel.Object();
    auto& text =
        AddLocalisedText(scene, "CongratulationsText", &root, {card.x + 70, 680, card.width - 140, 260},
                         "congratulations_text", BODY_SIZE);
    text.SetTextColor(ON_CARD);
    const float row = 1040;
    auto& levels = AddIconButton(scene, "CongratulationsLevelsButton", &root,
                                 {332, row, ROUND_SIZE, ROUND_SIZE}, Art::ROUND_BUTTON, Art::ICON_LEVELS);
    root.Add<DefaultButton>().button = levels;
    levels.OnClick(
        [ref = engine::Ref<GameUI>(ui)]
        {
            if (GameUI* controller = ref.Get())
                controller->LevelSelectButtonClicked();
        });
    AddIconButton(scene, "CongratulationsHomeButton", &root, {572, row, ROUND_SIZE, ROUND_SIZE},
                  Art::ROUND_BUTTON, Art::ICON_HOME)
        .OnClick(Call(ui, &GameUI::BackToMainMenuButtonClicked));
    ui.congratulationsPanel = panel;
}

} // namespace

void Build(engine::Scene& scene)
{
    AddScreen(scene, BoardLayout::Build(scene));
}

void BuildTwoFile(engine::Scene& scene, int level)
{
    AddScreen(scene, BoardLayout::BuildTwoFile(scene, level));
}

void AddScreen(engine::Scene& scene, const BoardLayout::Board& board)
{
    AddFloor(scene, board);

    // The HUD comes first so that the panels are drawn over it; the panels come before the
    // controller so that they have hidden themselves when it starts (see CommonPanels).
    engine::GameObject& canvas = AddScreenRoot(scene, board.camera->Get<engine::Camera>());
    engine::GameObject& hud = scene.Create("Hud", &canvas);
    // Over the HUD, under every dialog.
    WindowHandler& watchPanel = AddPanel(scene, "WatchPanel", &canvas,
                                         {0, 0, engine::Canvas::PORTRAIT.x, engine::Canvas::PORTRAIT.y});
    watchPanel.Object().Get<engine::Image>()->SetPointerTarget(true);
    // With none of its buttons focused, the keys play the watch.
    watchPanel.Object().Add<engine::FocusRest>(engine::FocusRest::Kind::Board);
    WindowHandler& succeed = AddDialog(scene, "SucceedPanel", &canvas, SUCCEED_CARD, "success_title");
    WindowHandler& congratulations =
        AddDialog(scene, "CongratulationsPanel", &canvas, CONGRATULATIONS_CARD, "congratulations_title");
    const PlayHud::RestartDialog restart = PlayHud::AddRestartDialog(scene, canvas);
    const CommonPanels::Dialogs dialogs = CommonPanels::AddDialogs(scene, canvas);
    FirstMeetings& meetings = FirstMeetingCard::AddCard(scene, canvas, board);

    GameUI& ui = scene.Create("GameUI").Add<GameUI>();
    scene.Create("SoundCues").Add<SoundCues>();
    scene.Create("PlayMotion").Add<PlayMotion>();
    succeed.Object().Add<PanelReveal>();
    AddHud(scene, ui, hud);
    FirstMeetingCard::AddHelpButton(scene, hud, meetings);
    AddPad(scene, hud, *board.player);
    AddBoardInput(scene, board, ui);
    AddHints(scene, board, ui, hud);
    AddDeadlockMarks(scene, board);
    AddPushTrail(scene, board);
    WireSucceedPanel(scene, ui, succeed);
    AddSolutionWatch(scene, board, watchPanel, hud, succeed);
    AddSwipeRoom(scene, board, watchPanel);
    WireCongratulationsPanel(scene, ui, congratulations);
    restart.yes->OnClick(Call(ui, &GameUI::RestartConfirmedButtonClicked));
    ui.restartDialog = *restart.dialog;
    CommonPanels::Wire(scene, ui, dialogs);
}

} // namespace LevelScene
