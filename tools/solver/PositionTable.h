#pragma once

#include "tools/solver/Board.h"
#include "tools/solver/Position.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Solver
{

// The transposition table of the search: every position met so far, packed into a few bytes and
// found again by hashing. A crate is one byte (two where the floor the pieces can reach has more
// than 255 cells and colours together): its floor cell's number and colour; the crates sorted, padded with an
// empty mark since fallen and locked crates leave the list; then the player's floor cell and the locked and
// filled bit sets, in as many bytes as the level's switches and holes need (none under classic rules, where
// nothing locks). Keys live in chunks that never move, so growing costs no copy. Ids count up from 0 in
// insertion order and stay valid while the table lives.
class PositionTable
{
public:
    // More positions than this and FindOrInsert refuses (ids keep a few bits of the slot for a tag).
    static constexpr int MAX_POSITIONS = (1 << 26) - 1;

    explicit PositionTable(const Board& board);

    // The id of `position`, inserting it when new; `inserted` tells which. -1 when the position
    // is new and the table holds MAX_POSITIONS already.
    int FindOrInsert(const Position& position, bool& inserted);
    // The id of `position`, or -1 when the table does not hold it; then the table keeps its key and
    // place for InsertFound.
    int Find(const Position& position);
    // Inserts the position the last call of Find did not find (no other change of the table in
    // between) and returns its id; -1 when the table holds MAX_POSITIONS already.
    int InsertFound();
    Position Get(int id) const;
    void Get(int id, Position& position) const;
    int Size() const { return count; }
    // Bytes held, for the search's memory limit, and what the next insertions may add at most: a
    // chunk of keys and the slots doubled.
    std::size_t Bytes() const;
    std::size_t GrowthBytes() const
    {
        return static_cast<std::size_t>(CHUNK_POSITIONS) * stride + slots.size() * sizeof(std::uint32_t) * 2;
    }
    int KeyBytes() const { return stride; }

private:
    static constexpr int CHUNK_POSITIONS = 1 << 14;
    void Pack(const Position& position, std::uint8_t* out) const;
    std::uint64_t Hash(const std::uint8_t* key) const;
    const std::uint8_t* Key(int id) const
    {
        return chunks[id / CHUNK_POSITIONS].get() + static_cast<std::size_t>(id % CHUNK_POSITIONS) * stride;
    }
    void Grow();

    // By cell: its number among the floor cells a piece can ever stand on, -1 for the others.
    std::vector<int> floorIndex;
    std::vector<int> floorCell;  // by number: the cell
    std::vector<int> colourRank; // by colour: its number among the colours the level has
    std::vector<int> rankColour;
    int codeBytes = 1, playerBytes = 1, lockedBytes = 0, filledBytes = 0, crateSlots = 0;
    std::uint32_t emptyCode = 0;
    int stride = 0;
    int count = 0;
    std::vector<std::unique_ptr<std::uint8_t[]>> chunks;
    // 0 for a free slot, else a tag of the hash in the top bits and id + 1 below.
    std::vector<std::uint32_t> slots;
    std::vector<std::uint8_t> scratch;
    // Where the key in `scratch` goes, and its tag, after a Find that did not find it.
    std::size_t foundSlot = 0;
    std::uint32_t foundTag = 0;
};

} // namespace Solver
