#pragma once

#include "level/RuleSet.h"
#include "level/draft/DraftTool.h"
#include "level/share/CellPieces.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace TileTool::Draft
{

// A level being made in the editor: a rectangle of cells (x from the left, y from the top row),
// each the pieces it holds, with the level's rules, title and author. It becomes a level text of
// the single-file form (Text) and is made from one (FromText), and changes by the editor's edits,
// each of which says whether it changed anything. Its size keeps within MIN_SIDE and MAX_SIDE
// cells each way: beyond that a board can no longer be drawn large enough to work on, nor proven
// while one draws.
class LevelDraft
{
public:
    static constexpr int MIN_SIDE = 3;
    static constexpr int MAX_SIDE = 30;
    // The size of a new draft: a room of floor inside walls, the player in it.
    static constexpr int NEW_WIDTH = 8;
    static constexpr int NEW_HEIGHT = 7;

    // A level the editor cannot take: larger than MAX_SIDE either way. The message is one
    // sentence for the player.
    class Error : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    enum class Edge
    {
        Top,
        Bottom,
        Left,
        Right
    };

    // A new draft: a room of NEW_WIDTH x NEW_HEIGHT with walls round it and the player inside.
    explicit LevelDraft(Data::RuleSet rules = Data::RuleSet::Own);
    // The board, rules, title and author of a level text in the single-file form: its cells from
    // the top row's first to the last that holds something. Throws Data::LevelFormatError for a
    // text that is no level and Error for one larger than the editor takes.
    static LevelDraft FromText(const std::string& levelText);

    int Width() const { return width; }
    int Height() const { return height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    const Share::CellPieces& At(int x, int y) const { return cells[Index(x, y)]; }

    Data::RuleSet Rules() const { return rules; }
    const std::string& Title() const { return title; }
    const std::string& Author() const { return author; }

    // The edits. Each returns whether the draft changed. A cell outside the board changes nothing.
    // Lays `tool` on one cell; the player tool moves the player there from wherever it stood.
    bool Paint(int x, int y, const DraftTool& tool);
    // Lays `tool` on every cell joined to (x, y) through its four sides that holds what (x, y)
    // holds.
    bool Fill(int x, int y, const DraftTool& tool);
    // One row or column more (`by` 1) or less (-1) at `edge`, within the size limits.
    bool Resize(Edge edge, int by);
    // Classic rules take the pieces of one colour (every crate and switch becomes that colour's)
    // and no holes (they become floor).
    bool SetRules(Data::RuleSet value);
    // Plain text (LevelText::NameProblem) of at most LevelText::MAX_NAME_BYTES; a name that is not
    // is refused and changes nothing.
    bool SetTitle(const std::string& value);
    bool SetAuthor(const std::string& value);

    // The level text: the rows (the bottom one at grid y 0), the camera framed for the level
    // screen (LevelFraming) and the star limits of `fewestPushes` (StarLimits), or none (all 0)
    // while they are not known.
    std::string Text(std::optional<int> fewestPushes) const;
    // Where the player starts, if anywhere.
    std::optional<std::pair<int, int>> PlayerCell() const;

    bool operator==(const LevelDraft&) const = default;

private:
    LevelDraft(int width, int height);
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
    void Set(int x, int y, const Share::CellPieces& cell) { cells[Index(x, y)] = cell; }
    void RemovePlayer();

    int width = 0;
    int height = 0;
    std::vector<Share::CellPieces> cells;
    Data::RuleSet rules = Data::RuleSet::Own;
    std::string title;
    std::string author;
};

} // namespace TileTool::Draft
