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

// When the level screen starts, waits until the game manager and the screen's controller exist,
// has the builder build the level to be played and hands the switch count and the three star
// thresholds on. A positive `level` builds that level whatever the current level is. A level that
// cannot be built is reported in the log and, to the player, in the screen's alert dialog.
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
