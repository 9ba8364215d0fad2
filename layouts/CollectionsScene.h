#pragma once

namespace engine
{
class Scene;
}

// The collections screen (build index 4), between the main menu and play: its title and a line
// on how collections come, a page of entries (our own levels first, then the player's
// collections) with previous and next, and the home, paste, open (where files can be picked) and
// music buttons along the bottom.
namespace CollectionsScene
{
inline constexpr const char* NAME = "Collections";
// Entries a page, in one column in portrait and two in landscape.
inline constexpr int ENTRIES = 6;

void Build(engine::Scene& scene);
} // namespace CollectionsScene
