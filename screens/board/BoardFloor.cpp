#include "screens/board/BoardFloor.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/render/PictureLibrary.h"
#include "engine/tiles/Direction.h"
#include "engine/tiles/TileLayer.h"
#include "rules/Player.h"

#include <algorithm>

namespace
{
engine::Cell CellOf(const engine::GameObject& object)
{
    return engine::CellUnder(object.Position());
}

void Grow(engine::Cell& min, engine::Cell& max, engine::Cell cell)
{
    min = {std::min(min.x, cell.x), std::min(min.y, cell.y)};
    max = {std::max(max.x, cell.x), std::max(max.y, cell.y)};
}

// The level's own cells, row after row, as one flat array of marks: the fill costs a few
// operations a cell on any board, with no hashing.
class RowSlots
{
public:
    static constexpr std::size_t OUTSIDE = static_cast<std::size_t>(-1);

    explicit RowSlots(const std::vector<BoardFloor::RowSpan>& levelRows)
        : rows(levelRows), rowStart(levelRows.size() + 1, 0), top(levelRows.front().y)
    {
        for (std::size_t i = 0; i < rows.size(); ++i)
            rowStart[i + 1] =
                rowStart[i] + static_cast<std::size_t>(std::max(0, rows[i].lastX - rows[i].firstX + 1));
    }

    std::size_t Count() const { return rowStart.back(); }
    // The mark of `c`, or OUTSIDE for a cell beyond the rows.
    std::size_t Of(engine::Cell c) const
    {
        const long long index = top - c.y;
        if (index < 0 || index >= static_cast<long long>(rows.size()))
            return OUTSIDE;
        const BoardFloor::RowSpan& row = rows[static_cast<std::size_t>(index)];
        if (c.x < row.firstX || c.x > row.lastX)
            return OUTSIDE;
        return rowStart[static_cast<std::size_t>(index)] + static_cast<std::size_t>(c.x - row.firstX);
    }

private:
    const std::vector<BoardFloor::RowSpan>& rows;
    std::vector<std::size_t> rowStart;
    long long top;
};

// Marks every cell `seed` reaches without crossing a wall; false as soon as the reach leaves
// the rows. It fills a run of a row at a time, so what waits is a cell for each run begun above
// or below, never every cell of the board.
bool Reach(const engine::TileLayer& walls, engine::Cell seed, const RowSlots& slots,
           std::vector<unsigned char>& reached, std::vector<engine::Cell>& open)
{
    open.assign(1, seed);
    // Whether `cell` is still to be filled; false for a cell beyond the rows, with `out` set.
    bool out = false;
    auto isOpen = [&](engine::Cell cell)
    {
        const std::size_t slot = slots.Of(cell);
        out = slot == RowSlots::OUTSIDE;
        return !out && !reached[slot] && !walls.HasTile(cell);
    };
    while (!open.empty())
    {
        const engine::Cell at = open.back();
        open.pop_back();
        if (!isOpen(at))
            continue;
        int left = at.x, right = at.x;
        while (isOpen({left - 1, at.y}))
            --left;
        if (out)
            return false;
        while (isOpen({right + 1, at.y}))
            ++right;
        if (out)
            return false;
        for (int x = left; x <= right; ++x)
            reached[slots.Of({x, at.y})] = 1;
        for (int y : {at.y + 1, at.y - 1})
        {
            bool inRun = false;
            for (int x = left; x <= right; ++x)
            {
                const bool next = isOpen({x, y});
                if (out)
                    return false;
                if (next && !inRun)
                    open.push_back({x, y});
                inRun = next;
            }
        }
    }
    return true;
}
} // namespace

void BoardFloor::VisitFloorCells(const engine::TileLayer& walls, const Seeds& seeds,
                                 const std::vector<RowSpan>& rows,
                                 const std::function<void(engine::Cell)>& visit)
{
    if (rows.empty())
        return;
    const RowSlots slots(rows);
    std::vector<unsigned char> reached(slots.Count(), 0);
    std::vector<engine::Cell> open;
    bool escaped = false;
    seeds(
        [&](engine::Cell seed)
        {
            const std::size_t slot = slots.Of(seed);
            if (!escaped && slot != RowSlots::OUTSIDE && !reached[slot])
                escaped = !Reach(walls, seed, slots, reached, open);
        });
    for (const RowSpan& row : rows)
        for (int x = row.firstX; x <= row.lastX; ++x)
            if (escaped ? !walls.HasTile({x, row.y}) : reached[slots.Of({x, row.y})])
                visit({x, row.y});
}

std::vector<engine::Cell> BoardFloor::FloorCells(const engine::TileLayer& walls,
                                                 const std::vector<engine::Cell>& seeds,
                                                 const std::vector<RowSpan>& rows)
{
    std::vector<engine::Cell> cells;
    const Seeds listed = [&seeds](const std::function<void(engine::Cell)>& each)
    {
        for (engine::Cell seed : seeds)
            each(seed);
    };
    VisitFloorCells(walls, listed, rows, [&cells](engine::Cell cell) { cells.push_back(cell); });
    return cells;
}

std::vector<engine::Cell> BoardFloor::FloorCells(const engine::TileLayer& walls,
                                                 const std::vector<engine::Cell>& seeds, engine::Cell min,
                                                 engine::Cell max)
{
    std::vector<RowSpan> rows;
    for (int y = max.y; y >= min.y; --y)
        rows.push_back({y, min.x, max.x});
    return FloorCells(walls, seeds, rows);
}

void BoardFloor::OnFrame()
{
    if (!laid && isBuilt && isBuilt())
        Lay();
}

void BoardFloor::Lay()
{
    laid = true;
    auto* floor = Object().Get<engine::TileLayer>();
    const engine::TileLayer* wallGrid = walls.Get();
    if (!floor || !wallGrid)
        return;

    // The seeds are gone through twice, for the box around them and for the fill, rather than
    // listed: a big board has one for every crate and every switch.
    bool any = false;
    engine::Cell min{}, max{};
    auto note = [&](engine::Cell cell)
    {
        if (!any)
            min = max = cell;
        any = true;
        Grow(min, max, cell);
    };
    wallGrid->Grid().ForEach([&](engine::Cell cell, const engine::TileRef&) { note(cell); });
    ForEachSeed(note);
    if (!any)
        return;

    // The level's own rows bound the fill, so pieces far apart never floor the plain between them.
    std::vector<RowSpan> rows = levelRows ? levelRows() : std::vector<RowSpan>{};
    const auto tile =
        std::make_shared<engine::Tile>(FLOOR_TILE, engine::Runtime::Current().Pictures().Find(FLOOR_TILE));
    if (rows.empty())
        for (int y = max.y; y >= min.y; --y)
            rows.push_back({y, min.x, max.x});
    // Each cell is laid as the fill finds it: a big board's floor is never listed first.
    VisitFloorCells(
        *wallGrid, [this](const std::function<void(engine::Cell)>& each) { ForEachSeed(each); }, rows,
        [floor, &tile](engine::Cell cell) { floor->SetTile(cell, tile); });
}

void BoardFloor::ForEachSeed(const std::function<void(engine::Cell)>& each) const
{
    const engine::TileLayer* wallGrid = walls.Get();
    for (const auto& grid : grids)
        if (const engine::TileLayer* layer = grid.Get(); layer && layer != wallGrid)
            layer->Grid().ForEach([&](engine::Cell cell, const engine::TileRef&) { each(cell); });
    if (Player* piece = player.Get())
        each(CellOf(piece->Object()));
    for (const engine::ObjectRef& holder : {crateHolder, holeHolder})
        if (engine::GameObject* parent = holder.Get())
            for (engine::GameObject* child : parent->Children())
                each(CellOf(*child));
}
