#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace TileTool::Builder
{
class TileToolBuilder;
}

namespace TileTool::IO
{

// Holds the builder for editing tools; the game itself does nothing with it.
class TileIO : public engine::Cloneable<TileIO>
{
public:
    TileIO() = default;
    TileIO(const TileIO&) = default;

    engine::Ref<Builder::TileToolBuilder> builder;
};

} // namespace TileTool::IO
