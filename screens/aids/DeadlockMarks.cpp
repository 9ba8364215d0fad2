/*
 * Marks the crates that the provider reports as lost. Play events only raise a flag; the frame
 * loop judges the board once it is at rest, and places the marks anew each frame. Judge turns the
 * provider's cells into references to crates, which is why a mark can follow its crate between two
 * judgements. Finishing the level empties the list and ends the judging.
 */
#include "screens/aids/DeadlockMarks.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteDisplay.h"
#include "game/DeadlockProvider.h"
#include "game/PlayEvents.h"
#include "level/BuiltBoard.h"
#include "rules/Crate.h"
#include "screens/aids/BoardReader.h"

#include <algorithm>

void DeadlockMarks::OnStart()
{
    PlayEvents::Listen(*this);
}

void DeadlockMarks::OnMovesChanged(int)
{
    pending = true;
}

void DeadlockMarks::OnPushesChanged(int)
{
    pending = true;
}

void DeadlockMarks::OnLevelFinished()
{
    finished = true;
    marked.clear();
    Place();
}

void DeadlockMarks::OnFrame()
{
    // The flag drops only when Judge returns true; while a piece is moving it stays up and the
    // next frame tries again.
    if (pending && !finished && Judge())
        pending = false;
    Place();
}

bool DeadlockMarks::Judge()
{
    const BuiltBoard* board = BuiltBoard::Of(builder);
    const std::shared_ptr<DeadlockProvider> provider = DeadlockProvider::Installed();
    // True means that there is nothing to wait for, not that a judgement was made. The next move
    // raises the flag again.
    if (!board || !provider)
        return true;
    // Asked once and kept, since the question depends on the level text alone.
    if (!judged)
        judged = provider->Judges(board->LevelText());
    if (!*judged)
        return true;
    const std::optional<BoardPosition> position = BoardReader::AtRest(*board);
    if (!position)
        return false;
    const std::vector<engine::Cell> dead = provider->DeadCrates(*position);
    marked.clear();
    for (const auto& [code, crates] : board->PlacedCrates())
        for (const engine::Ref<Crate>& ref : crates)
        {
            Crate* crate = ref.Get();
            // The provider answers with cells, so fallen and locked crates are left out here;
            // otherwise one lying on a reported cell would be marked as well.
            if (!crate || !crate->Object().ActiveSelf() || !crate->IsMoveable())
                continue;
            const engine::Cell cell = engine::CellUnder(crate->Object().Position());
            if (std::find(dead.begin(), dead.end(), cell) != dead.end())
                marked.emplace_back(crate);
        }
    return true;
}

engine::SpriteDisplay& DeadlockMarks::Mark(std::size_t index)
{
    // Grows the pool until the index exists and replaces a mark whose object is gone. With one
    // mark made, asking for index 2 creates two more.
    while (marks.size() <= index || !marks[index].Get())
    {
        engine::GameObject& object = engine::Runtime::Current().World().Create("DeadlockMark");
        auto& display = object.Add<engine::SpriteDisplay>(markPicture);
        display.SetTint(markTint);
        display.SetSortingOrder(markSortingOrder);
        if (marks.size() <= index)
            marks.emplace_back(display);
        else
            marks[index] = display;
    }
    return *marks[index].Get();
}

void DeadlockMarks::Place()
{
    std::size_t used = 0;
    for (const engine::Ref<Crate>& ref : marked)
    {
        const Crate* crate = ref.Get();
        // A skipped crate uses up no mark, so the marks in use are always the first ones in the
        // pool.
        if (!crate || !crate->Object().ActiveInHierarchy())
            continue;
        engine::GameObject& mark = Mark(used++).Object();
        const engine::Vec3 at = crate->Object().Position();
        if (mark.Position() != at)
            mark.SetPosition(at);
        if (!mark.ActiveSelf())
            mark.SetActive(true);
    }
    // Spare marks are hidden and kept for later use: with five made and two in use, indices 2 to 4
    // are switched off.
    for (std::size_t i = used; i < marks.size(); ++i)
        if (engine::SpriteDisplay* display = marks[i].Get(); display && display->Object().ActiveSelf())
            display->Object().SetActive(false);
}

std::vector<engine::Cell> DeadlockMarks::MarkedCells() const
{
    std::vector<engine::Cell> cells;
    // An active mark is one in use, because Place hides the others; the answer is therefore as
    // fresh as the last Place.
    for (const engine::Ref<engine::SpriteDisplay>& ref : marks)
        if (const engine::SpriteDisplay* display = ref.Get(); display && display->Object().ActiveSelf())
            cells.push_back(engine::CellUnder(display->Object().Position()));
    return cells;
}
