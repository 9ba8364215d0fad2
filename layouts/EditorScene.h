#pragma once

namespace engine
{
class Scene;
}

// The level editor (build index 4): the board being drawn in a square at the top (on the left in
// landscape), and below it (beside it) what the proof found, the palette of pieces, the buttons
// that grow and shrink the board by each edge, undo, redo, fill, the rules, a new level, test play,
// save and back.
namespace EditorScene
{
inline constexpr const char* NAME = "Editor";

void Build(engine::Scene& scene);
} // namespace EditorScene
