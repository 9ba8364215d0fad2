#pragma once

#include "engine/tiles/Cell.h"
#include "engine/tiles/ChunkDirectory.h"
#include "engine/tiles/Tile.h"
#include "engine/tiles/TileWatcher.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine
{

// A sparse grid of tiles, at most one per cell, over the whole int plane (negative cells
// included). Plain data: placing it in the world and drawing it belong to whoever holds it.
// Setting, testing and getting a cell take constant time, so boards of a million cells stay fast.
// Cells are kept in square chunks of small tile numbers (a board uses a handful of distinct tiles),
// so a full 1000 x 1000 grid holds about 2 MB instead of a hash node per cell.
class TileGrid
{
public:
    TileGrid() = default;
    // A copy or a grid moved into is watched by nobody; a watched grid stays watched by its own.
    TileGrid(const TileGrid& other);
    TileGrid& operator=(const TileGrid& other);
    TileGrid(TileGrid&& other) noexcept;
    TileGrid& operator=(TileGrid&& other) noexcept;
    ~TileGrid();

    // The one watcher told of this grid's changes (null for none); false, and nothing changed,
    // while another watches it.
    // Watching reads the grid and changes none of its tiles, so a read-only holder may watch.
    bool Watch(TileWatcher* watcher) const;
    void Unwatch(const TileWatcher* watcher) const;

    // Replaces the cell's tile; a null tile empties the cell.
    void SetTile(Cell cell, TileRef tile);
    bool HasTile(Cell cell) const
    {
        const Chunk* chunk = FindChunk(cell);
        return chunk && chunk->tiles[IndexInChunk(cell)] != EMPTY;
    }
    // HasTile for two cells, with one chunk look-up when they share a chunk (as neighbours mostly
    // do).
    struct Pair
    {
        bool first = false, second = false;
    };
    Pair HasTiles(Cell first, Cell second) const
    {
        const Chunk* chunk = FindChunk(first);
        const Chunk* other = (static_cast<unsigned>(first.x ^ second.x) |
                              static_cast<unsigned>(first.y ^ second.y)) < CHUNK_SIDE
                                 ? chunk
                                 : FindChunk(second);
        return {chunk && chunk->tiles[IndexInChunk(first)] != EMPTY,
                other && other->tiles[IndexInChunk(second)] != EMPTY};
    }
    // The cell's tile, or null when it has none.
    TileRef GetTile(Cell cell) const;
    void ClearAllTiles();
    // The cell that holds the world position: each coordinate rounded down, so (-0.5, 2.3) is in
    // cell (-1, 2). Coordinates beyond the int range give the outermost cell.
    static Cell WorldToCell(float x, float y);

    std::size_t Count() const { return count; }
    // Which grid this is and how often its tiles changed: two equal pairs (of grids alive at the
    // same time or not) hold the same tiles. A copy, a moved-from grid and a cleared grid are new
    // grids; every tile set or cleared is a change.
    std::uint64_t Identity() const { return revision.identity; }
    std::uint64_t Changes() const { return revision.changes; }
    // Calls f(Cell, const TileRef&) once for every tile, in no particular order. f must not
    // change this grid.
    template <class F> void ForEach(F f) const
    {
        for (const auto& [key, chunk] : chunks)
        {
            const Cell origin = ChunkOrigin(key);
            for (int i = 0; i < CHUNK_CELLS; ++i)
                if (chunk.tiles[i] != EMPTY)
                    f(Cell{origin.x + (i & (CHUNK_SIDE - 1)), origin.y + (i >> CHUNK_SHIFT)},
                      palette[chunk.tiles[i]]);
        }
    }
    // The lowest and highest used x and y, as (min, max) cells; none for an empty grid.
    std::optional<std::pair<Cell, Cell>> Bounds() const;

private:
    static constexpr int CHUNK_SHIFT = 5;
    static constexpr int CHUNK_SIDE = 1 << CHUNK_SHIFT;
    static constexpr int CHUNK_CELLS = CHUNK_SIDE * CHUNK_SIDE;
    static constexpr std::uint16_t EMPTY = 0;
    struct Chunk
    {
        // Indices into the palette; EMPTY for a cell without a tile.
        std::array<std::uint16_t, CHUNK_CELLS> tiles{};
        int used = 0;
    };
    static std::uint64_t ChunkKey(Cell cell);
    static Cell ChunkOrigin(std::uint64_t key);
    static int IndexInChunk(Cell cell)
    {
        return ((cell.y & (CHUNK_SIDE - 1)) << CHUNK_SHIFT) | (cell.x & (CHUNK_SIDE - 1));
    }
    std::uint16_t PaletteIndex(TileRef tile);
    const Chunk* FindChunk(Cell cell) const
    {
        if (const Chunk* listed = directory.Find(cell.x >> CHUNK_SHIFT, cell.y >> CHUNK_SHIFT))
            return listed;
        return unlisted == 0 ? nullptr : FindUnlisted(cell);
    }
    const Chunk* FindUnlisted(Cell cell) const;
    Chunk& ChunkFor(Cell cell);
    void EraseChunk(Cell cell);
    void RebuildDirectory();
    void LeaveEmpty();

    // Counts plainly per change (a level build sets a million tiles); the identity, shared among all
    // grids, is taken only when a grid comes to be.
    struct Revision
    {
        static std::uint64_t Fresh();
        Revision() = default;
        Revision(const Revision&) {}
        Revision(Revision&& other) noexcept : identity(other.identity), changes(other.changes)
        {
            other.Renew();
        }
        Revision& operator=(const Revision&)
        {
            Renew();
            return *this;
        }
        Revision& operator=(Revision&& other) noexcept
        {
            identity = other.identity;
            changes = other.changes;
            other.Renew();
            return *this;
        }
        void Renew()
        {
            identity = Fresh();
            changes = 0;
        }
        std::uint64_t identity = Fresh();
        std::uint64_t changes = 0;
    };

    std::unordered_map<std::uint64_t, Chunk> chunks;
    // Finds a chunk without hashing; `unlisted` counts the chunks beyond its reach.
    ChunkDirectory<Chunk> directory;
    std::size_t unlisted = 0;
    // Every distinct tile ever set, by its number; slot 0 stands for no tile.
    std::vector<TileRef> palette{nullptr};
    std::uint16_t lastPaletteIndex = 0;
    std::size_t count = 0;
    // Bounds are asked for every frame by the camera but change rarely: kept until a removal
    // may have shrunk them.
    mutable std::optional<std::pair<Cell, Cell>> bounds;
    mutable bool boundsKnown = true;
    Revision revision;
    mutable TileWatcher* watcher = nullptr;
};

} // namespace engine
