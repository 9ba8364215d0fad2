/*
 * Turns the pointer, keys and palette buttons into calls on one LevelEditor and paints its draft
 * into four tile layers. Each frame reads input, updates the editor, then compares its change
 * count and proof with what was last shown and repaints on a difference, so edits need no drawing
 * of their own. The session lives in a function static, outside the component, and survives scene
 * loads. Draft rows count down from the top while tile cells count up, so drawing and hit-testing
 * both flip y and must stay in step.
 */
#include "screens/editor/EditorScreen.h"

#include "art/ArtNames.h"
#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/PictureLibrary.h"
#include "engine/text/FormatComposite.h"
#include "engine/text/Localisation.h"
#include "engine/tiles/TileLayer.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ProofProvider.h"
#include "level/LevelInPlay.h"
#include "level/draft/MyLevels.h"
#include "screens/controller/GameUI.h"

#include <algorithm>
#include <cmath>

namespace
{

using TileTool::Draft::DraftTool;
using TileTool::Draft::LevelDraft;
using TileTool::Draft::LevelEditor;
using TileTool::Draft::LiveProof;
using TileTool::Share::CellPieces;

// The board fits a square of the portrait design this wide, centred this far above the canvas's
// middle (see the editor's layout, whose camera frame shows this square).
constexpr float BOARD_SQUARE = 1080;
constexpr float SQUARE_ABOVE_MIDDLE = 420;
constexpr float DESIGN_HEIGHT = 1920;
// Leaves 5% of room: a board 10 cells long is framed as 10.5 world units across the square.
constexpr float BOARD_MARGIN = 1.05f;

struct Kept
{
    // Owned here and replaced whole by Open, so a LevelEditor reference taken before Open must not
    // be used after it.
    std::unique_ptr<LevelEditor> session;
    std::string savedAs;
    bool testPlaying = false;
};

Kept& KeptSession()
{
    // Built on the first call and shared by every EditorScreen from then on.
    static Kept kept;
    return kept;
}

engine::TileRef TileOf(const std::string& name)
{
    // Makes a new tile on each call, which is why Redraw fetches floor and wall once, before its
    // loop.
    return std::make_shared<engine::Tile>(name, engine::Runtime::Current().Pictures().Find(name));
}

// The letter's position in CRATES, in either case: 'g' becomes 'G' and gives 2. An unknown letter
// gives 0. The result indexes Art::CRATES and Art::SWITCHES, so their order must match the letters
// here.
int ColourOf(char crateOrSwitch)
{
    constexpr std::string_view CRATES = "LBGYR";
    const auto at = CRATES.find(static_cast<char>(std::toupper(static_cast<unsigned char>(crateOrSwitch))));
    return at == std::string_view::npos ? 0 : static_cast<int>(at);
}

const char* ArrowPicture(char arrow)
{
    switch (arrow)
    {
    case '^':
        return Art::ARROW_UP;
    case 'V':
        return Art::ARROW_DOWN;
    case '<':
        return Art::ARROW_LEFT;
    // Any character not matched above points right, a lower-case 'v' included.
    default:
        return Art::ARROW_RIGHT;
    }
}

// The picture of a cell's mark on the floor (switch, ice, arrow, hole), if any.
const char* MarkOf(const CellPieces& cell)
{
    // The mark layer takes one tile per cell, so the order of these tests decides what shows: a
    // hole hides an arrow, an arrow a switch, and a switch the ice under it.
    if (cell.hole)
        return Art::HOLE;
    if (cell.arrow != TileTool::Data::Tiles::NONE)
        return ArrowPicture(cell.arrow);
    if (cell.goal != TileTool::Data::Tiles::NONE)
        return Art::SWITCHES[ColourOf(cell.goal)];
    if (cell.ice)
        return Art::ICE;
    return nullptr;
}

const char* PieceOf(const CellPieces& cell)
{
    // The player is tested first and would hide a crate in the same cell.
    if (cell.player)
        return Art::PLAYER_DOWN_IDLE;
    if (cell.crate != TileTool::Data::Tiles::NONE)
        return Art::CRATES[ColourOf(cell.crate)];
    return nullptr;
}

std::string Text(const std::string& key)
{
    return engine::Runtime::Current().Texts().Lookup(key);
}

std::string Filled(const std::string& key, const std::vector<std::string>& values)
{
    const std::string text = Text(key);
    // When the values cannot be filled in, the raw text is shown rather than nothing.
    return engine::FormatComposite(text, values).value_or(text);
}

// The proof's finding in the player's language, or the checker's own words for a kind the game
// has no sentence of its own for.
std::string FindingText(const LevelProof::Finding& finding)
{
    using Problem = LevelProof::Problem;
    switch (finding.problem)
    {
    case Problem::NoPlayer:
        return Text("editor_no_player");
    case Problem::NoSwitch:
        return Text("editor_no_switch");
    case Problem::CratesAndSwitches:
        return Text("editor_crates_and_switches");
    case Problem::DeadCrate:
        return Text("editor_dead_crate");
    case Problem::OpenBoard:
        return Text("editor_open_board");
    case Problem::Unsolvable:
        return Text("editor_unsolvable");
    case Problem::TooLongToProve:
    case Problem::TooMuchMemory:
        return Text("editor_too_big");
    default:
        return finding.words;
    }
}

} // namespace

// Applies the tool to an empty cell and shows what comes out, so a palette picture follows what
// the tool really does. The piece is tried first, then the mark, then wall or floor.
const char* EditorScreen::PictureOf(const DraftTool& tool)
{
    if (tool.GetKind() == DraftTool::Kind::Erase)
        return nullptr;
    const CellPieces cell = tool.Apply({});
    if (const char* piece = PieceOf(cell))
        return piece;
    if (const char* mark = MarkOf(cell))
        return mark;
    return cell.wall ? Art::WALL : Art::FLOOR;
}

LevelEditor& EditorScreen::Session()
{
    Kept& kept = KeptSession();
    if (!kept.session)
        kept.session = std::make_unique<LevelEditor>(LevelDraft(), ProofProvider::Installed());
    return *kept.session;
}

void EditorScreen::Open(LevelDraft draft, std::string savedAs)
{
    Kept& kept = KeptSession();
    kept.session = std::make_unique<LevelEditor>(std::move(draft), ProofProvider::Installed());
    // The name is replaced along with the draft, so the former level's name is not passed to the
    // next Save.
    kept.savedAs = std::move(savedAs);
}

const std::string& EditorScreen::SavedAs()
{
    return KeptSession().savedAs;
}

bool EditorScreen::TestPlaying()
{
    return KeptSession().testPlaying;
}

void EditorScreen::SetTestPlaying(bool value)
{
    KeptSession().testPlaying = value;
}

void EditorScreen::OnStart()
{
    // Coming back to this screen ends a test play.
    SetTestPlaying(false);
    drawnChanges = -1;
    proofShown = {-1, -1};
    Redraw();
    ShowTool();
    ShowProof();
}

void EditorScreen::OnFrame()
{
    engine::Runtime& runtime = engine::Runtime::Current();
    // Input comes before the update and the comparison below, so an edit made in this frame is
    // also drawn in it.
    ReadPointer();
    ReadKeys();
    LevelEditor& editor = Session();
    editor.Update(runtime.GetTime().Now());
    if (editor.Changes() != drawnChanges)
        Redraw();
    drawnChanges = editor.Changes();
    // The state alone would miss a second proof that ends in the same state; the count tells the
    // two apart.
    const std::pair<int, int> proofNow{static_cast<int>(editor.Proof().GetState()), editor.Proof().Taken()};
    if (proofNow != proofShown)
        ShowProof();
    // The proof arrives on a worker: while one is awaited the loop must not rest.
    if (editor.Proof().GetState() == LiveProof::State::Waiting ||
        editor.Proof().GetState() == LiveProof::State::Proving)
        runtime.Loop().RequestFrame();
}

std::optional<std::pair<int, int>> EditorScreen::CellUnder(engine::Vec2 canvasPoint) const
{
    const engine::Camera* view = camera.Get();
    if (!view)
        return std::nullopt;
    engine::Runtime& runtime = engine::Runtime::Current();
    // Layouts are applied first so that the canvas size used for the view is current.
    runtime.Ui().ApplyLayouts();
    const engine::CameraView seen = engine::CameraView::Of(*view, runtime.Ui().CanvasSize());
    if (!seen.IsValid())
        return std::nullopt;
    const engine::Vec2 world = seen.CanvasToWorld(canvasPoint);
    const LevelDraft& draft = Session().Draft();
    // Floor, not a plain cast: -0.4 would be cut to 0 and count as the first column, while floor
    // gives -1.
    const int x = static_cast<int>(std::floor(world.x));
    // Flips the row: on a board 8 high, world y 7.3 floors to 7 and gives 8 - 1 - 7 = 0, the top
    // row.
    const int y = draft.Height() - 1 - static_cast<int>(std::floor(world.y));
    if (!draft.Contains(x, y))
        return std::nullopt;
    return std::pair{x, y};
}

void EditorScreen::ReadPointer()
{
    engine::Runtime& runtime = engine::Runtime::Current();
    LevelEditor& editor = Session();
    bool seen = false;
    for (const engine::Touch& touch : runtime.GetInput().Touches())
    {
        // One finger draws; the others are passed over.
        if (touch.fingerId != 0)
            continue;
        seen = true;
        if (touch.phase == engine::TouchPhase::Began)
        {
            // A press on a button or a dialog is the widget's, never a stroke on the board.
            stroking = !runtime.Ui().IsPointerOverWidget(touch.position) && !runtime.Ui().IsCanvasCovered();
            const auto cell = stroking ? CellUnder(touch.position) : std::nullopt;
            if (cell && fillMode)
            {
                editor.Fill(cell->first, cell->second);
                // A fill is one act per press, so dragging on afterwards paints nothing.
                stroking = false;
            }
            else if (cell)
                editor.Press(cell->first, cell->second);
        }
        else if (stroking)
        {
            if (const auto cell = CellUnder(touch.position))
                editor.Drag(cell->first, cell->second);
        }
        // A separate test, not an else: a lifting finger first goes through the Drag above, so the
        // cell where it ends still joins the stroke.
        if (touch.phase == engine::TouchPhase::Ended)
        {
            stroking = false;
            editor.Release();
        }
        break;
    }
    // The finger left unseen (a screen load ate the frame): the stroke is over.
    if (!seen && stroking)
    {
        stroking = false;
        editor.Release();
    }
}

void EditorScreen::ReadKeys()
{
    engine::Input& input = engine::Runtime::Current().GetInput();
    const bool ctrl = input.KeyHeld(engine::Key::Ctrl);
    // Joined with ||, so the action and its key combination arriving in one frame undo a single
    // step.
    if (input.TakeAction(engine::Action::Undo) || (ctrl && input.KeyPressed(engine::Key::Z)))
        Session().Undo();
    if (input.TakeAction(engine::Action::Redo) || (ctrl && input.KeyPressed(engine::Key::Y)))
        Session().Redo();
    if (input.TakeAction(engine::Action::Back))
        Back();
}

void EditorScreen::Redraw()
{
    // The numbers used below follow this order: 0 floor, 1 mark, 2 wall, 3 piece. A layer that is
    // missing is skipped.
    engine::TileLayer* layers[] = {floorLayer.Get(), markLayer.Get(), wallLayer.Get(), pieceLayer.Get()};
    for (engine::TileLayer* layer : layers)
        if (layer)
            layer->ClearAllTiles();
    const LevelDraft& draft = Session().Draft();
    const engine::TileRef floor = TileOf(Art::FLOOR);
    const engine::TileRef wall = TileOf(Art::WALL);
    for (int y = 0; y < draft.Height(); ++y)
        for (int x = 0; x < draft.Width(); ++x)
        {
            const CellPieces& cell = draft.At(x, y);
            // The reverse of the flip in CellUnder: with height 8, draft row 0 lands on tile row
            // 7.
            const engine::Cell at{x, draft.Height() - 1 - y};
            if (cell.wall)
            {
                if (layers[2])
                    layers[2]->SetTile(at, wall);
                // A wall cell gets no floor, mark or piece, whatever else it holds.
                continue;
            }
            // Every cell of the board shows, bare ones too, so its size can be seen.
            if (layers[0])
                layers[0]->SetTile(at, floor);
            if (const char* mark = MarkOf(cell); mark && layers[1])
                layers[1]->SetTile(at, TileOf(mark));
            if (const char* piece = PieceOf(cell); piece && layers[3])
                layers[3]->SetTile(at, TileOf(piece));
        }
    // Framed on every redraw, because an edit, an undo or a new session may have changed the
    // board's size.
    FrameBoard();
    engine::Runtime::Current().Loop().RequestFrame();
}

void EditorScreen::FrameBoard()
{
    engine::Camera* view = camera.Get();
    if (!view)
        return;
    const LevelDraft& draft = Session().Draft();
    const float side = static_cast<float>(std::max(draft.Width(), draft.Height()));
    // 2 * size world units span the design's height; the board's longer side spans the square.
    const float size = side * BOARD_MARGIN * DESIGN_HEIGHT / (2 * BOARD_SQUARE);
    // For a side of 10 the size is 10 * 1.05 * 1920 / 2160, about 9.33, so 18.67 units span the
    // design's height.
    view->SetOrthographicSize(size);
    const float unitsPerPixel = 2 * size / DESIGN_HEIGHT;
    // Looking below the board's middle moves the board up the screen. With height 10, 420 pixels
    // are about 4.08 units, so the camera stands at y 0.92.
    view->Object().SetPosition({static_cast<float>(draft.Width()) / 2,
                                static_cast<float>(draft.Height()) / 2 - SQUARE_ABOVE_MIDDLE * unitsPerPixel,
                                -10});
}

void EditorScreen::ShowProof()
{
    engine::Text* text = proofText.Get();
    if (!text)
        return;
    const LiveProof& live = Session().Proof();
    // Noted before the state is looked at, so each branch counts as shown and OnFrame does not
    // repeat it.
    proofShown = {static_cast<int>(live.GetState()), live.Taken()};
    switch (live.GetState())
    {
    case LiveProof::State::Unavailable:
        text->SetText(Text("editor_proof_unavailable"));
        return;
    case LiveProof::State::Waiting:
    case LiveProof::State::Proving:
        text->SetText(Text("editor_proving"));
        return;
    case LiveProof::State::Proven:
        break;
    }
    // Only Proven gets past the switch, so the proof is read in that state alone.
    const LevelProof& proof = *live.Proof();
    std::string shown;
    // The solved sentence needs a board without findings. Its values go in as pushes, then the
    // limits for three, two and one stars, an order the translated text relies on.
    if (proof.solvable == true && proof.findings.empty())
        shown = Filled("editor_solvable",
                       {std::to_string(proof.pushes), std::to_string(proof.stars.threeStars),
                        std::to_string(proof.stars.twoStars), std::to_string(proof.stars.oneStar)});
    // Findings are joined one per line; the break is left out before the first.
    for (const LevelProof::Finding& finding : proof.findings)
        shown += (shown.empty() ? "" : "\n") + FindingText(finding);
    text->SetText(shown);
}

// OnFrame does not refresh this line, so whatever changes the tool or fill mode must call it.
void EditorScreen::ShowTool()
{
    if (engine::Text* text = toolText.Get())
        text->SetText(Session().Tool().Name() + (fillMode ? " (" + Text("editor_fill") + ")" : ""));
}

void EditorScreen::ChooseTool(const std::string& toolName)
{
    // An unknown name leaves the tool in hand as it was.
    if (const auto tool = DraftTool::Named(toolName))
        Session().SelectTool(*tool);
    ShowTool();
}

void EditorScreen::ToggleFill()
{
    fillMode = !fillMode;
    ShowTool();
}

void EditorScreen::Undo()
{
    Session().Undo();
}

void EditorScreen::Redo()
{
    Session().Redo();
}

void EditorScreen::Grow(LevelDraft::Edge edge)
{
    // One row or column per click; OnFrame repaints and reframes once the change count moves.
    Session().Resize(edge, 1);
}

void EditorScreen::Shrink(LevelDraft::Edge edge)
{
    Session().Resize(edge, -1);
}

void EditorScreen::ToggleRules()
{
    LevelEditor& editor = Session();
    // Any rule set other than Classic switches to Classic.
    editor.SetRules(editor.Draft().Rules() == TileTool::Data::RuleSet::Classic
                        ? TileTool::Data::RuleSet::Own
                        : TileTool::Data::RuleSet::Classic);
    ShowTool();
}

void EditorScreen::NewLevel()
{
    // The new draft keeps the rules of the current one, which are read before Open destroys that
    // session.
    Open(LevelDraft(Session().Draft().Rules()));
    // The new session has a change count of its own that could equal the one last drawn;
    // forgetting it prevents a missed redraw.
    drawnChanges = -1;
    ShowTool();
}

void EditorScreen::TestPlay()
{
    LevelEditor& editor = Session();
    // Checked before the level is built, so the player gets a sentence on the screen instead of a
    // log entry.
    if (!editor.Draft().PlayerCell())
    {
        if (engine::Text* text = proofText.Get())
            text->SetText(Text("editor_no_player"));
        return;
    }
    try
    {
        // Built and chosen before the flag is set and the scene loaded, so a level that throws
        // leaves the editor open and unchanged.
        TileTool::Data::LevelInPlay::Choose(std::make_shared<TileTool::Data::LevelInPlay>(
            TileTool::Data::LevelInPlay::Origin::Own, editor.Text(), editor.Draft().Title()));
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("the level cannot be played: ") + error.what());
        return;
    }
    SetTestPlaying(true);
    engine::Runtime::Current().Scenes().Load(GameUI::LEVEL);
}

void EditorScreen::Save()
{
    std::string problem;
    TileTool::Draft::MyLevels levels(engine::Runtime::Current().DataFolder());
    const auto name = levels.Save(Session().Text(), SavedAs(), problem);
    // One line serves both outcomes: the name saved under, or the problem reported by Save.
    if (engine::Text* text = proofText.Get())
        text->SetText(name ? Filled("editor_saved", {*name}) : problem);
    // Updated only on success; after a failed save the earlier name is still the one passed next
    // time.
    if (name)
        KeptSession().savedAs = *name;
}

void EditorScreen::Back()
{
    engine::Runtime::Current().Scenes().Load(GameUI::MAIN_MENU);
}
