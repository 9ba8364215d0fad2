/*
 * Builds the editor screen: a camera framed on a square of the canvas, four tile layers for the
 * board, and a box of text lines and buttons. EditorScreen is the hub: AddBoard makes it first and
 * gives it the camera and layers, Build adds its two text lines, and the palette, edge and action
 * buttons call its methods when clicked. The tile layers are scene objects outside the canvas,
 * while the controls are widgets placed by fixed rows inside their own box.
 */
#include "layouts/EditorScene.h"

#include "art/ArtNames.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/tiles/TileLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CameraFrame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "layouts/SceneBuilding.h"
#include "layouts/ScreenStyle.h"
#include "level/draft/DraftTool.h"
#include "screens/editor/EditorScreen.h"

#include <array>

namespace EditorScene
{

using namespace SceneBuilding;
using namespace ScreenStyle;
using TileTool::Draft::DraftTool;
using TileTool::Draft::LevelDraft;

namespace
{

// The board's square and the controls' box, in design units.
constexpr float SQUARE = 1080;
// In portrait the square and this box stack to 1080 + 840 = 1920 units. The last row starts at 720
// and its buttons are 120 high, so it ends exactly at 840 and a further row needs a taller box.
constexpr engine::Vec2 CONTROLS{1080, 840};
// In landscape the controls stand beside the square, drawn this much smaller to fit.
constexpr float LANDSCAPE_CONTROLS_SCALE = 0.77f;
constexpr float TOOL_CELL = 88;
constexpr float TOOL_GAP = 6;
constexpr int TOOL_COLUMNS = 11;
constexpr float PALETTE_TOP = 260;
// The palette has room for two rows above this one: the second spans 354 to 442, while a third
// would start at 448 and run into the edge buttons.
constexpr float EDGE_ROW_TOP = 460;
constexpr float ACTION_ROW_TOP = 590;
constexpr float LAST_ROW_TOP = 720;
constexpr float SMALL_BUTTON = 120;

EditorScreen& AddBoard(engine::Scene& scene, engine::GameObject& canvas)
{
    engine::GameObject& cameraObject = scene.Create("EditorCamera");
    auto& camera = cameraObject.Add<engine::Camera>();
    cameraObject.SetPosition({0, 0, -10});
    auto& frame = scene.Create("EditorBoardFrame", &canvas).Add<engine::CameraFrame>();
    frame.camera = camera;
    frame.designArea = {0, 0, SQUARE, SQUARE};
    Lay(frame, engine::Place::At(engine::Anchor::Top, {SQUARE, SQUARE}))
        .Landscape(engine::Place::At(engine::Anchor::Left, {SQUARE, SQUARE}));

    engine::GameObject& board = scene.Create("EditorBoard");
    auto layer = [&](const char* name, int order) -> engine::TileLayer&
    {
        auto& tiles = scene.Create(name, &board).Add<engine::TileLayer>();
        tiles.SetSortingOrder(order);
        return tiles;
    };
    EditorScreen& screen = scene.Create("EditorScreen").Add<EditorScreen>();
    screen.camera = camera;
    // Higher orders are drawn over lower ones, so the marks lie on the floor but under the walls
    // and pieces.
    screen.floorLayer = layer("EditorFloor", 0);
    screen.markLayer = layer("EditorMarks", 5);
    screen.wallLayer = layer("EditorWalls", 10);
    screen.pieceLayer = layer("EditorPieces", 20);
    return screen;
}

engine::Text& AddLine(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                      engine::Rect rect, float size)
{
    auto& text = AddText(scene, name, &parent, rect, "", size);
    text.SetTextColor(ON_SKY);
    return text;
}

void AddPalette(engine::Scene& scene, engine::GameObject& controls, EditorScreen& screen)
{
    std::vector<DraftTool> tools = DraftTool::Palette(TileTool::Data::RuleSet::Own);
    // The extra tool goes just before the palette's last one, which stays at the end. This needs a
    // palette that is not empty, as there is no valid position before the end of an empty one.
    tools.insert(tools.end() - 1, DraftTool(DraftTool::Kind::CrateOnSwitch, DraftTool::CLASSIC_CRATE));
    // Centres a full row: 11 cells and 10 gaps take 968 + 60 = 1028 units, which leaves 26 on each
    // side.
    const float left = (CONTROLS.x - TOOL_COLUMNS * TOOL_CELL - (TOOL_COLUMNS - 1) * TOOL_GAP) / 2;
    for (std::size_t i = 0; i < tools.size(); ++i)
    {
        // Tools fill the rows from left to right. The twelfth (i = 11) gets column 0 and row 1, so
        // it lies at x = 26 and y = 260 + 94 = 354.
        const float x = left + static_cast<float>(i % TOOL_COLUMNS) * (TOOL_CELL + TOOL_GAP);
        const float y = PALETTE_TOP + static_cast<float>(i / TOOL_COLUMNS) * (TOOL_CELL + TOOL_GAP);
        const std::string name = "Tool_" + tools[i].Name();
        auto& button = AddButton(scene, name, &controls, {x, y, TOOL_CELL, TOOL_CELL}, Art::LEVEL_BUTTON);
        // A tool without a picture gives null here and gets a plain "x" as its label instead.
        if (const char* picture = EditorScreen::PictureOf(tools[i]))
            AddDecoration(scene, name + "Icon", &button.Object(), {8, 8, TOOL_CELL - 16, TOOL_CELL - 16},
                          picture);
        else
            AddText(scene, name + "Label", &button.Object(), {0, 0, TOOL_CELL, TOOL_CELL}, "x", LABEL_SIZE)
                .SetTextColor(ON_CARD);
        // The handler outlives this function, so it holds a Ref and its own copy of the tool's
        // name rather than a reference into the local list of tools.
        button.OnClick(
            [ref = engine::Ref<EditorScreen>(screen), tool = tools[i].Name()]
            {
                if (EditorScreen* target = ref.Get())
                    target->ChooseTool(tool);
            });
    }
}

// A small button with a label that is no word (an arrow, a sign).
engine::Button& AddSign(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                        engine::Rect rect, const std::string& sign)
{
    auto& button = AddButton(scene, name, &parent, rect, Art::LEVEL_BUTTON);
    AddText(scene, name + "Label", &button.Object(), {0, 0, rect.width, rect.height}, sign, CAPTION_SIZE)
        .SetTextColor(ON_CARD);
    return button;
}

void AddEdgeButtons(engine::Scene& scene, engine::GameObject& controls, EditorScreen& screen)
{
    struct EdgeButtons
    {
        LevelDraft::Edge edge;
        const char* name;
        const char* grow;
        const char* shrink;
    };
    constexpr std::array EDGES = {EdgeButtons{LevelDraft::Edge::Top, "Top", "+\u2191", "-\u2191"},
                                  EdgeButtons{LevelDraft::Edge::Bottom, "Bottom", "+\u2193", "-\u2193"},
                                  EdgeButtons{LevelDraft::Edge::Left, "Left", "+\u2190", "-\u2190"},
                                  EdgeButtons{LevelDraft::Edge::Right, "Right", "+\u2192", "-\u2192"}};
    // Eight buttons with a gap before, between and after them: (1080 - 960) / 9 is about 13.3, so
    // x moves on by about 133.3 after each button, twice for an edge.
    const float gap = (CONTROLS.x - 8 * SMALL_BUTTON) / 9;
    float x = gap;
    for (const EdgeButtons& edge : EDGES)
    {
        // Both handlers copy the Ref and the edge's value, since the table they come from ends
        // with this function.
        const auto ref = engine::Ref<EditorScreen>(screen);
        AddSign(scene, std::string("EditorGrow") + edge.name, controls, {x, EDGE_ROW_TOP, SMALL_BUTTON, 100},
                edge.grow)
            .OnClick(
                [ref, edge = edge.edge]
                {
                    if (EditorScreen* target = ref.Get())
                        target->Grow(edge);
                });
        x += SMALL_BUTTON + gap;
        AddSign(scene, std::string("EditorShrink") + edge.name, controls,
                {x, EDGE_ROW_TOP, SMALL_BUTTON, 100}, edge.shrink)
            .OnClick(
                [ref, edge = edge.edge]
                {
                    if (EditorScreen* target = ref.Get())
                        target->Shrink(edge);
                });
        x += SMALL_BUTTON + gap;
    }
}

void AddActions(engine::Scene& scene, engine::GameObject& controls, EditorScreen& screen)
{
    const engine::Rect round{0, 0, SMALL_BUTTON, SMALL_BUTTON};
    auto& undo =
        AddIconButton(scene, "EditorUndo", &controls, {90, ACTION_ROW_TOP, round.width, round.height},
                      Art::ROUND_BUTTON, Art::ICON_UNDO);
    undo.OnClick(Call(screen, &EditorScreen::Undo));
    auto& redo =
        AddIconButton(scene, "EditorRedo", &controls, {240, ACTION_ROW_TOP, round.width, round.height},
                      Art::ROUND_BUTTON, Art::ICON_REDO);
    redo.OnClick(Call(screen, &EditorScreen::Redo));
    // The labelled buttons are 180, 260 and 180 wide and start at 390, 590 and 870, which leaves
    // 20 between them and ends the row at 1050. Widening one means moving those after it.
    const float wide = 200;
    AddLabelButton(scene, "EditorFill", &controls, {390, ACTION_ROW_TOP, wide - 20, SMALL_BUTTON},
                   Art::BUTTON, "editor_fill")
        .OnClick(Call(screen, &EditorScreen::ToggleFill));
    AddLabelButton(scene, "EditorRules", &controls, {590, ACTION_ROW_TOP, wide + 60, SMALL_BUTTON},
                   Art::BUTTON, "editor_rules")
        .OnClick(Call(screen, &EditorScreen::ToggleRules));
    AddLabelButton(scene, "EditorNew", &controls, {870, ACTION_ROW_TOP, wide - 20, SMALL_BUTTON}, Art::BUTTON,
                   "editor_new")
        .OnClick(Call(screen, &EditorScreen::NewLevel));
    const float last = 300;
    // Three buttons and four gaps: (1080 - 900) / 4 = 45, so the buttons start at 45, 390 and 735.
    const float gap = (CONTROLS.x - 3 * last) / 4;
    AddLabelButton(scene, "EditorBack", &controls, {gap, LAST_ROW_TOP, last, SMALL_BUTTON}, Art::BUTTON,
                   "editor_back")
        .OnClick(Call(screen, &EditorScreen::Back));
    AddLabelButton(scene, "EditorSave", &controls, {2 * gap + last, LAST_ROW_TOP, last, SMALL_BUTTON},
                   Art::BUTTON, "editor_save")
        .OnClick(Call(screen, &EditorScreen::Save));
    AddLabelButton(scene, "EditorPlay", &controls, {3 * gap + 2 * last, LAST_ROW_TOP, last, SMALL_BUTTON},
                   Art::BUTTON, "editor_play")
        .OnClick(Call(screen, &EditorScreen::TestPlay));
}

} // namespace

void Build(engine::Scene& scene)
{
    engine::GameObject& canvas = AddScreenRoot(scene);
    EditorScreen& screen = AddBoard(scene, canvas);

    auto& controls = AddDecoration(scene, "EditorControls", &canvas, {}, "");
    // Scaled by 0.77 the box is 831.6 units wide, so beside the 1080 square the two take 1911.6.
    // The buttons keep their positions in the unscaled box in both orientations.
    Lay(controls, engine::Place::At(engine::Anchor::Bottom, CONTROLS))
        .Landscape(engine::Place::At(engine::Anchor::Right, CONTROLS).ScaledBy(LANDSCAPE_CONTROLS_SCALE));
    screen.proofText =
        AddLine(scene, "EditorProofText", controls.Object(), {40, 0, CONTROLS.x - 80, 190}, BODY_SIZE);
    screen.toolText =
        AddLine(scene, "EditorToolText", controls.Object(), {40, 190, CONTROLS.x - 80, 60}, CAPTION_SIZE);
    AddPalette(scene, controls.Object(), screen);
    AddEdgeButtons(scene, controls.Object(), screen);
    AddActions(scene, controls.Object(), screen);
}

} // namespace EditorScene
