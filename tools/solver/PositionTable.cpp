/*
 * Turns each position into a key of fixed length and stores it once, under an id. The constructor
 * numbers the reachable floor and the colours in use, which fixes the width of every field; Pack
 * writes a key by these widths and Get reads it back in the same order. Find packs into `scratch`,
 * hashes and probes the slots; on a miss it leaves the key, slot and tag for InsertFound, which
 * must come next. The slot count stays a power of two, so a mask picks the slot.
 */
#include "tools/solver/PositionTable.h"

#include <algorithm>
#include <cstring>

namespace Solver
{

namespace
{

// An entry holds id + 1 in its low 26 bits and six hash bits above them. The largest id is
// MAX_POSITIONS - 1, so id + 1 still fits the mask, and no used entry is 0.
constexpr int ID_BITS = 26;
constexpr std::uint32_t ID_MASK = (std::uint32_t{1} << ID_BITS) - 1;

// Takes the number of values, not the largest one: 256 values (0 to 255) need one byte, 257 need
// two. Stopping at eight keeps the shift below 64.
int BytesFor(std::uint64_t values)
{
    int bytes = 1;
    while (bytes < 8 && values > std::uint64_t{1} << (8 * bytes))
        ++bytes;
    return bytes;
}

// Little-endian, in `bytes` bytes; one and two bytes, the crates' widths, take no loop.
void Put(std::uint64_t value, int bytes, std::uint8_t*& out)
{
    switch (bytes)
    {
    case 0:
        return;
    case 1:
        *out++ = static_cast<std::uint8_t>(value);
        return;
    case 2:
        out[0] = static_cast<std::uint8_t>(value);
        out[1] = static_cast<std::uint8_t>(value >> 8);
        out += 2;
        return;
    default:
        for (int i = 0; i < bytes; ++i)
            *out++ = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// Moves `in` past the field it reads, so fields must be taken in the order Put wrote them. A width
// of 0 reads nothing and gives 0.
std::uint64_t Take(int bytes, const std::uint8_t*& in)
{
    std::uint64_t value = 0;
    switch (bytes)
    {
    case 0:
        return 0;
    case 1:
        return *in++;
    case 2:
        value = in[0] | std::uint64_t{in[1]} << 8;
        in += 2;
        return value;
    default:
        for (int i = 0; i < bytes; ++i)
            value |= std::uint64_t{*in++} << (8 * i);
        return value;
    }
}

} // namespace

PositionTable::PositionTable(const Board& board) : slots(1 << 12, 0)
{
    // Only the floor the player and the crates start on can ever hold them: walls never move.
    std::vector<char> reachable(board.CellCount(), 0);
    std::vector<int> queue{board.PlayerStart()};
    for (const Board::CrateStart& crate : board.Crates())
        queue.push_back(crate.cell);
    for (int cell : queue)
        reachable[cell] = 1;
    for (std::size_t head = 0; head < queue.size(); ++head)
        for (int d = 0; d < DIRECTION_COUNT; ++d)
        {
            const int next = board.Step(queue[head], d);
            if (!reachable[next] && !board.At(next).wall)
            {
                reachable[next] = 1;
                queue.push_back(next);
            }
        }
    floorIndex.assign(board.CellCount(), -1);
    for (int cell = 0; cell < board.CellCount(); ++cell)
        if (reachable[cell])
        {
            floorIndex[cell] = static_cast<int>(floorCell.size());
            floorCell.push_back(cell);
        }
    colourRank.assign(COLOUR_COUNT, -1);
    for (const Board::CrateStart& crate : board.Crates())
        if (colourRank[crate.colour] < 0)
        {
            colourRank[crate.colour] = static_cast<int>(rankColour.size());
            rankColour.push_back(crate.colour);
        }
    const std::uint64_t codes = floorCell.size() * std::max<std::size_t>(rankColour.size(), 1);
    // One value beyond the crates' codes marks an empty crate slot.
    codeBytes = BytesFor(codes + 1);
    // With 255 codes the mark makes 256 values: one byte holds codes 0 to 254 and the mark is 255.
    // With 256 codes two bytes are needed and the mark is 65535.
    emptyCode = static_cast<std::uint32_t>((std::uint64_t{1} << (8 * codeBytes)) - 1);
    playerBytes = BytesFor(floorCell.size());
    // Under classic rules the width stays 0: Put then skips `locked` and Get gives it back as 0.
    // Otherwise it is one bit a switch, rounded up, so nine switches take two bytes.
    if (!board.Classic())
        lockedBytes = static_cast<int>((board.SwitchCells().size() + 7) / 8);
    filledBytes = static_cast<int>((board.HoleCells().size() + 7) / 8);
    crateSlots = static_cast<int>(board.Crates().size());
    stride = std::max(1, crateSlots * codeBytes + playerBytes + lockedBytes + filledBytes);
    scratch.resize(stride);
}

// Equal positions must give equal bytes, as Find compares whole keys. Filling the unused crate
// slots keeps the later fields at fixed offsets and leaves no stale bytes from the previous key in
// `scratch`.
void PositionTable::Pack(const Position& position, std::uint8_t* out) const
{
    const int colours = std::max<int>(static_cast<int>(rankColour.size()), 1);
    // The position's crates are sorted by cell and then colour, so their codes come out sorted.
    for (std::uint16_t crate : position.crates)
        Put(static_cast<std::uint64_t>(floorIndex[Position::CellOf(crate)]) * colours +
                colourRank[Position::ColourOf(crate)],
            codeBytes, out);
    for (std::size_t i = position.crates.size(); i < static_cast<std::size_t>(crateSlots); ++i)
        Put(emptyCode, codeBytes, out);
    Put(static_cast<std::uint64_t>(floorIndex[position.player]), playerBytes, out);
    Put(position.locked, lockedBytes, out);
    Put(position.filled, filledBytes, out);
}

std::uint64_t PositionTable::Hash(const std::uint8_t* key) const
{
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    int i = 0;
    for (; i + 8 <= stride; i += 8)
    {
        // Copied, since `key + i` need not be aligned for a 64-bit read. A stride of 13 gives one
        // such word and five single bytes.
        std::uint64_t word;
        std::memcpy(&word, key + i, 8);
        h = (h ^ word) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    for (; i < stride; ++i)
    {
        h = (h ^ key[i]) * 0xC4CEB9FE1A85EC53ull;
        h ^= h >> 29;
    }
    return h ^ (h >> 31);
}

std::size_t PositionTable::Bytes() const
{
    return chunks.size() * static_cast<std::size_t>(CHUNK_POSITIONS) * stride +
           slots.size() * sizeof(std::uint32_t) + chunks.capacity() * sizeof(chunks[0]);
}

void PositionTable::Grow()
{
    // Entries keep only six hash bits, too few to place them among more slots, so each key is
    // hashed again. The keys are known to differ: the first free slot will do, without comparing.
    std::vector<std::uint32_t> bigger(slots.size() * 2, 0);
    const std::size_t mask = bigger.size() - 1;
    for (std::uint32_t entry : slots)
    {
        if (entry == 0)
            continue;
        const int id = static_cast<int>(entry & ID_MASK) - 1;
        std::size_t slot = Hash(Key(id)) & mask;
        while (bigger[slot] != 0)
            slot = (slot + 1) & mask;
        bigger[slot] = entry;
    }
    slots.swap(bigger);
}

int PositionTable::FindOrInsert(const Position& position, bool& inserted)
{
    const int id = Find(position);
    inserted = id < 0;
    return inserted ? InsertFound() : id;
}

int PositionTable::Find(const Position& position)
{
    Pack(position, scratch.data());
    const std::uint64_t hash = Hash(scratch.data());
    // The tag comes from the top six bits of the hash and the slot from the low ones, so entries
    // that share a run of slots mostly differ in tag and skip the key comparison.
    foundTag = static_cast<std::uint32_t>(hash >> 32) & ~ID_MASK;
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = hash & mask;
    // Ends at a free slot, which there always is because InsertFound grows the table in time.
    while (slots[slot] != 0)
    {
        const std::uint32_t entry = slots[slot];
        if ((entry & ~ID_MASK) == foundTag)
        {
            const int id = static_cast<int>(entry & ID_MASK) - 1;
            if (std::memcmp(Key(id), scratch.data(), stride) == 0)
                return id;
        }
        slot = (slot + 1) & mask;
    }
    foundSlot = slot;
    return -1;
}

int PositionTable::InsertFound()
{
    if (count >= MAX_POSITIONS)
        return -1;
    // Ids are dense, so a new chunk is due exactly when the id is a multiple of CHUNK_POSITIONS.
    const int id = count++;
    if (id % CHUNK_POSITIONS == 0)
        chunks.push_back(
            std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(CHUNK_POSITIONS) * stride));
    std::memcpy(const_cast<std::uint8_t*>(Key(id)), scratch.data(), stride);
    // Must come before Grow, which moves entries and makes `foundSlot` meaningless. The first 4096
    // slots double at the 3073rd position.
    slots[foundSlot] = foundTag | static_cast<std::uint32_t>(id + 1);
    // Linear probing stays short up to three quarters full.
    if (static_cast<std::size_t>(count) * 4 > slots.size() * 3)
        Grow();
    return id;
}

void PositionTable::Get(int id, Position& position) const
{
    const std::uint8_t* in = Key(id);
    const int colours = std::max<int>(static_cast<int>(rankColour.size()), 1);
    position.crates.clear();
    for (int i = 0; i < crateSlots; ++i)
    {
        const std::uint64_t code = Take(codeBytes, in);
        // Skips the mark but reads on, since `in` must pass all the crate slots to reach the
        // player's field.
        if (code == emptyCode)
            continue;
        // Undoes Pack's code: with three colours, floor number 10 and rank 2 were packed as 32,
        // and 32 / 3 = 10, 32 % 3 = 2.
        position.crates.push_back(
            Position::Pack(floorCell[code / colours], rankColour.empty() ? 0 : rankColour[code % colours]));
    }
    position.player = floorCell[Take(playerBytes, in)];
    position.locked = Take(lockedBytes, in);
    position.filled = Take(filledBytes, in);
}

Position PositionTable::Get(int id) const
{
    Position position;
    Get(id, position);
    return position;
}

} // namespace Solver
