#pragma once

#include "engine/tiles/ChunkDirectory.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine
{

class BoxCollider;

// Which boxes overlap which grid cell. Cells are kept in square chunks holding the first box of
// each cell inline, so finding what stands in a cell is one look-up in a small table of chunks
// and one array read, whatever the size of the board; the rare cells that hold more than one box
// keep the others aside, in the order they came.
class ColliderCells
{
public:
    ColliderCells() = default;
    // The directory points into this object's own chunks.
    ColliderCells(const ColliderCells&) = delete;
    ColliderCells& operator=(const ColliderCells&) = delete;

    void Add(int x, int y, BoxCollider* box);
    void Remove(int x, int y, const BoxCollider* box);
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
        more = chunk->crowdedCells != 0;
        return chunk->first[IndexInChunk(x, y)];
    }
    // FirstIn for two cells, with one chunk look-up when they share a chunk (as neighbours mostly
    // do).
    void FirstInBoth(int x0, int y0, int x1, int y1, const BoxCollider*& first0, const BoxCollider*& first1,
                     bool& more0, bool& more1) const
    {
        const Chunk* chunk0 = FindChunk(x0, y0);
        const Chunk* chunk1 = SameChunk(x0, y0, x1, y1) ? chunk0 : FindChunk(x1, y1);
        first0 = chunk0 ? chunk0->first[IndexInChunk(x0, y0)] : nullptr;
        first1 = chunk1 ? chunk1->first[IndexInChunk(x1, y1)] : nullptr;
        more0 = first0 && chunk0->crowdedCells != 0;
        more1 = first1 && chunk1->crowdedCells != 0;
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
    static constexpr int CHUNK_SIDE = 1 << CHUNK_SHIFT;
    struct Chunk
    {
        std::array<BoxCollider*, CHUNK_SIDE * CHUNK_SIDE> first{};
        int used = 0;
        int crowdedCells = 0;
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

    Chunk* FindChunk(int x, int y) const
    {
        if (Chunk* listed = directory.Find(x >> CHUNK_SHIFT, y >> CHUNK_SHIFT))
            return listed;
        return unlisted == 0 ? nullptr : FindUnlisted(x, y);
    }
    Chunk* FindUnlisted(int x, int y) const;
    Chunk& ChunkFor(int x, int y);
    void EraseChunk(int x, int y);

    std::unordered_map<std::uint64_t, Chunk> chunks;
    // Finds a chunk without hashing; `unlisted` counts the chunks beyond its reach.
    ChunkDirectory<Chunk> directory;
    std::size_t unlisted = 0;
    std::unordered_map<std::uint64_t, std::vector<BoxCollider*>> crowded;
};

} // namespace engine
