#pragma once

#include "tools/Position.h"

#include <cstdint>
#include <vector>

namespace Solver
{

// The transposition table of the search: every position met so far, packed into a fixed number of
// 16-bit words (player, switch and hole bit sets, the crates padded with an empty mark since fallen
// and locked crates leave the list), found again by hashing. Ids count up from 0 in insertion order
// and stay valid while the table lives.
class PositionTable
{
public:
    explicit PositionTable(int crateCount);

    // The id of `position`, inserting it when new; `inserted` tells which.
    int FindOrInsert(const Position& position, bool& inserted);
    Position Get(int id) const;
    int Size() const { return count; }
    // Bytes held, for the search's memory guard.
    std::size_t Bytes() const { return words.capacity() * 2 + slots.capacity() * 8; }

private:
    static constexpr std::uint16_t EMPTY_CRATE = 0xFFFF;
    void Pack(const Position& position, std::uint16_t* out) const;
    std::uint64_t Hash(const std::uint16_t* key) const;
    void Grow();

    int stride;
    int count = 0;
    std::vector<std::uint16_t> words;
    // 0 for a free slot, else (hash >> 32) << 32 | (id + 1): the tag spares most key comparisons.
    std::vector<std::uint64_t> slots;
    std::vector<std::uint16_t> scratch;
};

} // namespace Solver
