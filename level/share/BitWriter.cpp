/*
 * Appends bits to a growing byte string; the other writing methods are built on Bits(), which
 * alone touches the bytes.
 */
#include "level/share/BitWriter.h"

#include <bit>

namespace TileTool::Share
{

void BitWriter::Bits(std::uint64_t value, int count)
{
    for (int bit = count - 1; bit >= 0; --bit)
    {
        // The count starts at 8, so the first bit adds a byte before back() is used.
        if (bitsInLast == 8)
        {
            bytes += '\0';
            bitsInLast = 0;
        }
        if ((value >> bit) & 1)
            bytes.back() = static_cast<char>(bytes.back() | (0x80 >> bitsInLast));
        ++bitsInLast;
    }
}

void BitWriter::Whole(std::uint64_t value)
{
    do
    {
        const std::uint64_t group = value & 0x7F;
        value >>= 7;
        // The high bit says another group follows, lowest group first: 300 becomes 0xAC 0x02, and
        // 0 still takes one byte.
        Bits((value != 0 ? 0x80 : 0) | group, 8);
    } while (value != 0);
}

void BitWriter::Signed(std::int64_t value)
{
    const auto folded = static_cast<std::uint64_t>(value) << 1 ^ static_cast<std::uint64_t>(value >> 63);
    Whole(folded);
}

void BitWriter::Gamma(std::uint64_t n)
{
    const int width = std::bit_width(n);
    // 5 is 101, three bits wide, so it is written as 00101.
    Bits(0, width - 1);
    Bits(n, width);
}

void BitWriter::Text(std::string_view text)
{
    Whole(text.size());
    for (unsigned char byte : text)
        Bits(byte, 8);
}

std::string BitWriter::Bytes() const
{
    return bytes;
}

} // namespace TileTool::Share
