#pragma once

#include "engine/tiles/ChunkDirectory.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine
{

class BoxCollider;

// Which boxes overlap which grid cell, and which of up to seven tile grids hold a tile there.
// Cells are kept in square chunks holding, for each cell, its tile marks and the place of its first
// box among the chunk's boxes, so finding what stands in a cell is one look-up in a small table of
// chunks and a few array reads, whatever the size of the board, at three bytes a cell; the rare
// cells that hold more than one box keep the others aside, in the order they came.
class ColliderCells
{
public:
    ColliderCells() = default;
    // The directory points into this object's own chunks.
    ColliderCells(const ColliderCells&) = delete;
    ColliderCells& operator=(const ColliderCells&) = delete;

    void Add(int x, int y, BoxCollider* box);
    void Remove(int x, int y, const BoxCollider* box);

    // Marks of tile grids, one bit per grid, numbered 0 to 6 by whoever keeps them.
    using TileMarks = std::uint8_t;
    static constexpr int TILE_MARKS = 7;
    // Sets or clears grid `mark`'s bit in the cell.
    void MarkTile(int x, int y, int mark, bool filled);
    // Clears grid `mark`'s bit in every cell.
    void ClearTileMarks(int mark);
    // Calls f(const BoxCollider*) for every box in the cell, in the order they were added, until f
    // returns false.
    template <class F> void ForEachIn(int x, int y, F f) const
    {
        bool more = false;
        const BoxCollider* first = FirstIn(x, y, more);
        if (first && f(first) && more)
            ForEachAfterFirst(x, y, f);
    }
    // The first box added to the cell, or null when none stands there; `more` tells whether
    // others may follow it (ForEachAfterFirst finds them).
    const BoxCollider* FirstIn(int x, int y, bool& more) const
    {
        const Chunk* chunk = FindChunk(x, y);
        if (!chunk)
            return nullptr;
        const int index = IndexInChunk(x, y);
        more = (chunk->flags[index] & CROWDED) != 0;
        return chunk->FirstAt(index);
    }
    // What stands in two cells: their first boxes, whether others may follow them, their tiles.
    struct Pair
    {
        const BoxCollider* first = nullptr;
        const BoxCollider* second = nullptr;
        bool firstCrowded = false, secondCrowded = false;
        TileMarks firstTiles = 0, secondTiles = 0;
    };
    // How many chunks are not found without hashing (mostly none).
    std::size_t Unlisted() const { return unlisted; }
    // Both cells, with one chunk look-up when they share a chunk (as neighbours mostly do).
    // LISTED_ONLY leaves out the search for chunks beyond the table, for callers that know there
    // are none (Unlisted).
    template <bool LISTED_ONLY = false> Pair InBoth(int x0, int y0, int x1, int y1) const
    {
        const Chunk& chunk0 = OrNone(FindChunk<LISTED_ONLY>(x0, y0));
        const Chunk& chunk1 = SameChunk(x0, y0, x1, y1) ? chunk0 : OrNone(FindChunk<LISTED_ONLY>(x1, y1));
        const int index0 = IndexInChunk(x0, y0), index1 = IndexInChunk(x1, y1);
        const std::uint8_t flags0 = chunk0.flags[index0], flags1 = chunk1.flags[index1];
        return {chunk0.FirstAt(index0),
                chunk1.FirstAt(index1),
                (flags0 & CROWDED) != 0,
                (flags1 & CROWDED) != 0,
                static_cast<TileMarks>(flags0 & TILES),
                static_cast<TileMarks>(flags1 & TILES)};
    }
    // Calls f(const BoxCollider*) for every box of the cell but its first, in order, until f
    // returns false.
    template <class F> void ForEachAfterFirst(int x, int y, F f) const
    {
        if (auto more = crowded.find(CellKey(x, y)); more != crowded.end())
            for (const BoxCollider* box : more->second)
                if (!f(box))
                    return;
    }

private:
    static constexpr int CHUNK_SHIFT = 5;
    static constexpr std::uint8_t TILES = (1u << TILE_MARKS) - 1;
    // More boxes than the first stand in the cell.
    static constexpr std::uint8_t CROWDED = 1u << TILE_MARKS;
    static constexpr int CHUNK_SIDE = 1 << CHUNK_SHIFT;
    struct Chunk
    {
        // Per cell: 0 when no box stands there, else its first box's place in `boxes` plus one. A
        // cell has one first box, so a chunk's places never run past its cell count.
        std::array<std::uint16_t, CHUNK_SIDE * CHUNK_SIDE> slots{};
        // Per cell: its tile marks and CROWDED.
        std::array<std::uint8_t, CHUNK_SIDE * CHUNK_SIDE> flags{};
        // The first boxes of the chunk's cells; a place a box left is taken again before the list
        // grows, so it holds no more places than the most boxes that stood in the chunk at once.
        std::vector<BoxCollider*> boxes;
        std::vector<std::uint16_t> freeSlots;
        // Cells with a first box, cells with a tile mark.
        int used = 0;
        int tiled = 0;

        BoxCollider* FirstAt(int index) const
        {
            const std::uint16_t slot = slots[index];
            return slot ? boxes[slot - 1] : nullptr;
        }
        // Makes `box` the first box of the cell at `index`, which has none.
        void SetFirst(int index, BoxCollider* box);
        // The cell at `index` keeps no first box.
        void ClearFirst(int index);
    };
    static std::uint64_t ChunkKey(int x, int y)
    {
        // Arithmetic shifts round towards minus infinity, so negative cells find their chunk too.
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x >> CHUNK_SHIFT)) << 32) |
               static_cast<std::uint32_t>(y >> CHUNK_SHIFT);
    }
    static std::uint64_t CellKey(int x, int y)
    {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
               static_cast<std::uint32_t>(y);
    }
    static bool SameChunk(int x0, int y0, int x1, int y1)
    {
        return (static_cast<unsigned>(x0 ^ x1) | static_cast<unsigned>(y0 ^ y1)) < CHUNK_SIDE;
    }
    static int IndexInChunk(int x, int y)
    {
        return ((y & (CHUNK_SIDE - 1)) << CHUNK_SHIFT) | (x & (CHUNK_SIDE - 1));
    }

    // An empty chunk stands in for a missing one, so reading a cell needs no test for it.
    static const Chunk NO_CHUNK;
    static const Chunk& OrNone(const Chunk* chunk) { return chunk ? *chunk : NO_CHUNK; }
    template <bool LISTED_ONLY = false> Chunk* FindChunk(int x, int y) const
    {
        if (Chunk* listed = directory.Find(x >> CHUNK_SHIFT, y >> CHUNK_SHIFT))
            return listed;
        return LISTED_ONLY || unlisted == 0 ? nullptr : FindUnlisted(x, y);
    }
    Chunk* FindUnlisted(int x, int y) const;
    Chunk& ChunkFor(int x, int y);
    void EraseChunk(int x, int y);
    // Erases the chunk once no cell of it holds a box or a tile.
    void EraseIfEmpty(const Chunk& chunk, int x, int y);

    std::unordered_map<std::uint64_t, Chunk> chunks;
    // Finds a chunk without hashing; `unlisted` counts the chunks beyond its reach.
    ChunkDirectory<Chunk> directory;
    std::size_t unlisted = 0;
    std::unordered_map<std::uint64_t, std::vector<BoxCollider*>> crowded;
};

} // namespace engine
