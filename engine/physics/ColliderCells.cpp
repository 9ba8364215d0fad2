/*
 * Keeps the grid's boxes and tile marks in chunks that are made on the first write to them and
 * erased once they hold neither. A write finds its chunk through the directory, or through the
 * hash map for chunks the directory does not list, then updates the cell and the chunk's counters.
 * Those counters decide when a chunk goes, so they must change together with the cells. Boxes are
 * held as plain pointers and are never read or deleted here.
 */
#include "engine/physics/ColliderCells.h"

#include <algorithm>

namespace engine
{

// All its slots and flags are zero, so any index reads as no box and no tile.
const ColliderCells::Chunk ColliderCells::NO_CHUNK{};

// Slots store the place plus one: the first box of an empty chunk goes to boxes[0] and its slot
// becomes 1.
void ColliderCells::Chunk::SetFirst(int index, BoxCollider* box)
{
    if (freeSlots.empty())
    {
        boxes.push_back(box);
        slots[index] = static_cast<std::uint16_t>(boxes.size());
    }
    else
    {
        slots[index] = freeSlots.back();
        freeSlots.pop_back();
        boxes[slots[index] - 1] = box;
    }
    ++used;
}

// The cell must have a first box, since a slot of 0 would index before the start of `boxes`.
void ColliderCells::Chunk::ClearFirst(int index)
{
    boxes[slots[index] - 1] = nullptr;
    freeSlots.push_back(slots[index]);
    slots[index] = 0;
    // An emptied chunk starts its places afresh.
    if (--used == 0)
    {
        // Both lists must go together, or a leftover free slot would point past the end of
        // `boxes`.
        boxes.clear();
        freeSlots.clear();
    }
}

ColliderCells::Chunk* ColliderCells::FindUnlisted(int x, int y) const
{
    const auto it = chunks.find(ChunkKey(x, y));
    return it == chunks.end() ? nullptr : const_cast<Chunk*>(&it->second);
}

ColliderCells::Chunk& ColliderCells::ChunkFor(int x, int y)
{
    if (Chunk* listed = directory.Find(x >> CHUNK_SHIFT, y >> CHUNK_SHIFT))
        return *listed;
    // References to unordered_map elements survive rehashing, so the directory may keep this
    // address until the chunk is erased.
    auto [it, made] = chunks.try_emplace(ChunkKey(x, y));
    if (made && !directory.List(x >> CHUNK_SHIFT, y >> CHUNK_SHIFT, &it->second))
        ++unlisted;
    return it->second;
}

void ColliderCells::EraseChunk(int x, int y)
{
    const auto it = chunks.find(ChunkKey(x, y));
    if (it == chunks.end())
        return;
    // The directory entry is dropped before the chunk it points to is destroyed.
    if (directory.Find(x >> CHUNK_SHIFT, y >> CHUNK_SHIFT) == &it->second)
        directory.Unlist(x >> CHUNK_SHIFT, y >> CHUNK_SHIFT);
    else
        --unlisted;
    chunks.erase(it);
}

// May destroy `chunk`, so callers must not touch it or its cells afterwards.
void ColliderCells::EraseIfEmpty(const Chunk& chunk, int x, int y)
{
    if (chunk.used == 0 && chunk.tiled == 0)
        EraseChunk(x, y);
}

// `mark` must be 0 to 6, as bit 7 is CROWDED. Clearing a mark never creates a chunk.
void ColliderCells::MarkTile(int x, int y, int mark, bool filled)
{
    const auto bit = static_cast<std::uint8_t>(1u << mark);
    if (!filled)
    {
        Chunk* chunk = FindChunk(x, y);
        if (!chunk)
            return;
        std::uint8_t& flags = chunk->flags[IndexInChunk(x, y)];
        if ((flags & bit) == 0)
            return;
        flags = static_cast<std::uint8_t>(flags & ~bit);
        // `tiled` counts cells, not marks: with grids 0 and 2 set the flags are 0b101, and
        // clearing grid 2 leaves 0b001, so the cell still counts.
        if ((flags & TILES) == 0)
            --chunk->tiled;
        EraseIfEmpty(*chunk, x, y);
        return;
    }
    Chunk& chunk = ChunkFor(x, y);
    std::uint8_t& flags = chunk.flags[IndexInChunk(x, y)];
    if ((flags & TILES) == 0)
        ++chunk.tiled;
    flags = static_cast<std::uint8_t>(flags | bit);
}

void ColliderCells::ClearTileMarks(int mark)
{
    const auto keep = static_cast<std::uint8_t>(~(1u << mark));
    for (auto it = chunks.begin(); it != chunks.end();)
    {
        Chunk& chunk = it->second;
        for (std::uint8_t& flags : chunk.flags)
            if ((flags & TILES) != 0 && ((flags &= keep) & TILES) == 0)
                --chunk.tiled;
        // The key's cell lies inside the chunk, so it finds the chunk again to erase it.
        const int x = static_cast<int>(static_cast<std::int32_t>(it->first >> 32)) * CHUNK_SIDE;
        // The signed cast brings chunk -1 back as -1; it becomes cell -32, which shifts to chunk
        // -1 again.
        const int y = static_cast<int>(static_cast<std::int32_t>(it->first)) * CHUNK_SIDE;
        // Steps on first, because erasing the chunk invalidates the iterator to it.
        ++it;
        EraseIfEmpty(chunk, x, y);
    }
}

void ColliderCells::Add(int x, int y, BoxCollider* box)
{
    Chunk& chunk = ChunkFor(x, y);
    const int index = IndexInChunk(x, y);
    if (!chunk.slots[index])
    {
        chunk.SetFirst(index, box);
        return;
    }
    crowded[CellKey(x, y)].push_back(box);
    chunk.flags[index] |= CROWDED;
}

void ColliderCells::Remove(int x, int y, const BoxCollider* box)
{
    Chunk* chunk = FindChunk(x, y);
    if (!chunk)
        return;
    const int index = IndexInChunk(x, y);
    if (!chunk->slots[index])
        return;
    BoxCollider*& first = chunk->boxes[chunk->slots[index] - 1];
    std::uint8_t& flags = chunk->flags[index];
    // The flag spares cells with a single box the hash look-up.
    auto more = (flags & CROWDED) != 0 ? crowded.find(CellKey(x, y)) : crowded.end();
    if (first == box)
    {
        if (more == crowded.end())
        {
            // `first` and `flags` may dangle once the chunk is erased, hence the immediate return.
            chunk->ClearFirst(index);
            EraseIfEmpty(*chunk, x, y);
            return;
        }
        // The next box in line moves up, so the cell keeps its order.
        first = more->second.front();
        // With A, B, C in the cell, removing A makes B the first box and leaves C here.
        more->second.erase(more->second.begin());
    }
    else if (more != crowded.end())
        std::erase(more->second, box);
    // CROWDED must stay set exactly while the cell has an entry in `crowded`.
    if (more != crowded.end() && more->second.empty())
    {
        crowded.erase(more);
        flags = static_cast<std::uint8_t>(flags & ~CROWDED);
    }
}

} // namespace engine
