#pragma once

#include "level/draft/DraftHistory.h"
#include "level/draft/DraftTool.h"
#include "level/draft/LevelDraft.h"
#include "level/draft/LiveProof.h"

#include <memory>
#include <string>

namespace TileTool::Draft
{

// One editing session: the draft, its undo and redo, the tool in hand, the cursor the keys move
// and the live proof of the board as it stands. A stroke (a press, a drag over cells, the
// release) is one edit for undo, however many cells it paints; every other edit is one by itself.
// The editor screen drives it with the pointer, the keys and the game time of its frames; the
// tests drive it the same way.
class LevelEditor
{
public:
    LevelEditor(LevelDraft draft, std::shared_ptr<ProofProvider> provider);

    const LevelDraft& Draft() const { return draft; }
    const DraftTool& Tool() const { return tool; }
    // The tool in hand; under classic rules only their palette's tools are taken.
    bool SelectTool(const DraftTool& value);
    int CursorX() const { return cursorX; }
    int CursorY() const { return cursorY; }
    // Moves the cursor by a cell, kept on the board.
    void MoveCursor(int dx, int dy);

    // A stroke of the tool in hand: Press on a cell, Drag onto the next ones, Release. Fill lays
    // the tool in hand on the whole region under a cell. Each returns whether the draft changed.
    bool Press(int x, int y);
    bool Drag(int x, int y);
    void Release();
    bool Fill(int x, int y);
    // The tool in hand at the cursor, as one edit (the Enter key).
    bool PaintAtCursor();
    bool Resize(LevelDraft::Edge edge, int by);
    bool SetRules(Data::RuleSet rules);
    bool SetTitle(const std::string& title);
    bool SetAuthor(const std::string& author);
    bool Undo();
    bool Redo();
    bool CanUndo() const { return history.CanUndo(); }
    bool CanRedo() const { return history.CanRedo(); }

    // Once a frame, with the game time: the proof starts once the pen rests. Whether a new proof
    // came in.
    bool Update(double now);
    LiveProof& Proof() { return proof; }
    const LiveProof& Proof() const { return proof; }
    // The level as it stands in the single-file form, with the proven star limits when the proof
    // on show is of it and found it can be won.
    std::string Text() const;
    // Edits made since the session began (undo and redo count), for a screen that redraws on change.
    int Changes() const { return changes; }

private:
    // Records `before` unless the stroke in progress has already recorded its start.
    bool Changed(const LevelDraft& before, bool changed);
    void KeepCursorOnBoard();
    // The draft an undo or redo gave back, if any.
    bool Restore(std::optional<LevelDraft> kept);
    // After any change: counted, the cursor kept on the board, the proof told.
    void Show();

    LevelDraft draft;
    DraftHistory history;
    DraftTool tool{DraftTool::Kind::Wall};
    int cursorX = 0;
    int cursorY = 0;
    bool stroking = false;
    bool strokeRecorded = false;
    int changes = 0;
    double now = 0;
    LiveProof proof;
};

} // namespace TileTool::Draft
