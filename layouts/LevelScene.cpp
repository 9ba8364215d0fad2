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
#include "engine/ui/Layout.h"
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
#include "screens/board/BoardFrame.h"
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

// The success card's row of round buttons, from the card's top.
constexpr float SUCCEED_ROW = 690;

// The component that builds the board, in whichever form of level: what the player aids read.
engine::Ref<engine::Component> BuilderOf(const BoardLayout::Board& board)
{
    if (board.builder)
        return engine::Ref<engine::Component>(board.builder);
    return engine::Ref<engine::Component>(board.levelLoader);
}

// The pad stays below the board area, so a level's camera never puts the board under it.
constexpr float PAD_SIZE = static_cast<float>(1920 - MARGIN - TileTool::Data::BoardArea::BOTTOM - 12) / 3;
// The board's box in portrait with the pad: the board area level cameras frame their boards in.
constexpr engine::Insets PORTRAIT_BOARD{24, 372, 24, 1920 - 1352};
// With swipes the one row of buttons along the bottom, 150 a button, and the line of the moves
// and the best above it; the board's room reaches down to that line.
constexpr float SWIPE_BUTTON = 150;
constexpr float SWIPE_LINE = 1920 - MARGIN - SWIPE_BUTTON - 24 - 60;
constexpr engine::Insets SWIPE_BOARD{24, 372, 24, 1920 - SWIPE_LINE + 12};
// The bottom of the landscape play buttons' lower row: above the pad, or, with swipes, where the
// pad would be.
constexpr float ABOVE_PAD = PlayHud::RIGHT_EDGE + PlayHud::SIDE_PAD + 24;
// The watch button in the pad's free top-left corner, smaller than the other round buttons.
constexpr float WATCH_SIZE = 132;
using FirstMeetingCard::HELP_SIZE;

// The board's walls, ice, arrows, switches and player must all be set, since they are dereferenced
// here. The builder is optional; without it levelRows stays unset.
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
            // Worked out anew on each call, so the rows are those of the builder at that moment;
            // once the builder is gone the list is empty.
            std::vector<BoardFloor::RowSpan> rows;
            if (const auto* builder = ref.Get())
                for (std::size_t r = 0; r < builder->rowWidths.size(); ++r)
                {
                    // Rows run downwards from the start position, and both ends of a span belong
                    // to it. With a start of (-3, 5) and a first row 7 wide, row 0 is y 5 with x
                    // from -3 to 3, and row 2 lies at y 3.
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

// Where a round button lies in portrait: at `offset` from the bottom left corner.
engine::Place Corner(engine::Vec2 offset, float size = ROUND_SIZE)
{
    return engine::Place::At(engine::Anchor::BottomLeft, {size, size}, offset);
}

void AddHud(engine::Scene& scene, GameUI& ui, engine::GameObject& canvas)
{
    using engine::Anchor;
    using engine::Place;
    engine::Image& bar = AddTopBar(scene, canvas);
    // The longest title ("Уровень 48") and push count ("Empurrões: 100") on the narrower card.
    ui.levelTitleText = AddBarText(scene, "LevelTitleText", bar, {TEXT_LEFT, 32, 540, 96}, 32, 0.75f,
                                   "level_title", HEADING_SIZE, true);
    AddBarText(scene, "PushesText", bar, {TEXT_LEFT, 128, 540, 72}, 136, 0.85f, "pushes", BODY_SIZE, false)
        .Object()
        .Add<CounterTick>();
    ui.levelTitle = scene.Create("LevelToken", &canvas).Add<engine::LocalisationToken>("level");
    ui.pushesCounter = scene.Create("PushesToken", &canvas).Add<engine::LocalisationToken>("pushes");

    // On the bar's right in portrait; low in the left column, out of the way, in landscape.
    const engine::Vec2 round{ROUND_SIZE, ROUND_SIZE};
    auto& levels = AddIconButton(scene, "LevelsButton", &canvas, {0, 0, ROUND_SIZE, ROUND_SIZE},
                                 Art::ROUND_BUTTON, Art::ICON_LEVELS);
    levels.OnClick(
        [ref = engine::Ref<GameUI>(ui)]
        {
            if (GameUI* controller = ref.Get())
                controller->LevelSelectButtonClicked();
        });
    Lay(levels, OnBar(620, 52, round)).Landscape(Corner({MARGIN, -MARGIN}));
    auto& music = CommonPanels::AddMusicButton(scene, ui, canvas, {0, 0, ROUND_SIZE, ROUND_SIZE});
    Lay(music, OnBar(816, 52, round)).Landscape(Corner({MARGIN + ROUND_SIZE + 24, -MARGIN}));

    // The limits show the level's numbers once it is built.
    ui.star3Text = AddLimit(scene, bar, 3, TEXT_LEFT, "0");
    ui.star2Text = AddLimit(scene, bar, 2, 406, "0");
    ui.star1Text = AddLimit(scene, bar, 1, 726, "0");
    for (int stars = 1; stars <= 3; ++stars)
        for (int i = 1; i <= stars; ++i)
            if (engine::GameObject* star =
                    scene.Find("Limit" + std::to_string(stars) + "Star" + std::to_string(i)))
                ui.limitStars[stars - 1].emplace_back(*star->Get<engine::Image>());

    // The moves and the level's best between the board and the buttons below it; in landscape
    // under the left column's card.
    auto& moves = AddLocalisedText(scene, "MovesText", &canvas, {}, "moves", CAPTION_SIZE);
    auto& best = AddLocalisedText(scene, "BestText", &canvas, {}, "best", CAPTION_SIZE);
    Lay(moves, Place::At(Anchor::BottomLeft, {476, 60}, {MARGIN, -498}))
        .Landscape(Place::At(Anchor::TopLeft, {416, 60}, {36, 468}));
    Lay(best, Place::At(Anchor::BottomLeft, {476, 60}, {MARGIN, -438}))
        .Landscape(Place::At(Anchor::TopLeft, {416, 60}, {36, 528}));
    for (engine::Text* text : {&moves, &best})
    {
        text->SetTextColor(ON_DARK);
        text->SetBold(true);
        text->SetAlign(engine::TextAlign::Left);
    }
    // Its label, which names what the best counts, is the longer: regular, a little smaller.
    best.SetBold(false);
    best.SetFontSize(CAPTION_SIZE - 4);
    ui.movesCounter = scene.Create("MovesToken", &canvas).Add<engine::LocalisationToken>("moves");
    ui.bestCounter = scene.Create("BestToken", &canvas).Add<engine::LocalisationToken>("best");

    // Undo with redo beside it, restart and hint above; in landscape a row of undo, redo and
    // restart over a row of hint, help and watch, just above the pad.
    auto& undo = AddUndoButton(scene, canvas);
    undo.OnClick(Call(ui, &GameUI::BackMovementButtonClicked));
    ui.backMovementButton = undo;
    undo.Object().Get<engine::Layout>()->Landscape(SideButton(ROUND_SIZE, 0, 1, ABOVE_PAD));
    auto& redo = AddIconButton(scene, "RedoButton", &canvas, {0, 0, ROUND_SIZE, ROUND_SIZE},
                               Art::ROUND_BUTTON, Art::ICON_REDO);
    redo.OnClick(Call(ui, &GameUI::RedoButtonClicked));
    redo.SetInteractable(false);
    ui.redoButton = redo;
    Lay(redo, Corner({MARGIN + ROUND_SIZE + 24, -MARGIN})).Landscape(SideButton(ROUND_SIZE, 1, 1, ABOVE_PAD));
    // Above undo, so that the buttons stay clear of the pad.
    auto& reload = AddReloadButton(scene, canvas);
    reload.OnClick(Call(ui, &GameUI::ReloadButtonClicked));
    Lay(reload, Corner({MARGIN, -MARGIN - ROUND_SIZE - 24}))
        .Landscape(SideButton(ROUND_SIZE, 2, 1, ABOVE_PAD));
    auto& hint = AddIconButton(scene, "HintButton", &canvas, {0, 0, ROUND_SIZE, ROUND_SIZE},
                               Art::ROUND_BUTTON, Art::ICON_HINT);
    Lay(hint, Corner({MARGIN + ROUND_SIZE + 24, -MARGIN - ROUND_SIZE - 24}))
        .Landscape(SideButton(ROUND_SIZE, 0, 0, ABOVE_PAD));
    ui.hintButton = hint;
}

// The board's cells in world units once it is built: the single-file builder knows its rows; the
// two-file form gives no board size, so its walls, which enclose the board, tell it.
std::function<std::optional<BoardFrame::Extent>()> ExtentOf(const BoardLayout::Board& board)
{
    if (board.builder)
        return [ref = engine::Ref<TileTool::Builder::TileToolBuilder>(*board.builder),
                isBuilt = board.isBuilt]() -> std::optional<BoardFrame::Extent>
        {
            const auto* builder = ref.Get();
            if (!builder || !isBuilt || !isBuilt() || builder->rowWidths.empty())
                return std::nullopt;
            const int widest = *std::max_element(builder->rowWidths.begin(), builder->rowWidths.end());
            const float left = static_cast<float>(builder->data.startPositionX);
            const float top = static_cast<float>(builder->data.startPositionY + 1);
            return BoardFrame::Extent{left, top - static_cast<float>(builder->rowWidths.size()),
                                      left + static_cast<float>(widest), top};
        };
    if (!board.walls)
        return {};
    return [ref = engine::Ref<engine::TileLayer>(*board.walls),
            isBuilt = board.isBuilt]() -> std::optional<BoardFrame::Extent>
    {
        const engine::TileLayer* walls = ref.Get();
        if (!walls || !isBuilt || !isBuilt())
            return std::nullopt;
        const auto bounds = walls->Grid().Bounds();
        if (!bounds)
            return std::nullopt;
        const auto [low, high] = *bounds;
        return BoardFrame::Extent{static_cast<float>(low.x), static_cast<float>(low.y),
                                  static_cast<float>(high.x + 1), static_cast<float>(high.y + 1)};
    };
}

// The board's boxes: where a level's own framing puts it (beside the pad), and the room it may
// take, the same but larger with swipes in portrait (see AddSwipeRoom). Laid out before the room,
// the level's box is placed when the room frames the camera.
void AddBoardBoxes(engine::Scene& scene, const BoardLayout::Board& board, engine::GameObject& canvas,
                   WindowHandler& watchPanel)
{
    const engine::Place portrait = engine::Place::Fill(PORTRAIT_BOARD);
    const engine::Place landscape = engine::Place::Fill(LANDSCAPE_BOARD);
    auto& levelBox = scene.Create("BoardArea", &canvas).Add<engine::Image>();
    levelBox.SetPointerTarget(false);
    Lay(levelBox, portrait).Landscape(landscape);
    auto& room = scene.Create("BoardRoom", &canvas).Add<BoardFrame>();
    Lay(room, portrait).Landscape(landscape);
    room.camera = *board.camera->Get<engine::Camera>();
    room.levelBox = levelBox;
    room.padRoomPanel = watchPanel;
    room.boardExtent = ExtentOf(board);
}

// Ties one pad button to the player: pressing calls `hold`, releasing calls Stop whichever
// direction was held. The helper of the same name in PlayHud has to be called with its namespace,
// as this function hides it here.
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
    // PAD_SIZE is a third of the height left under the board area after the margin and 12 spare
    // units, so three rows of buttons fit there.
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
    auto& sign = AddDecoration(scene, "HintThinking", &hud, {}, Art::PANEL);
    sign.SetPreserveAspect(false);
    Lay(sign, engine::Place::At(engine::Anchor::BottomLeft, {476, 120}, {MARGIN, -438}))
        .Landscape(engine::Place::At(engine::Anchor::TopLeft, {416, 120}, {36, 468}));
    auto& words =
        AddLocalisedText(scene, "HintThinkingText", &sign.Object(), {}, "hint_thinking", CAPTION_SIZE);
    Lay(words, engine::Place::Fill());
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
    // The four marks are children of the trail's object and share sorting order 15, between the
    // floor at -10 and the hint marks at 40. They differ in picture and size: 0.26 for the dot,
    // 0.7 for the other three.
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
    using engine::Anchor;
    using engine::Place;
    auto& watch = scene.Create("SolutionWatch").Add<SolutionWatch>();
    watch.builder = BuilderOf(board);
    // Designed as large as the other round buttons, drawn smaller in the pad's free corner.
    auto& button = AddIconButton(scene, "WatchButton", &hud, {0, 0, ROUND_SIZE, ROUND_SIZE},
                                 Art::ROUND_BUTTON, Art::ICON_NEXT);
    Lay(button, Corner({543, -407}).ScaledBy(WATCH_SIZE / ROUND_SIZE))
        .Landscape(SideButton(ROUND_SIZE, 2, 0, ABOVE_PAD));
    button.OnClick(Call(watch, &SolutionWatch::WatchButtonClicked));
    watch.watchButton = button;
    auto& again = AddIconButton(scene, "SucceedWatchButton", &CardOf(succeed),
                                {48, SUCCEED_ROW, ROUND_SIZE, ROUND_SIZE}, Art::ROUND_BUTTON, Art::ICON_NEXT);
    again.OnClick(Call(watch, &SolutionWatch::WatchButtonClicked));
    watch.succeedWatchButton = again;
    for (const char* name : {"ReloadButton", "HintButton", "UndoButton", "RedoButton", "HelpButton",
                             "PadPanel", "MovesText", "BestText"})
        if (engine::GameObject* control = scene.Find(name))
            watch.playControls.emplace_back(control);

    // In portrait where the pad and the buttons below the board were; in landscape down the right
    // column, one under another.
    engine::GameObject& root = panel.Object();
    auto column = [](float height, float fromBottom)
    {
        return Place::At(Anchor::BottomRight, {PlayHud::RIGHT_COLUMN, height},
                         {-PlayHud::RIGHT_EDGE, -fromBottom});
    };
    constexpr float ROW = 144 + 12;
    auto& card = AddDecoration(scene, "WatchCaptionCard", &root, {}, Art::PANEL);
    card.SetPreserveAspect(false);
    Lay(card, Place::At(Anchor::BottomLeft, {1080 - 2 * MARGIN, 120}, {MARGIN, -438}))
        .Landscape(column(120, MARGIN + 4 * ROW));
    auto& caption = AddLocalisedText(scene, "WatchCaption", &card.Object(), {}, "watch_caption", BODY_SIZE);
    Lay(caption, Place::Fill());
    caption.SetTextColor(ON_CARD);
    caption.SetBold(true);
    watch.caption = caption;
    auto& pause =
        AddLabelButton(scene, "WatchPauseButton", &root, {0, 0, 480, 160}, Art::BUTTON, "watch_pause");
    Lay(pause, Place::At(Anchor::BottomLeft, {480, 160}, {MARGIN, -250}))
        .Landscape(column(144, MARGIN + 3 * ROW));
    pause.OnClick(Call(watch, &SolutionWatch::PauseButtonClicked));
    watch.pauseButton = pause;
    if (engine::GameObject* label = scene.Find("WatchPauseButtonLabel"))
        watch.pauseLabel = *label->Get<engine::Text>();
    auto& step = AddLabelButton(scene, "WatchStepButton", &root, {0, 0, 480, 160}, Art::BUTTON, "watch_step");
    Lay(step, Place::At(Anchor::BottomRight, {480, 160}, {-MARGIN, -250}))
        .Landscape(column(144, MARGIN + 2 * ROW));
    step.OnClick(Call(watch, &SolutionWatch::StepButtonClicked));
    watch.stepButton = step;
    auto& speed =
        AddLabelButton(scene, "WatchSpeedButton", &root, {0, 0, 300, 160}, Art::BUTTON, "watch_pause");
    Lay(speed, Place::At(Anchor::BottomLeft, {300, 160}, {MARGIN, -60})).Landscape(column(144, MARGIN + ROW));
    speed.OnClick(Call(watch, &SolutionWatch::SpeedButtonClicked));
    if (engine::GameObject* label = scene.Find("WatchSpeedButtonLabel"))
        watch.speedLabel = *label->Get<engine::Text>();
    auto& play = AddLabelButton(scene, "WatchPlayButton", &root, {0, 0, 660, 160}, Art::BUTTON, "watch_exit");
    Lay(play, Place::At(Anchor::BottomRight, {660, 160}, {-MARGIN, -60})).Landscape(column(144, MARGIN));
    play.OnClick(Call(watch, &SolutionWatch::PlayButtonClicked));
    watch.panel = panel;
}

// Without the pad (swipes), the buttons below the board gather into one row along the bottom,
// a little smaller, with restart at the far end away from undo; the moves and the best share the
// line above it, and the board may take the room down to that line. In landscape the buttons go
// down to the bottom of the right column, where the pad would be.
void AddSwipeRoom(engine::Scene& scene)
{
    using engine::Anchor;
    using engine::Place;
    auto& room = scene.Create("SwipeRoom").Add<SwipeRoom>();
    auto add = [&](const char* name, Place portrait, std::optional<Place> landscape = std::nullopt)
    {
        if (engine::GameObject* object = scene.Find(name))
            if (auto* widget = object->Get<engine::Widget>())
                room.places.push_back({*widget, portrait, landscape});
    };
    constexpr int COUNT = 6;
    const float pitch = SWIPE_BUTTON + (1080 - 2 * MARGIN - COUNT * SWIPE_BUTTON) / (COUNT - 1);
    struct Slot
    {
        const char* name;
        float size;
        int column, rowsUp;
    };
    const Slot slots[COUNT] = {{"UndoButton", ROUND_SIZE, 0, 1},  {"RedoButton", ROUND_SIZE, 1, 1},
                               {"HintButton", ROUND_SIZE, 0, 0},  {"HelpButton", HELP_SIZE, 1, 0},
                               {"WatchButton", ROUND_SIZE, 2, 0}, {"ReloadButton", ROUND_SIZE, 2, 1}};
    for (int i = 0; i < COUNT; ++i)
    {
        const Slot& slot = slots[i];
        add(slot.name,
            Corner({MARGIN + static_cast<float>(i) * pitch, -MARGIN}, slot.size)
                .ScaledBy(SWIPE_BUTTON / slot.size),
            SideButton(slot.size, slot.column, slot.rowsUp, PlayHud::RIGHT_EDGE));
    }
    const float line = SWIPE_LINE + 60 - 1920;
    add("MovesText", Place::At(Anchor::BottomLeft, {476, 60}, {MARGIN, line}));
    add("BestText", Place::At(Anchor::BottomLeft, {476, 60}, {556, line}));
    // Its card keeps its size: over the moves line, just clear of the row.
    add("HintThinking", Place::At(Anchor::BottomLeft, {476, 120}, {MARGIN, -MARGIN - SWIPE_BUTTON}));
    add("BoardRoom", Place::Fill(SWIPE_BOARD));
}

constexpr engine::Rect SUCCEED_CARD{CARD_X, 440, CARD_WIDTH, 940};
// The dialog is made from this card in AddScreen, and WireCongratulationsPanel places its text by
// it; the fixed heights there have to stay between 520 and 1340.
constexpr engine::Rect CONGRATULATIONS_CARD{CARD_X, 520, CARD_WIDTH, 820};

void WireSucceedPanel(engine::Scene& scene, GameUI& ui, WindowHandler& panel)
{
    engine::GameObject& root = panel.Object();
    engine::GameObject& card = CardOf(panel);
    AddSucceedStars(scene, card, 160, ui.stars);
    // Both on one line in every language ("Empurrões: 100", "Nouveau record !").
    auto& pushes = AddLocalisedText(scene, "SucceedPushesText", &card, {CARD_TEXT_X, 388, 380, 64}, "pushes",
                                    CAPTION_SIZE + 2);
    pushes.SetTextColor(ON_CARD);
    auto& newBest =
        AddLocalisedText(scene, "NewBestText", &card, {450, 388, 410, 64}, "new_best", CAPTION_SIZE - 4);
    newBest.SetTextColor(WARNING_ON_CARD);
    newBest.SetBold(true);
    ui.newBestText = newBest;
    auto& next =
        AddLabelButton(scene, "NextButton", &card, {CARD_BUTTON_X, 460, WIDE_BUTTON_WIDTH, BUTTON_HEIGHT},
                       Art::BUTTON, "next_level");
    next.OnClick(Call(ui, &GameUI::NextLevelButtonClicked));
    root.Add<DefaultButton>().button = next;
    // Four round buttons in the row: the watch button (see AddSolutionWatch) comes first.
    AddRestartButton(scene, "SucceedReloadButton", card, {264, SUCCEED_ROW, ROUND_SIZE, ROUND_SIZE})
        .OnClick(Call(ui, &GameUI::ReloadButtonClicked));
    AddIconButton(scene, "SucceedLevelsButton", &card, {480, SUCCEED_ROW, ROUND_SIZE, ROUND_SIZE},
                  Art::ROUND_BUTTON, Art::ICON_LEVELS)
        .OnClick(
            [ref = engine::Ref<GameUI>(ui)]
            {
                if (GameUI* controller = ref.Get())
                    controller->LevelSelectButtonClicked();
            });
    AddIconButton(scene, "SucceedHomeButton", &card, {696, SUCCEED_ROW, ROUND_SIZE, ROUND_SIZE},
                  Art::ROUND_BUTTON, Art::ICON_HOME)
        .OnClick(Call(ui, &GameUI::BackToMainMenuButtonClicked));
    // A collection's level offers its best solution for the clipboard, beside the card: below it in
    // portrait, to its right in landscape.
    const engine::Vec2 copySize{420, BUTTON_HEIGHT};
    auto& copy = AddLabelButton(scene, "CopySolutionButton", &root, {0, 0, copySize.x, copySize.y},
                                Art::BUTTON, "copy_solution");
    Lay(copy, engine::Place::At(engine::Anchor::Bottom, copySize, {0, -150}))
        .Landscape(engine::Place::At(engine::Anchor::Right, copySize, {-MARGIN, 0}));
    copy.OnClick(Call(ui, &GameUI::CopySolutionButtonClicked));
    copy.Object().SetActive(false);
    ui.copySolutionButton = copy;
    ui.succeedPanel = panel;
}

void WireCongratulationsPanel(engine::Scene& scene, GameUI& ui, WindowHandler& panel)
{
    engine::GameObject& root = panel.Object();
    engine::GameObject& card = CardOf(panel);
    auto& text =
        AddLocalisedText(scene, "CongratulationsText", &card, {CARD_TEXT_X, 160, CARD_TEXT_WIDTH, 260},
                         "congratulations_text", BODY_SIZE);
    text.SetTextColor(ON_CARD);
    const float row = 520;
    auto& levels = AddIconButton(scene, "CongratulationsLevelsButton", &card,
                                 {252, row, ROUND_SIZE, ROUND_SIZE}, Art::ROUND_BUTTON, Art::ICON_LEVELS);
    root.Add<DefaultButton>().button = levels;
    levels.OnClick(
        [ref = engine::Ref<GameUI>(ui)]
        {
            if (GameUI* controller = ref.Get())
                controller->LevelSelectButtonClicked();
        });
    AddIconButton(scene, "CongratulationsHomeButton", &card, {492, row, ROUND_SIZE, ROUND_SIZE},
                  Art::ROUND_BUTTON, Art::ICON_HOME)
        .OnClick(Call(ui, &GameUI::BackToMainMenuButtonClicked));
    ui.congratulationsPanel = panel;
}

} // namespace

void Build(engine::Scene& scene)
{
    AddScreen(scene, BoardLayout::Build(scene));
}

// Differs from Build only in how the board is laid out; everything around the board is the same
// for both forms of level.
void BuildTwoFile(engine::Scene& scene, int level)
{
    AddScreen(scene, BoardLayout::BuildTwoFile(scene, level));
}

void AddScreen(engine::Scene& scene, const BoardLayout::Board& board)
{
    AddFloor(scene, board);

    // The HUD comes first so that the panels are drawn over it; the panels come before the
    // controller so that they have hidden themselves when it starts (see CommonPanels).
    engine::GameObject& canvas = AddScreenRoot(scene);
    engine::GameObject& hud = scene.Create("Hud", &canvas);
    // Over the HUD, under every dialog.
    WindowHandler& watchPanel = AddPanel(scene, "WatchPanel", &canvas, {});
    auto& watchArea = *watchPanel.Object().Get<engine::Image>();
    watchArea.SetPointerTarget(true);
    Lay(watchArea, engine::Place::Fill());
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
    AddBoardBoxes(scene, board, hud, watchPanel);
    AddHud(scene, ui, hud);
    Lay(FirstMeetingCard::AddHelpButton(scene, hud, meetings), Corner({448, -61}, HELP_SIZE))
        .Landscape(SideButton(HELP_SIZE, 1, 0, ABOVE_PAD));
    AddPad(scene, hud, *board.player);
    AddBoardInput(scene, board, ui);
    AddHints(scene, board, ui, hud);
    AddDeadlockMarks(scene, board);
    AddPushTrail(scene, board);
    WireSucceedPanel(scene, ui, succeed);
    AddSolutionWatch(scene, board, watchPanel, hud, succeed);
    AddSwipeRoom(scene);
    WireCongratulationsPanel(scene, ui, congratulations);
    restart.yes->OnClick(Call(ui, &GameUI::RestartConfirmedButtonClicked));
    ui.restartDialog = *restart.dialog;
    CommonPanels::Wire(scene, ui, dialogs);
}

} // namespace LevelScene
