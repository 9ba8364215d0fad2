/*
 * Takes a snapshot of the board for the player aids. It gives up as soon as the player or one
 * crate is found moving, so a caller never gets a position from the middle of a move.
 */
#include "screens/aids/BoardReader.h"

#include "engine/core/GameObject.h"
#include "level/BuiltBoard.h"
#include "rules/Crate.h"
#include "rules/Player.h"

std::optional<BoardPosition> BoardReader::AtRest(const BuiltBoard& board)
{
    const Player* player = board.BoardPlayer();
    if (!player || player->IsMoving() || board.LevelText().empty())
        return std::nullopt;
    BoardPosition position;
    position.levelText = board.LevelText();
    position.player = engine::CellUnder(player->Object().Position());
    for (const auto& [code, crates] : board.PlacedCrates())
        for (const engine::Ref<Crate>& ref : crates)
        {
            const Crate* crate = ref.Get();
            if (!crate)
                continue;
            if (crate->IsMoving())
                return std::nullopt;
            BoardPosition::CratePlace place{engine::CellUnder(crate->Object().Position()), code};
            // The order matters: an inactive crate counts as fallen even if it cannot be moved
            // either. A crate that passes both tests keeps the default state.
            if (!crate->Object().ActiveSelf())
                place.state = BoardPosition::CrateState::Fallen;
            else if (!crate->IsMoveable())
                place.state = BoardPosition::CrateState::Locked;
            position.crates.push_back(place);
        }
    return position;
}
