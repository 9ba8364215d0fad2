#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace TileTool::Share
{

// Reads what BitWriter wrote. Every read checks what it may take: reading past the end, a whole
// number wider than 64 bits, a run length wider than MAX_GAMMA_BITS or a text longer than its
// limit throws ShareCode::Error, so no hostile input makes it read or keep more than it has.
class BitReader
{
public:
    static constexpr int MAX_GAMMA_BITS = 40;

    explicit BitReader(std::string_view bytes) : bytes(bytes) {}

    std::uint64_t Bits(int count);
    std::uint64_t Whole();
    std::int64_t Signed();
    std::uint64_t Gamma();
    std::string Text(std::size_t maxBytes);

    // Whether all that is left is the zero bits that pad the last byte.
    bool AtEnd() const;

private:
    bool Bit();

    std::string_view bytes;
    std::size_t at = 0;
};

} // namespace TileTool::Share
