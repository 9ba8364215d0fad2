#include "engine/physics/ColliderCells.h"

#include <algorithm>

namespace engine
{

ColliderCells::Chunk* ColliderCells::FindUnlisted(int x, int y) const
{
    const auto it = chunks.find(ChunkKey(x, y));
    return it == chunks.end() ? nullptr : const_cast<Chunk*>(&it->second);
}

ColliderCells::Chunk& ColliderCells::ChunkFor(int x, int y)
{
    if (Chunk* listed = directory.Find(x >> CHUNK_SHIFT, y >> CHUNK_SHIFT))
        return *listed;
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
    if (directory.Find(x >> CHUNK_SHIFT, y >> CHUNK_SHIFT) == &it->second)
        directory.Unlist(x >> CHUNK_SHIFT, y >> CHUNK_SHIFT);
    else
        --unlisted;
    chunks.erase(it);
}

void ColliderCells::Add(int x, int y, BoxCollider* box)
{
    Chunk& chunk = ChunkFor(x, y);
    BoxCollider*& first = chunk.first[IndexInChunk(x, y)];
    if (!first)
    {
        first = box;
        ++chunk.used;
        return;
    }
    auto& others = crowded[CellKey(x, y)];
    if (others.empty())
        ++chunk.crowdedCells;
    others.push_back(box);
}

void ColliderCells::Remove(int x, int y, const BoxCollider* box)
{
    Chunk* chunk = FindChunk(x, y);
    if (!chunk)
        return;
    BoxCollider*& first = chunk->first[IndexInChunk(x, y)];
    if (!first)
        return;
    auto more = chunk->crowdedCells > 0 ? crowded.find(CellKey(x, y)) : crowded.end();
    if (first == box)
    {
        if (more == crowded.end())
        {
            first = nullptr;
            if (--chunk->used == 0)
                EraseChunk(x, y);
            return;
        }
        // The next box in line moves up, so the cell keeps its order.
        first = more->second.front();
        more->second.erase(more->second.begin());
    }
    else if (more != crowded.end())
        std::erase(more->second, box);
    if (more != crowded.end() && more->second.empty())
    {
        crowded.erase(more);
        --chunk->crowdedCells;
    }
}

} // namespace engine
