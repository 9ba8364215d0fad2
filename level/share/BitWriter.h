#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace TileTool::Share
{

// Writes a share code's bits, most significant first, as BitReader reads them: fixed widths,
// whole numbers in groups of seven bits (small ones take one group), signed ones folded onto
// those (0, -1, 1, -2 ...), run lengths in Elias gamma (1 takes one bit) and texts as their
// length and bytes. Bytes() pads the last byte with zero bits.
class BitWriter
{
public:
    void Bits(std::uint64_t value, int count);
    void Whole(std::uint64_t value);
    void Signed(std::int64_t value);
    // n of at least 1.
    void Gamma(std::uint64_t n);
    void Text(std::string_view text);

    std::string Bytes() const;

private:
    std::string bytes;
    int bitsInLast = 8;
};

} // namespace TileTool::Share
