#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class TileLayer;
}

// Gives a crate placed by hand in a screen its ice grid (such crates have no arrow grid).
class CratePreparer : public engine::Cloneable<CratePreparer>
{
public:
    CratePreparer() = default;
    CratePreparer(const CratePreparer&) = default;

    engine::Ref<engine::TileLayer> tilemap;

protected:
    void OnStart() override;
};
