/*
 * Exercises a sparse grid of shared tiles keyed by integer cells, from plain storage up to the
 * ways other code follows its changes. SetTile is the way in for single cells, with a null tile
 * emptying one, and the count, bounds and visits must follow from what is stored. Changes can be
 * noticed in two ways: by comparing the pair of Identity and Changes with an earlier one, or by
 * registering a watcher that is called back. Copying, moving and clearing act on whole grids, so
 * they are checked against both. The last tests cover turning world positions into cells, cell
 * hashing and the tile itself.
 */
#include "engine/tiles/TileGrid.h"

#include "engine/tiles/TileWatcher.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

using engine::Cell;
using engine::Tile;
using engine::TileGrid;
using engine::TileRef;

namespace
{

// Tiles are held by shared pointer, so comparing GetTile with wall or ice asks for the very same
// object, not for one of equal name.
class TileGridTest : public testing::Test
{
protected:
    TileRef wall = std::make_shared<const Tile>("wall");
    TileRef ice = std::make_shared<const Tile>("ice");
    TileGrid grid;
};

TEST_F(TileGridTest, EmptyGridHasNothing)
{
    EXPECT_EQ(grid.Count(), 0u);
    EXPECT_FALSE(grid.HasTile({0, 0}));
    EXPECT_EQ(grid.GetTile({0, 0}), nullptr);
    EXPECT_EQ(grid.Bounds(), std::nullopt);
}

TEST_F(TileGridTest, SetHasGetPerCellIncludingNegativeCells)
{
    const std::vector<Cell> cells = {{0, 0}, {-1, 0}, {0, -1}, {-5, -7}, {3, -2}, {INT_MIN, INT_MAX}};
    for (const Cell cell : cells)
        grid.SetTile(cell, wall);

    EXPECT_EQ(grid.Count(), cells.size());
    for (const Cell cell : cells)
    {
        EXPECT_TRUE(grid.HasTile(cell)) << cell.x << "," << cell.y;
        EXPECT_EQ(grid.GetTile(cell), wall);
    }
    // Cells a faulty key would mix up with the filled ones: {5, 7} and {-3, 2} are filled cells
    // with their signs flipped, and {-1, -1} joins the negative halves of two others.
    for (const Cell neighbour : std::vector<Cell>{{1, 0}, {0, 1}, {-1, -1}, {5, 7}, {-3, 2}, {2, -3}})
        EXPECT_FALSE(grid.HasTile(neighbour)) << neighbour.x << "," << neighbour.y;
}

TEST_F(TileGridTest, SettingACellAgainReplacesItsTile)
{
    grid.SetTile({2, 3}, wall);
    grid.SetTile({2, 3}, ice);
    EXPECT_EQ(grid.Count(), 1u);
    EXPECT_EQ(grid.GetTile({2, 3})->Name(), "ice");
}

TEST_F(TileGridTest, NullTileEmptiesTheCellOnly)
{
    grid.SetTile({1, 1}, wall);
    grid.SetTile({1, 2}, ice);
    grid.SetTile({1, 1}, nullptr);
    // Emptying a cell that never held a tile is allowed and must not lower the count, which stays
    // at 1 for {1, 2}.
    grid.SetTile({9, 9}, nullptr);
    EXPECT_FALSE(grid.HasTile({1, 1}));
    EXPECT_FALSE(grid.HasTile({9, 9}));
    EXPECT_EQ(grid.GetTile({1, 2}), ice);
    EXPECT_EQ(grid.Count(), 1u);
}

TEST_F(TileGridTest, ClearAllTilesEmptiesTheGridAndItStaysUsable)
{
    grid.SetTile({1, 1}, wall);
    grid.SetTile({-4, 2}, ice);
    grid.ClearAllTiles();
    EXPECT_EQ(grid.Count(), 0u);
    EXPECT_FALSE(grid.HasTile({1, 1}));
    EXPECT_EQ(grid.Bounds(), std::nullopt);

    grid.SetTile({5, 5}, wall);
    EXPECT_EQ(grid.GetTile({5, 5}), wall);
    // The box starts afresh after clearing: it is the single cell {5, 5} and does not stretch back
    // to {1, 1}.
    EXPECT_EQ(grid.Bounds(), std::make_pair(Cell{5, 5}, Cell{5, 5}));
}

TEST_F(TileGridTest, ForEachVisitsEveryTileOnce)
{
    grid.SetTile({0, 0}, wall);
    grid.SetTile({-1, 3}, ice);
    grid.SetTile({2, -2}, wall);
    grid.SetTile({2, -2}, ice);

    std::map<Cell, std::string> seen;
    // emplace reports false for a cell already in the map, which catches a second visit. The map
    // also sorts the cells, so the test does not depend on the order of visits.
    grid.ForEach([&seen](Cell cell, const TileRef& tile)
                 { EXPECT_TRUE(seen.emplace(cell, tile->Name()).second); });
    EXPECT_EQ(seen, (std::map<Cell, std::string>{{{-1, 3}, "ice"}, {{0, 0}, "wall"}, {{2, -2}, "ice"}}));
}

TEST_F(TileGridTest, BoundsFollowAdditionsAndRemovals)
{
    grid.SetTile({0, 0}, wall);
    grid.SetTile({4, -3}, wall);
    grid.SetTile({-2, 5}, wall);
    // The corners are the smallest and largest x and y taken separately, both inclusive, so they
    // need not hold tiles: neither {-2, -3} nor {4, 5} was set.
    EXPECT_EQ(grid.Bounds(), std::make_pair(Cell{-2, -3}, Cell{4, 5}));

    // Removing a tile on the edge must shrink the box. {0, 0} and {-2, 5} remain, so the lowest y
    // rises from -3 to 0 and the highest x falls from 4 to 0.
    grid.SetTile({4, -3}, nullptr);
    EXPECT_EQ(grid.Bounds(), std::make_pair(Cell{-2, 0}, Cell{0, 5}));
    grid.SetTile({7, 1}, ice);
    EXPECT_EQ(grid.Bounds(), std::make_pair(Cell{-2, 0}, Cell{7, 5}));
    grid.SetTile({0, 0}, nullptr);
    grid.SetTile({-2, 5}, nullptr);
    grid.SetTile({7, 1}, nullptr);
    EXPECT_EQ(grid.Bounds(), std::nullopt);
}

TEST_F(TileGridTest, CopiesAreIndependent)
{
    grid.SetTile({1, 1}, wall);
    TileGrid copy = grid;
    copy.SetTile({1, 1}, ice);
    copy.SetTile({2, 2}, ice);
    EXPECT_EQ(grid.GetTile({1, 1}), wall);
    EXPECT_EQ(grid.Count(), 1u);
    EXPECT_EQ(copy.Count(), 2u);
}

// Cells far apart, beyond what the fast chunk table reaches, are kept and found all the same,
// and a copy finds its own tiles, not the original's.
TEST_F(TileGridTest, FarApartCellsAndCopiesOfThemAreFound)
{
    const Cell cells[] = {
        {0, 0}, {-1, -1}, {5000, 5000}, {-9000, 20}, {INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}, {31, 32}};
    for (const Cell& cell : cells)
        grid.SetTile(cell, wall);
    TileGrid copy = grid;
    // Writing to a far cell of the copy must not reach the original, which is still expected to
    // hold wall there.
    copy.SetTile({5000, 5000}, ice);
    for (const Cell& cell : cells)
    {
        EXPECT_EQ(grid.GetTile(cell), wall) << cell.x << "," << cell.y;
        EXPECT_TRUE(copy.HasTile(cell)) << cell.x << "," << cell.y;
    }
    EXPECT_EQ(copy.GetTile({5000, 5000}), ice);
    for (const Cell& cell : cells)
        grid.SetTile(cell, nullptr);
    EXPECT_EQ(grid.Count(), 0u);
    for (const Cell& cell : cells)
        EXPECT_FALSE(grid.HasTile(cell)) << cell.x << "," << cell.y;
    // A far cell must be usable again after the grid has been emptied tile by tile.
    grid.SetTile({INT_MAX, INT_MIN}, ice);
    EXPECT_EQ(grid.GetTile({INT_MAX, INT_MIN}), ice);
    // Emptying the original took nothing from the copy, which still holds all seven cells.
    EXPECT_EQ(copy.Count(), std::size(cells));
}

TEST_F(TileGridTest, EveryChangeOfItsTilesTellsItFromWhatItWas)
{
    // A pair (identity, changes) seen once never stands for other tiles.
    using Stamp = std::pair<std::uint64_t, std::uint64_t>;
    // Both numbers are needed: the count of changes tells the states of one grid apart, and the
    // identity separates grids that may have reached the same count.
    auto stamp = [](const TileGrid& g) { return Stamp{g.Identity(), g.Changes()}; };
    std::vector<Stamp> seen{stamp(grid)};
    // Compares with every stamp recorded so far and not just the last, so returning to an older
    // stamp fails too. The new stamp is then recorded for later steps.
    auto expectNew = [&](const char* what)
    {
        for (const Stamp& before : seen)
            EXPECT_NE(stamp(grid), before) << what;
        seen.push_back(stamp(grid));
    };
    grid.SetTile({1, 2}, wall);
    expectNew("a tile set");
    grid.SetTile({1, 2}, ice);
    expectNew("a tile replaced");
    grid.SetTile({1, 2}, nullptr);
    expectNew("a tile cleared");
    grid.SetTile({3, 3}, wall);
    grid.ClearAllTiles();
    expectNew("all cleared");
    TileGrid other;
    other.SetTile({0, 0}, wall);
    grid = other;
    expectNew("copied over");
    // The stamp travels with the tiles. The grid left behind has lost them, so it needs a new
    // stamp, or anything cached for the old one would be taken as still matching the empty grid.
    TileGrid moved = std::move(grid);
    EXPECT_EQ(stamp(moved), seen.back()) << "a moved grid keeps its stamp";
    expectNew("moved from");
    grid = TileGrid();
    expectNew("a new grid moved in");

    // Calls that leave the tiles as they were must keep the stamp, so that work derived from the
    // grid is not repeated for nothing.
    const Stamp before = stamp(grid);
    grid.SetTile({5, 5}, nullptr);
    EXPECT_EQ(stamp(grid), before) << "clearing an empty cell changes nothing";
    grid.SetTile({5, 5}, wall);
    const Stamp set = stamp(grid);
    grid.SetTile({5, 5}, wall);
    EXPECT_EQ(stamp(grid), set) << "setting the same tile again changes nothing";
    // With a shared identity, a copy and its original could each change once in different ways and
    // end up with the same stamp.
    EXPECT_NE(TileGrid(grid).Identity(), grid.Identity()) << "a copy is another grid";
}

// Writes down what it is told, one line per call.
class RecordingWatcher : public engine::TileWatcher
{
public:
    std::vector<std::string> heard;

    void OnTileFilled(const TileGrid&, Cell cell, bool filled) override
    {
        heard.push_back((filled ? "filled " : "emptied ") + std::to_string(cell.x) + "," +
                        std::to_string(cell.y));
    }
    // Reads the count during the call, so the grid must already hold its new tiles when it tells
    // the watcher. For a grid that is going away the count is not read.
    void OnTilesReplaced(const TileGrid& replaced, bool gone) override
    {
        heard.push_back(gone ? "gone" : "replaced, " + std::to_string(replaced.Count()) + " tiles");
    }
    // Hands over the lines and leaves the list empty, so each expectation covers just the calls
    // since the previous Take.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
};

using Heard = std::vector<std::string>;

// A watcher hears of a cell only when it gains its first tile or loses its last, and of every
// change of the whole grid; copies and grids moved into are nobody's.
TEST_F(TileGridTest, AWatcherHearsOfEveryCellThatFillsOrEmpties)
{
    RecordingWatcher watcher;
    ASSERT_TRUE(grid.Watch(&watcher));
    // Six calls, three lines: swapping wall for ice, setting ice again and emptying the empty {4,
    // 4} leave no cell newly filled or emptied.
    grid.SetTile({1, 2}, wall);
    grid.SetTile({1, 2}, ice);
    grid.SetTile({1, 2}, ice);
    grid.SetTile({4, 4}, nullptr);
    grid.SetTile({1, 2}, nullptr);
    grid.SetTile({-3, 5}, wall);
    EXPECT_EQ(watcher.Take(), (Heard{"filled 1,2", "emptied 1,2", "filled -3,5"}));

    TileGrid copy = grid;
    copy.SetTile({9, 9}, wall);
    TileGrid other;
    other.SetTile({0, 0}, wall);
    other.SetTile({0, 1}, wall);
    EXPECT_TRUE(watcher.Take().empty()) << "a copy is not watched";
    // Assigning replaces the tiles but keeps the watcher, which belongs to this grid object and
    // not to its contents. The watcher gets one call for the whole grid, not one for each cell.
    grid = other;
    EXPECT_EQ(watcher.Take(), (Heard{"replaced, 2 tiles"}));
    grid.ClearAllTiles();
    EXPECT_EQ(watcher.Take(), (Heard{"replaced, 0 tiles"}));
    grid = std::move(other);
    EXPECT_EQ(watcher.Take(), (Heard{"replaced, 2 tiles"}));
    // The watcher stays with the grid that was moved from and hears that it is now empty.
    TileGrid movedTo = std::move(grid);
    EXPECT_EQ(watcher.Take(), (Heard{"replaced, 0 tiles"})) << "what is moved away leaves the grid empty";
    movedTo.SetTile({7, 7}, wall);
    EXPECT_TRUE(watcher.Take().empty()) << "a grid moved into is not watched";
    EXPECT_FALSE(grid.HasTile({0, 0}));
    EXPECT_EQ(grid.Count(), 0u);
    // The watcher is local to the test and dies before the fixture's grid. Without this call the
    // grid would tell a destroyed object that it is going away.
    grid.Unwatch(&watcher);
}

TEST_F(TileGridTest, AGridHasOneWatcherUntilItLetsGo)
{
    RecordingWatcher first, second;
    // Held by pointer so that the grid can be destroyed while both watchers are still alive.
    auto watched = std::make_unique<TileGrid>();
    ASSERT_TRUE(watched->Watch(&first));
    EXPECT_TRUE(watched->Watch(&first)) << "watching again is no change";
    EXPECT_FALSE(watched->Watch(&second));
    watched->SetTile({0, 0}, wall);
    // Letting go of a grid that someone else watches has no effect: the first watcher still hears
    // of {0, 1}.
    watched->Unwatch(&second);
    watched->SetTile({0, 1}, wall);
    EXPECT_EQ(first.Take(), (Heard{"filled 0,0", "filled 0,1"}));
    watched->Unwatch(&first);
    ASSERT_TRUE(watched->Watch(&second));
    watched.reset();
    EXPECT_TRUE(first.Take().empty());
    // The second watcher hears of the end alone; the two tiles set before it began watching are
    // not reported to it afterwards.
    EXPECT_EQ(second.Take(), (Heard{"gone"}));
}

TEST(TileGridWorldToCell, RoundsEachCoordinateDown)
{
    struct Case
    {
        float x, y;
        Cell expected;
    };
    const float huge = std::numeric_limits<float>::max();
    // Rounding is down on both sides of zero: -1.0001 gives -2 and -1e-7 gives -1, while -0.0
    // stays 0. Values beyond int stop at INT_MAX or INT_MIN, and NaN gives INT_MIN. These need
    // handling before the conversion, since casting such a float to int is undefined in C++.
    const std::vector<Case> cases = {
        {-0.5f, 2.3f, {-1, 2}},
        {0.0f, 0.0f, {0, 0}},
        {-0.0f, -0.0f, {0, 0}},
        {3.0f, -3.0f, {3, -3}},
        {2.5f, 7.999f, {2, 7}},
        {-1.0f, -2.0f, {-1, -2}},
        {-1.0001f, -0.001f, {-2, -1}},
        {0.99999f, 1e-7f, {0, 0}},
        {-1e-7f, -0.99999f, {-1, -1}},
        {1000000.5f, -999999.5f, {1000000, -1000000}},
        {huge, -huge, {INT_MAX, INT_MIN}},
        {std::numeric_limits<float>::quiet_NaN(), 1.5f, {INT_MIN, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TileGrid::WorldToCell(c.x, c.y), c.expected) << "(" << c.x << ", " << c.y << ")";
}

TEST(TileGridWorldToCell, CellCentreMapsBackToItsCell)
{
    // Guards placing a tile's centre at cell + 0.5: for cell -3 that is -2.5, which must round
    // down to -3 again.
    for (int x = -3; x <= 3; ++x)
        for (int y = -3; y <= 3; ++y)
            EXPECT_EQ(TileGrid::WorldToCell(x + 0.5f, y + 0.5f), (Cell{x, y}));
}

TEST(TileCell, HashTellsNeighboursApart)
{
    // std::hash may give equal values for different cells, but collisions slow down hashed
    // lookups. All 10,000 cells around the origin must differ here; a symmetric mix such as x ^ y
    // would already fail on {1, 2} and {2, 1}.
    std::unordered_set<std::size_t> hashes;
    for (int x = -50; x < 50; ++x)
        for (int y = -50; y < 50; ++y)
            hashes.insert(std::hash<Cell>{}({x, y}));
    EXPECT_EQ(hashes.size(), 100u * 100u);
}

TEST(TileCell, TileKeepsNameAndPicture)
{
    auto picture = std::make_shared<const engine::Picture>(engine::Picture{"crate", 2, 2, {}, {}});
    const Tile tile("crate", picture);
    EXPECT_EQ(tile.Name(), "crate");
    // Pointer equality: the tile shares the picture it was given. A tile made from a name alone
    // has a null picture, which code that draws tiles has to expect.
    EXPECT_EQ(tile.Picture(), picture);
    EXPECT_EQ(Tile("floor").Picture(), nullptr);
}

} // namespace
