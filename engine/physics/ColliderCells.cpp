#include "engine/physics/ColliderCells.h"

#include <algorithm>

namespace engine
{

void ColliderCells::Add(int x, int y, BoxCollider* box)
{
    Chunk& chunk = chunks[ChunkKey(x, y)];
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
    const auto chunk = chunks.find(ChunkKey(x, y));
    if (chunk == chunks.end())
        return;
    BoxCollider*& first = chunk->second.first[IndexInChunk(x, y)];
    if (!first)
        return;
    auto more = chunk->second.crowdedCells > 0 ? crowded.find(CellKey(x, y)) : crowded.end();
    if (first == box)
    {
        if (more == crowded.end())
        {
            first = nullptr;
            if (--chunk->second.used == 0)
                chunks.erase(chunk);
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
        --chunk->second.crowdedCells;
    }
}

} // namespace engine
