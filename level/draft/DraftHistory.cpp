/*
 * Keeps whole drafts in two stacks and trades the current one for a kept one, so undo and redo
 * bring back a state instead of reversing an edit.
 */
#include "level/draft/DraftHistory.h"

namespace TileTool::Draft
{

void DraftHistory::Record(const LevelDraft& before)
{
    undone.push_back(before);
    // Undo and Redo need no such check, as they only move steps between the stacks.
    if (undone.size() > MAX_STEPS)
        undone.pop_front();
    redone.clear();
}

std::optional<LevelDraft> DraftHistory::Undo(const LevelDraft& current)
{
    if (undone.empty())
        return std::nullopt;
    LevelDraft previous = std::move(undone.back());
    undone.pop_back();
    redone.push_back(current);
    return previous;
}

std::optional<LevelDraft> DraftHistory::Redo(const LevelDraft& current)
{
    if (redone.empty())
        return std::nullopt;
    LevelDraft next = std::move(redone.back());
    redone.pop_back();
    undone.push_back(current);
    return next;
}

} // namespace TileTool::Draft
