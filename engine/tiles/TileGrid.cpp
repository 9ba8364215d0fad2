/*
 * Keeps tiles as small palette numbers in 32 x 32 chunks that live in a hash map, with a flat
 * directory of raw pointers to those chunks for quick look-ups. A write turns its tile into a
 * number, finds or makes the chunk, updates the count, bounds and revision, and tells the watcher
 * last; a read goes from chunk to number to palette. Since the directory points into the map, a
 * copy has to rebuild it, while a move takes map and directory along together. Changes to the
 * whole grid reach the watcher as one replacement instead of cell by cell.
 */
#include "engine/tiles/TileGrid.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <climits>
#include <cmath>

namespace engine
{

namespace
{

int FloorToInt(float value)
{
    // The limits are compared as doubles because a float cannot hold INT_MAX exactly, and casting
    // a value outside the int range is undefined. -0.5 gives -1, and 3e9 gives INT_MAX.
    const double floored = std::floor(static_cast<double>(value));
    // Written so that NaN, which fails every comparison, lands on the low end too.
    if (!(floored >= static_cast<double>(INT_MIN)))
        return INT_MIN;
    if (floored > static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(floored);
}

void Extend(std::optional<std::pair<Cell, Cell>>& bounds, Cell cell)
{
    if (!bounds)
    {
        bounds.emplace(cell, cell);
        return;
    }
    auto& [low, high] = *bounds;
    low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
    high = {std::max(high.x, cell.x), std::max(high.y, cell.y)};
}

} // namespace

std::uint64_t TileGrid::Revision::Fresh()
{
    // Levels may be built off the main thread.
    static std::atomic<std::uint64_t> next{1};
    // Relaxed order is enough: the numbers only have to differ, and no other data is published
    // through them.
    return next.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t TileGrid::ChunkKey(Cell cell)
{
    // Arithmetic shifts round towards minus infinity, so negative cells find their chunk too.
    const auto cx = static_cast<std::uint32_t>(cell.x >> CHUNK_SHIFT);
    const auto cy = static_cast<std::uint32_t>(cell.y >> CHUNK_SHIFT);
    // Cell (-1, 40) is in chunk (-1, 1), so its key is 0xffffffff00000001; ChunkOrigin turns that
    // back into cell (-32, 32).
    return (static_cast<std::uint64_t>(cx) << 32) | cy;
}

Cell TileGrid::ChunkOrigin(std::uint64_t key)
{
    const auto cx = static_cast<std::int32_t>(static_cast<std::uint32_t>(key >> 32));
    const auto cy = static_cast<std::int32_t>(static_cast<std::uint32_t>(key));
    return {static_cast<int>(static_cast<std::int64_t>(cx) * CHUNK_SIDE),
            static_cast<int>(static_cast<std::int64_t>(cy) * CHUNK_SIDE)};
}

TileGrid::TileGrid(const TileGrid& other)
    : chunks(other.chunks), palette(other.palette), lastPaletteIndex(other.lastPaletteIndex),
      count(other.count), bounds(other.bounds), boundsKnown(other.boundsKnown)
{
    // The other grid's directory points at its own chunks, so it is not copied. The revision is
    // left out above too, which gives the copy a fresh identity with no changes.
    RebuildDirectory();
}

TileGrid::TileGrid(TileGrid&& other) noexcept
    : chunks(std::move(other.chunks)), directory(std::move(other.directory)), unlisted(other.unlisted),
      palette(std::move(other.palette)), lastPaletteIndex(other.lastPaletteIndex), count(other.count),
      bounds(other.bounds), boundsKnown(other.boundsKnown), revision(std::move(other.revision))
{
    // Moving the map keeps its nodes in place, so the moved directory still points at live chunks.
    // The source must then be reset, as its palette has lost the slot 0 that look-ups rely on.
    other.LeaveEmpty();
}

TileGrid& TileGrid::operator=(TileGrid&& other) noexcept
{
    // Without this test, a self-move would end with LeaveEmpty wiping the grid's own tiles.
    if (this == &other)
        return *this;
    chunks = std::move(other.chunks);
    directory = std::move(other.directory);
    unlisted = other.unlisted;
    palette = std::move(other.palette);
    lastPaletteIndex = other.lastPaletteIndex;
    count = other.count;
    bounds = other.bounds;
    boundsKnown = other.boundsKnown;
    revision = std::move(other.revision);
    other.LeaveEmpty();
    if (watcher)
        watcher->OnTilesReplaced(*this, false);
    return *this;
}

TileGrid::~TileGrid()
{
    // Runs while the members are still alive, so the watcher can drop its pointer to this grid
    // before it dangles.
    if (watcher)
        watcher->OnTilesReplaced(*this, true);
}

bool TileGrid::Watch(TileWatcher* by) const
{
    if (watcher && by && watcher != by)
        return false;
    watcher = by;
    return true;
}

void TileGrid::Unwatch(const TileWatcher* by) const
{
    // A watcher that Watch refused can call this without detaching the one in place.
    if (watcher == by)
        watcher = nullptr;
}

// What a grid moved from holds: nothing, which its watcher hears of.
void TileGrid::LeaveEmpty()
{
    chunks.clear();
    directory.Clear();
    unlisted = 0;
    // Slot 0 must exist and the last index must go back to it, because PaletteIndex reads
    // palette[lastPaletteIndex] before anything else.
    palette.assign(1, nullptr);
    lastPaletteIndex = 0;
    count = 0;
    bounds.reset();
    boundsKnown = true;
    if (watcher)
        watcher->OnTilesReplaced(*this, false);
}

TileGrid& TileGrid::operator=(const TileGrid& other)
{
    if (this == &other)
        return *this;
    chunks = other.chunks;
    palette = other.palette;
    lastPaletteIndex = other.lastPaletteIndex;
    count = other.count;
    bounds = other.bounds;
    boundsKnown = other.boundsKnown;
    revision.Renew();
    RebuildDirectory();
    if (watcher)
        watcher->OnTilesReplaced(*this, false);
    return *this;
}

void TileGrid::RebuildDirectory()
{
    directory.Clear();
    unlisted = 0;
    for (auto& [key, chunk] : chunks)
    {
        const Cell origin = ChunkOrigin(key);
        // Shifting the origin gives the chunk coordinates back: -32 >> 5 is -1. A refused chunk
        // stays reachable through FindUnlisted as long as it is counted here.
        if (!directory.List(origin.x >> CHUNK_SHIFT, origin.y >> CHUNK_SHIFT, &chunk))
            ++unlisted;
    }
}

const TileGrid::Chunk* TileGrid::FindUnlisted(Cell cell) const
{
    const auto it = chunks.find(ChunkKey(cell));
    return it == chunks.end() ? nullptr : &it->second;
}

TileGrid::Chunk& TileGrid::ChunkFor(Cell cell)
{
    if (Chunk* listed = directory.Find(cell.x >> CHUNK_SHIFT, cell.y >> CHUNK_SHIFT))
        return *listed;
    auto [it, made] = chunks.try_emplace(ChunkKey(cell));
    // Only a newly made chunk may be listed or counted; an unlisted one found again is already in
    // the count.
    if (made && !directory.List(cell.x >> CHUNK_SHIFT, cell.y >> CHUNK_SHIFT, &it->second))
        ++unlisted;
    return it->second;
}

void TileGrid::EraseChunk(Cell cell)
{
    const auto it = chunks.find(ChunkKey(cell));
    if (it == chunks.end())
        return;
    // Comparing addresses, not coordinates, tells the two kinds apart: a table that grew later may
    // cover an unlisted chunk, but its slot there is still null. This has to come before the
    // erase, which ends the chunk's life.
    if (directory.Find(cell.x >> CHUNK_SHIFT, cell.y >> CHUNK_SHIFT) == &it->second)
        directory.Unlist(cell.x >> CHUNK_SHIFT, cell.y >> CHUNK_SHIFT);
    else
        --unlisted;
    chunks.erase(it);
}

std::uint16_t TileGrid::PaletteIndex(TileRef tile)
{
    // Builders lay long runs of one tile.
    if (palette[lastPaletteIndex] == tile)
        return lastPaletteIndex;
    // Tiles are matched by address, so two tiles with the same name get two numbers. The search
    // skips slot 0, and SetTile never passes a null tile, so the result is never EMPTY.
    for (std::size_t i = 1; i < palette.size(); ++i)
        if (palette[i] == tile)
            return lastPaletteIndex = static_cast<std::uint16_t>(i);
    // A grid with more distinct tiles than the numbers hold is a programming error.
    assert(palette.size() < 0xffff && "too many distinct tiles in one grid");
    palette.push_back(std::move(tile));
    return lastPaletteIndex = static_cast<std::uint16_t>(palette.size() - 1);
}

void TileGrid::SetTile(Cell cell, TileRef tile)
{
    if (!tile)
    {
        Chunk* chunk = const_cast<Chunk*>(FindChunk(cell));
        if (!chunk)
            return;
        std::uint16_t& slot = chunk->tiles[IndexInChunk(cell)];
        if (slot == EMPTY)
            return;
        slot = EMPTY;
        --count;
        ++revision.changes;
        // Neither `slot` nor `chunk` may be used after this, as the erase may have freed them.
        if (--chunk->used == 0)
            EraseChunk(cell);
        // The removed tile may have been the only one on an edge, so Bounds measures again when
        // next asked.
        boundsKnown = false;
        if (watcher)
            watcher->OnTileFilled(*this, cell, false);
        return;
    }
    const std::uint16_t number = PaletteIndex(std::move(tile));
    Chunk& chunk = ChunkFor(cell);
    std::uint16_t& slot = chunk.tiles[IndexInChunk(cell)];
    const bool filled = slot == EMPTY;
    if (filled)
    {
        ++chunk.used;
        ++count;
    }
    // Setting the tile a cell already holds leaves the change count alone.
    if (slot != number)
        ++revision.changes;
    slot = number;
    // Unknown bounds are left alone, since Bounds will rebuild them from nothing anyway.
    if (boundsKnown)
        Extend(bounds, cell);
    // Swapping one tile for another is not reported, because the cell was filled before and still
    // is.
    if (filled && watcher)
        watcher->OnTileFilled(*this, cell, true);
}

TileRef TileGrid::GetTile(Cell cell) const
{
    const Chunk* chunk = FindChunk(cell);
    if (!chunk)
        return nullptr;
    // An empty cell holds 0, and palette slot 0 is null, so it needs no case of its own.
    return palette[chunk->tiles[IndexInChunk(cell)]];
}

void TileGrid::ClearAllTiles()
{
    LeaveEmpty();
    revision.Renew();
}

Cell TileGrid::WorldToCell(float x, float y)
{
    return {FloorToInt(x), FloorToInt(y)};
}

std::optional<std::pair<Cell, Cell>> TileGrid::Bounds() const
{
    if (!boundsKnown)
    {
        bounds.reset();
        // Visits every chunk, so the cost falls on the first call after a removal; later calls
        // return the kept value.
        ForEach([this](Cell cell, const TileRef&) { Extend(bounds, cell); });
        boundsKnown = true;
    }
    return bounds;
}

} // namespace engine
