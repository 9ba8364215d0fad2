#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace TileTool::Builder
{
class TileToolBuilder;
}

namespace TileTool::Loader
{

// When the level screen starts, waits until the game manager exists and the screen listens to
// PlayEvents, has the builder build the level to be played, gives the switch count to the game
// manager and announces the level with its three star limits. A positive `level` builds that level whatever
// the current level is. A level that cannot be built is reported in the log and announced to the screen,
// which tells the player.
class TileToolLoader : public engine::Cloneable<TileToolLoader>
{
public:
    TileToolLoader() = default;
    TileToolLoader(const TileToolLoader&) = default;

    engine::Ref<Builder::TileToolBuilder> builder;
    int level = 0;

    // Localisation key of the alert shown when the level cannot be built.
    static constexpr const char* LEVEL_BROKEN_TEXT = "alert_level_broken";

    // Whether the last build went through (false until then).
    bool Built() const { return built; }

protected:
    void OnStart() override;

private:
    engine::Routine Load();
    bool built = false;
};

} // namespace TileTool::Loader
