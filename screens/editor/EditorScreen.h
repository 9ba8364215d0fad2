#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "level/draft/LevelEditor.h"

#include <memory>
#include <optional>
#include <string>

namespace engine
{
class Camera;
class Text;
class TileLayer;
} // namespace engine

// The level editor's screen: the board being drawn, painted by a press or a drag of the pointer
// (mouse or finger) that begins on the board, the tool in hand from the palette, undo and redo
// (their buttons, Z / Ctrl+Z and Y / Ctrl+Y), the board grown or shrunk by its edges, and beside
// it what the live proof found, in words. The session (the draft, its history, the proof) is kept
// while the game runs, so that after a test play, or a trip to the menu, the editor is where it
// was left. Test play makes the draft the level in play; saving keeps it in "My levels".
class EditorScreen : public engine::Cloneable<EditorScreen>
{
public:
    EditorScreen() = default;
    EditorScreen(const EditorScreen&) = default;

    // Set by the layout.
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::TileLayer> floorLayer;
    engine::Ref<engine::TileLayer> markLayer;
    engine::Ref<engine::TileLayer> wallLayer;
    engine::Ref<engine::TileLayer> pieceLayer;
    engine::Ref<engine::Text> proofText;
    engine::Ref<engine::Text> toolText;

    // The picture a palette button shows for `tool` (nothing for the eraser).
    static const char* PictureOf(const TileTool::Draft::DraftTool& tool);

    // The session in the editor, made (a new draft) the first time it is asked for.
    static TileTool::Draft::LevelEditor& Session();
    // Starts a new session on `draft`; `savedAs` is the name of the player's level it is, if any.
    static void Open(TileTool::Draft::LevelDraft draft, std::string savedAs = "");
    // The name among the player's levels the session was saved as ("" before a first save).
    static const std::string& SavedAs();
    // Whether the level in play is the editor's, played to test it: leaving it comes back here.
    static bool TestPlaying();
    static void SetTestPlaying(bool value);

    // Bound to buttons.
    void ChooseTool(const std::string& toolName);
    void ToggleFill();
    void Undo();
    void Redo();
    void Grow(TileTool::Draft::LevelDraft::Edge edge);
    void Shrink(TileTool::Draft::LevelDraft::Edge edge);
    void ToggleRules();
    void NewLevel();
    void TestPlay();
    void Save();
    void Back();

    bool FillMode() const { return fillMode; }
    // The draft cell under a canvas point, if it lies on the board.
    std::optional<std::pair<int, int>> CellUnder(engine::Vec2 canvasPoint) const;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void ReadPointer();
    void ReadKeys();
    void Redraw();
    void FrameBoard();
    void ShowProof();
    void ShowTool();

    bool fillMode = false;
    bool stroking = false;
    int drawnChanges = -1;
    // What the proof's line shows: the proof's state and its count of proofs taken in, so that a
    // new state or proof replaces it (and a message, until then, stays).
    std::pair<int, int> proofShown{-1, -1};
};
