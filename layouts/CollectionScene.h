#pragma once

namespace engine
{
class Scene;
}

// The collection screen (build index 5): the chosen collection's title and author, how many of
// its levels are solved, a page of its levels as small board pictures with their numbers and
// solved marks (3 x 4 in portrait, 6 x 2 in landscape), previous and next, and the back, home
// and music buttons.
namespace CollectionScene
{
inline constexpr const char* NAME = "Collection";
inline constexpr int CELLS = 12;

void Build(engine::Scene& scene);
} // namespace CollectionScene
