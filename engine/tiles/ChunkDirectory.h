#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine
{

// Finds a square chunk of cells by its chunk coordinates without hashing: a flat table of
// pointers over the rectangle of chunks listed so far, grown as chunks appear. The table never
// covers more than MAX_SLOTS chunks; a chunk beyond that is refused by List, and its owner keeps
// looking it up its own, slower way. It owns nothing: the owner lists and unlists its chunks and
// keeps them where their addresses stay put (a node-based map).
template <class Chunk> class ChunkDirectory
{
public:
    // 256 x 256 chunks of 32 x 32 cells: boards of 8192 x 8192 cells, 512 KiB of pointers.
    static constexpr std::int64_t MAX_SLOTS = std::int64_t{1} << 16;

    Chunk* Find(int chunkX, int chunkY) const
    {
        // Chunk coordinates keep 27 bits, so the differences wrap around to far beyond the table
        // for a chunk left of or below it, and one unsigned test per side will do.
        const std::uint32_t dx = static_cast<std::uint32_t>(chunkX) - static_cast<std::uint32_t>(originX);
        const std::uint32_t dy = static_cast<std::uint32_t>(chunkY) - static_cast<std::uint32_t>(originY);
        if (dx >= static_cast<std::uint32_t>(width) || dy >= static_cast<std::uint32_t>(height))
            return nullptr;
        return slots[dy * static_cast<std::uint32_t>(width) + dx];
    }

    // Lists the chunk at its coordinates; false when the table may not reach that far.
    bool List(int chunkX, int chunkY, Chunk* chunk)
    {
        if (!Covers(chunkX, chunkY) && !GrowTo(chunkX, chunkY))
            return false;
        slots[Slot(chunkX, chunkY)] = chunk;
        return true;
    }

    void Unlist(int chunkX, int chunkY)
    {
        if (Covers(chunkX, chunkY))
            slots[Slot(chunkX, chunkY)] = nullptr;
    }

    void Clear()
    {
        slots.clear();
        originX = originY = 0;
        width = height = 0;
    }

private:
    bool Covers(int chunkX, int chunkY) const
    {
        return chunkX >= originX && chunkX < originX + width && chunkY >= originY &&
               chunkY < originY + height;
    }
    std::size_t Slot(int chunkX, int chunkY) const
    {
        return static_cast<std::size_t>((std::int64_t{chunkY} - originY) * width +
                                        (std::int64_t{chunkX} - originX));
    }

    bool GrowTo(int chunkX, int chunkY)
    {
        std::int64_t left = chunkX, bottom = chunkY, right = chunkX + std::int64_t{1},
                     top = chunkY + std::int64_t{1};
        if (width > 0)
        {
            // A few chunks of room on the side it grew, so a board laid out row by row grows the
            // table a few times rather than once per row.
            constexpr std::int64_t ROOM = 4;
            left = std::min<std::int64_t>(originX, chunkX < originX ? chunkX - ROOM : originX);
            bottom = std::min<std::int64_t>(originY, chunkY < originY ? chunkY - ROOM : originY);
            right =
                std::max<std::int64_t>(originX + width, chunkX >= originX + width ? chunkX + 1 + ROOM : 0);
            top =
                std::max<std::int64_t>(originY + height, chunkY >= originY + height ? chunkY + 1 + ROOM : 0);
            if ((right - left) * (top - bottom) > MAX_SLOTS)
            {
                // Without the room, it may still fit.
                left = std::min<std::int64_t>(originX, chunkX);
                bottom = std::min<std::int64_t>(originY, chunkY);
                right = std::max<std::int64_t>(originX + width, chunkX + std::int64_t{1});
                top = std::max<std::int64_t>(originY + height, chunkY + std::int64_t{1});
            }
        }
        if ((right - left) * (top - bottom) > MAX_SLOTS)
            return false;
        std::vector<Chunk*> grown(static_cast<std::size_t>((right - left) * (top - bottom)), nullptr);
        for (std::int64_t y = 0; y < height; ++y)
            for (std::int64_t x = 0; x < width; ++x)
                grown[static_cast<std::size_t>((originY + y - bottom) * (right - left) +
                                               (originX + x - left))] =
                    slots[static_cast<std::size_t>(y * width + x)];
        slots.swap(grown);
        originX = static_cast<int>(left);
        originY = static_cast<int>(bottom);
        width = static_cast<int>(right - left);
        height = static_cast<int>(top - bottom);
        return true;
    }

    std::vector<Chunk*> slots;
    int originX = 0, originY = 0;
    int width = 0, height = 0;
};

} // namespace engine
