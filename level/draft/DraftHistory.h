#pragma once

#include "level/draft/LevelDraft.h"

#include <deque>
#include <optional>
#include <vector>

namespace TileTool::Draft
{

// The editor's undo and redo: the draft as it was before each edit, so that taking an edit back
// gives the very board, rules and names it had. A new edit forgets what was taken back. At most
// MAX_STEPS edits are kept; the oldest go first.
class DraftHistory
{
public:
    static constexpr std::size_t MAX_STEPS = 500;

    // `before` is the draft as it was before the edit just made.
    void Record(const LevelDraft& before);
    bool CanUndo() const { return !undone.empty(); }
    bool CanRedo() const { return !redone.empty(); }
    // The draft before the last edit (`current` is kept for a redo); nothing when there is none.
    std::optional<LevelDraft> Undo(const LevelDraft& current);
    std::optional<LevelDraft> Redo(const LevelDraft& current);

private:
    std::deque<LevelDraft> undone;
    std::vector<LevelDraft> redone;
};

} // namespace TileTool::Draft
