#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Picture.h"
#include "engine/tiles/Cell.h"
#include "game/PlayListener.h"

#include <optional>
#include <vector>

namespace engine
{
class SpriteDisplay;
}
class Crate;

// The deadlock warning on the level screen: once a move has come to rest, the installed
// DeadlockProvider judges the board, and every crate that has lost the level gets a faint mark over
// it, so the player knows to undo. The marks follow their crates and are judged again after every
// move, undo and redo, so an undo that frees a crate takes its mark away. Marks are only drawn; they
// change nothing of play. Without a provider (the browser) nothing is ever marked.
class DeadlockMarks : public engine::Cloneable<DeadlockMarks>, public PlayListener
{
public:
    DeadlockMarks() = default;
    DeadlockMarks(const DeadlockMarks&) = default;

    // Set by the layout.
    // The component that built the board (a BuiltBoard).
    engine::Ref<engine::Component> builder;
    engine::PictureRef markPicture;
    engine::Color markTint;
    // Over the crates, under the hint's marks.
    int markSortingOrder = 39;

    // The cells of the crates marked now.
    std::vector<engine::Cell> MarkedCells() const;

    void OnMovesChanged(int moveCount) override;
    void OnPushesChanged(int pushCount) override;
    void OnLevelFinished() override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    // Judges the board when it is at rest; false while something still moves.
    bool Judge();
    // Puts each mark over its crate, hiding the marks not in use.
    void Place();
    engine::SpriteDisplay& Mark(std::size_t index);

    std::vector<engine::Ref<Crate>> marked;
    std::vector<engine::Ref<engine::SpriteDisplay>> marks;
    bool pending = false;
    bool finished = false;
    // Whether the provider judges this level, once asked.
    std::optional<bool> judged;
};
