/*
 * On start, passes its tile layer to the crate on the same object, if any.
 */
#include "rules/CratePreparer.h"

#include "engine/core/GameObject.h"
#include "engine/tiles/TileLayer.h"
#include "rules/Crate.h"

void CratePreparer::OnStart()
{
    if (auto* crate = Object().Get<Crate>())
        crate->SetIceTilemap(tilemap.Get());
}
