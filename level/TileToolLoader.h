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
// thresholds on. A positive `level` builds that level whatever the current level is.
class TileToolLoader : public engine::Cloneable<TileToolLoader>
{
public:
    TileToolLoader() = default;
    TileToolLoader(const TileToolLoader&) = default;

    engine::Ref<Builder::TileToolBuilder> builder;
    int level = 0;

    // Whether the last build went through (false until then).
    bool Built() const { return built; }

protected:
    void OnStart() override;

private:
    engine::Routine Load();
    bool built = false;
};

} // namespace TileTool::Loader
