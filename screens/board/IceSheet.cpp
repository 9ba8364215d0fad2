#include "screens/board/IceSheet.h"

#include "art/IceShapes.h"
#include "engine/core/GameObject.h"
#include "engine/tiles/TileLayer.h"

void IceSheet::OnFrame()
{
    if (!laid && isBuilt && isBuilt())
        Lay();
}

void IceSheet::Lay()
{
    laid = true;
    auto* sheet = Object().Get<engine::TileLayer>();
    engine::TileLayer* grid = ice.Get();
    if (!sheet || !grid || pictures.size() < Art::IceShapes::COUNT)
        return;
    grid->Grid().ForEach(
        [&](engine::Cell cell, const engine::TileRef&)
        { sheet->SetTile(cell, pictures[static_cast<std::size_t>(Art::IceShapes::IndexAt(*grid, cell))]); });
    // The sheet covers every ice cell but leaves the open corners clear: the plain ice must not
    // show through them.
    engine::Color hidden = grid->Tint();
    hidden.a = 0;
    grid->SetTint(hidden);
}
