#pragma once

namespace engine
{
class Scene;
}

// The managers that live for the whole run, as the main menu lays them out: the game manager,
// the music manager, the rate manager and the ad manager. Each copy made by a later visit of the
// main menu removes itself.
namespace KeptManagers
{
void Build(engine::Scene& scene);
}
