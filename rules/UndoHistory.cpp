/*
 * Keeps two stacks of records, one to undo and one to redo, with the newest at the back of each. A
 * level move goes onto the first and raises the move count; an undo moves it to the second and
 * lowers the count. A redo does not move the record back: it makes the player step again, and that
 * step adds a fresh record of its own.
 */
#include "rules/UndoHistory.h"

#include "game/PlayEvents.h"
#include "rules/Crate.h"
#include "rules/Player.h"

#include <algorithm>

void UndoHistory::Add(Player& player, engine::Vec2 direction)
{
    MovingHistory record;
    record.AddPlayerPosition(player);
    record.step = -direction;
    AddLevelRecord(record);
}

void UndoHistory::Add(Player& player, Crate& crate, engine::Vec2 direction)
{
    MovingHistory record;
    record.AddPlayerPosition(player);
    record.AddCratePosition(crate);
    record.step = -direction;
    AddLevelRecord(record);
}

void UndoHistory::AddLevelRecord(const MovingHistory& record)
{
    records.push_back(record);
    // The step a redo makes is recorded through here too; without the flag it would wipe the redos
    // still waiting behind it.
    if (!redoing)
        redoRecords.clear();
    PlayEvents::MovesChanged(++moveCount);
}

void UndoHistory::Add(const MovingHistory& record)
{
    records.push_back(record);
}

std::optional<MovingHistory> UndoHistory::TakeBack(bool (MovingHistory::*back)())
{
    // The record is tried while still in the list, so a refusal leaves the history as it was.
    if (records.empty() || !(records.back().*back)())
        return std::nullopt;
    MovingHistory taken = records.back();
    records.pop_back();
    return taken;
}

void UndoHistory::Back()
{
    const std::optional<MovingHistory> taken = TakeBack(&MovingHistory::Back);
    if (!taken)
        return;
    // A record of the tutorial or of a screen that was left is dropped with no effect: nothing of
    // it can be made again.
    const bool ofThisLevel = static_cast<bool>(taken->player);
    if (ofThisLevel)
        redoRecords.push_back(*taken);
    // ResetMoves zeroes the count but keeps older records, so an undo can reach past the level's
    // start; the count then stays at 0.
    if (ofThisLevel && moveCount > 0)
        PlayEvents::MovesChanged(--moveCount);
    PlayEvents::Undone();
}

bool UndoHistory::Redo()
{
    if (redoRecords.empty())
        return false;
    Player* walker = redoRecords.back().player.Get();
    if (!walker)
    {
        // Its screen was left: nothing of it can be made again.
        redoRecords.clear();
        return false;
    }
    // A crate still sliding or riding would meet the step at another moment than it did.
    if (Crate::AnyStepping())
        return false;
    redoing = true;
    const bool stepped = walker->StepAgain(redoRecords.back().step);
    redoing = false;
    if (!stepped)
        return false;
    // Popped only after the step has started; the flag kept the list whole, so the last record is
    // still the one just redone.
    redoRecords.pop_back();
    PlayEvents::Redone();
    return true;
}

void UndoHistory::ResetMoves()
{
    moveCount = 0;
    redoRecords.clear();
}

std::string UndoHistory::MovesText() const
{
    std::string letters;
    // Only the newest records belong to this level: with 5 records and a count of 2, the last two
    // are spelled. The smaller number keeps the start inside the list.
    const std::size_t count = std::min(static_cast<std::size_t>(moveCount), records.size());
    for (auto record = records.end() - static_cast<std::ptrdiff_t>(count); record != records.end(); ++record)
    {
        char letter = 'r';
        if (record->step.y > 0.5f)
            letter = 'u';
        else if (record->step.y < -0.5f)
            letter = 'd';
        else if (record->step.x < -0.5f)
            letter = 'l';
        // A push with step (0, 1) first gets 'u', then becomes 'U'.
        letters += record->crate ? static_cast<char>(letter - 'a' + 'A') : letter;
    }
    return letters;
}
