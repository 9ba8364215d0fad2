/*
 * Stores positions as equally long runs of 16-bit words in one vector and numbers each distinct
 * one. A position is packed into a scratch buffer, hashed and looked up by stepping through slots
 * that name runs in the vector; Get unpacks a run again. Packing copies the crates in the order
 * given, so equal positions are recognised only when their crates are sorted.
 */
#include "tools/PositionTable.h"

#include <algorithm>
#include <cstring>

namespace Solver
{

// With 3 crates a run is 1 + 4 + 4 + 3 = 12 words. A position must not hold more crates than
// crateCount, or Pack would write past its run. The slot count has to stay a power of two because
// it is used as a mask.
PositionTable::PositionTable(int crateCount)
    : stride(1 + 4 + 4 + crateCount), slots(1 << 12, 0), scratch(stride)
{
}

void PositionTable::Pack(const Position& position, std::uint16_t* out) const
{
    out[0] = static_cast<std::uint16_t>(position.player);
    for (int i = 0; i < 4; ++i)
    {
        out[1 + i] = static_cast<std::uint16_t>(position.locked >> (16 * i));
        out[5 + i] = static_cast<std::uint16_t>(position.filled >> (16 * i));
    }
    std::fill(out + 9, out + stride, EMPTY_CRATE);
    std::copy(position.crates.begin(), position.crates.end(), out + 9);
}

std::uint64_t PositionTable::Hash(const std::uint16_t* key) const
{
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    // Folding the high half into the low half matters because the low bits choose the slot while
    // the high bits serve as the tag.
    for (int i = 0; i < stride; ++i)
    {
        h ^= key[i];
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    return h;
}

void PositionTable::Grow()
{
    std::vector<std::uint64_t> bigger(slots.size() * 2, 0);
    const std::size_t mask = bigger.size() - 1;
    for (std::uint64_t entry : slots)
    {
        if (entry == 0)
            continue;
        const int id = static_cast<int>(entry & 0xFFFFFFFFu) - 1;
        // A slot holds only the upper half of the hash, so the full hash is computed again from
        // the stored words. Entries are known to differ, so no keys are compared, and ids stay
        // unchanged.
        std::size_t slot = Hash(&words[static_cast<std::size_t>(id) * stride]) & mask;
        while (bigger[slot] != 0)
            slot = (slot + 1) & mask;
        bigger[slot] = entry;
    }
    slots.swap(bigger);
}

int PositionTable::FindOrInsert(const Position& position, bool& inserted)
{
    Pack(position, scratch.data());
    const std::uint64_t hash = Hash(scratch.data());
    const std::uint64_t tag = hash & 0xFFFFFFFF00000000ull;
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = hash & mask;
    const std::size_t bytes = static_cast<std::size_t>(stride) * 2;
    // Ends because the table is at most half full here, so a free slot exists.
    while (slots[slot] != 0)
    {
        const std::uint64_t entry = slots[slot];
        if ((entry & 0xFFFFFFFF00000000ull) == tag)
        {
            const int id = static_cast<int>(entry & 0xFFFFFFFFu) - 1;
            if (std::memcmp(&words[static_cast<std::size_t>(id) * stride], scratch.data(), bytes) == 0)
            {
                inserted = false;
                return id;
            }
        }
        slot = (slot + 1) & mask;
    }
    inserted = true;
    const int id = count++;
    words.insert(words.end(), scratch.begin(), scratch.end());
    slots[slot] = tag | static_cast<std::uint64_t>(id + 1);
    // The new entry is already in its slot, so Grow moves it along with the others. The first
    // growth comes with the 2049th position in 4096 slots.
    if (static_cast<std::size_t>(count) * 2 > slots.size())
        Grow();
    return id;
}

Position PositionTable::Get(int id) const
{
    const std::uint16_t* key = &words[static_cast<std::size_t>(id) * stride];
    Position position;
    position.player = key[0];
    for (int i = 0; i < 4; ++i)
    {
        position.locked |= std::uint64_t{key[1 + i]} << (16 * i);
        position.filled |= std::uint64_t{key[5 + i]} << (16 * i);
    }
    for (int i = 9; i < stride && key[i] != EMPTY_CRATE; ++i)
        position.crates.push_back(key[i]);
    return position;
}

} // namespace Solver
