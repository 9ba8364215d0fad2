/*
 * Runs an editing session by passing each edit through the same steps: copy the draft, change it,
 * then let Changed record the copy, move the cursor back onto the board and tell the proof. Undo
 * and redo go through Restore instead, which shows the draft without recording it. Update supplies
 * the time that later edits are stamped with.
 */
#include "level/draft/LevelEditor.h"

#include <algorithm>

namespace TileTool::Draft
{

LevelEditor::LevelEditor(LevelDraft draft, std::shared_ptr<ProofProvider> provider)
    : draft(std::move(draft)), proof(std::move(provider))
{
    // The parameter of the same name has been moved from, so the member must be named through
    // this.
    if (const auto player = this->draft.PlayerCell())
    {
        cursorX = player->first;
        cursorY = player->second;
    }
    this->proof.Edited(this->draft.Text(std::nullopt), now);
}

bool LevelEditor::SelectTool(const DraftTool& value)
{
    const auto palette = DraftTool::Palette(draft.Rules());
    if (std::find(palette.begin(), palette.end(), value) == palette.end())
        return false;
    tool = value;
    return true;
}

void LevelEditor::MoveCursor(int dx, int dy)
{
    cursorX += dx;
    cursorY += dy;
    KeepCursorOnBoard();
}

void LevelEditor::KeepCursorOnBoard()
{
    cursorX = std::clamp(cursorX, 0, draft.Width() - 1);
    cursorY = std::clamp(cursorY, 0, draft.Height() - 1);
}

bool LevelEditor::Changed(const LevelDraft& before, bool changed)
{
    if (!changed)
        return false;
    // Within a stroke only the first cell that really changes is recorded. A drag over five cells
    // of which three change gives one undo step, holding the draft from before the first of them.
    // Outside a stroke the flag ends up false, so each edit is recorded.
    if (!stroking || !strokeRecorded)
        history.Record(before);
    strokeRecorded = stroking;
    Show();
    return true;
}

bool LevelEditor::Press(int x, int y)
{
    // Ends a stroke that was left open, so that this press gets an undo step of its own.
    Release();
    stroking = true;
    return Drag(x, y);
}

bool LevelEditor::Drag(int x, int y)
{
    if (!stroking)
        return false;
    const LevelDraft before = draft;
    return Changed(before, draft.Paint(x, y, tool));
}

void LevelEditor::Release()
{
    stroking = false;
    strokeRecorded = false;
}

bool LevelEditor::Fill(int x, int y)
{
    Release();
    const LevelDraft before = draft;
    return Changed(before, draft.Fill(x, y, tool));
}

bool LevelEditor::PaintAtCursor()
{
    Release();
    const LevelDraft before = draft;
    return Changed(before, draft.Paint(cursorX, cursorY, tool));
}

bool LevelEditor::Resize(LevelDraft::Edge edge, int by)
{
    Release();
    const LevelDraft before = draft;
    return Changed(before, draft.Resize(edge, by));
}

bool LevelEditor::SetRules(Data::RuleSet rules)
{
    Release();
    const LevelDraft before = draft;
    if (!Changed(before, draft.SetRules(rules)))
        return false;
    // Selecting the tool in hand again tests it against the new palette; a hole, for example, is
    // missing under classic rules, and the wall replaces it.
    if (!SelectTool(tool))
        tool = DraftTool(DraftTool::Kind::Wall);
    return true;
}

bool LevelEditor::SetTitle(const std::string& title)
{
    Release();
    const LevelDraft before = draft;
    return Changed(before, draft.SetTitle(title));
}

bool LevelEditor::SetAuthor(const std::string& author)
{
    Release();
    const LevelDraft before = draft;
    return Changed(before, draft.SetAuthor(author));
}

bool LevelEditor::Undo()
{
    Release();
    return Restore(history.Undo(draft));
}

bool LevelEditor::Redo()
{
    Release();
    return Restore(history.Redo(draft));
}

bool LevelEditor::Restore(std::optional<LevelDraft> kept)
{
    if (!kept)
        return false;
    draft = std::move(*kept);
    Show();
    return true;
}

void LevelEditor::Show()
{
    ++changes;
    // A resize or an undo may have made the board smaller than the cursor's position.
    KeepCursorOnBoard();
    // The text goes without star limits, so that the same draft gives the same text before and
    // after its proof and LiveProof can recognise it.
    proof.Edited(draft.Text(std::nullopt), now);
}

bool LevelEditor::Update(double time)
{
    now = time;
    return proof.Update(now);
}

std::string LevelEditor::Text() const
{
    const std::optional<LevelProof>& proven = proof.Proof();
    // An edit still waiting or being proved leaves the state other than Proven, so limits of an
    // earlier board are not written.
    const bool stars = proof.GetState() == LiveProof::State::Proven && proven && proven->solvable == true;
    return draft.Text(stars ? std::optional<int>(proven->pushes) : std::nullopt);
}

} // namespace TileTool::Draft
