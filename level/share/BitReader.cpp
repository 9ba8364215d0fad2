/*
 * Reads numbers and texts from a byte string through one bit position, `at`. The reading methods
 * all end in Bit(), which holds the check against the end, so a short input throws from whichever
 * read runs out.
 */
#include "level/share/BitReader.h"

#include "level/share/ShareCode.h"

namespace TileTool::Share
{

bool BitReader::Bit()
{
    if (at >= bytes.size() * 8)
        throw ShareCode::Error("it ends too soon");
    // The highest bit comes first: position 9 is bit 6 of the second byte.
    const bool bit = (static_cast<unsigned char>(bytes[at / 8]) >> (7 - at % 8)) & 1;
    ++at;
    return bit;
}

std::uint64_t BitReader::Bits(int count)
{
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 1 | (Bit() ? 1 : 0);
    return value;
}

std::uint64_t BitReader::Whole()
{
    std::uint64_t value = 0;
    for (int shift = 0;; shift += 7)
    {
        const std::uint64_t group = Bits(8);
        // Nine groups fill 63 bits, so the tenth may bring only the top bit.
        if (shift == 63 && group > 1)
            throw ShareCode::Error("it holds a number too large for any level");
        value |= (group & 0x7F) << shift;
        if ((group & 0x80) == 0)
        {
            // A zero group at the end adds nothing: 0x80 0x00 would be a second way to write 0.
            if (group == 0 && shift > 0)
                throw ShareCode::Error("it holds a number written longer than it is");
            return value;
        }
        if (shift == 63)
            throw ShareCode::Error("it holds a number too large for any level");
    }
}

std::int64_t BitReader::Signed()
{
    const std::uint64_t folded = Whole();
    // The lowest bit is the sign: 3 gives 1 ^ -1, which is -2.
    return static_cast<std::int64_t>(folded >> 1) ^ -static_cast<std::int64_t>(folded & 1);
}

std::uint64_t BitReader::Gamma()
{
    int zeros = 0;
    while (!Bit())
        if (++zeros >= MAX_GAMMA_BITS)
            throw ShareCode::Error("it holds a run longer than any board");
    // The loop has already taken the leading one, so it is put back here: 00101 has two zeros and
    // gives 4 | 1 = 5.
    return std::uint64_t{1} << zeros | Bits(zeros);
}

std::string BitReader::Text(std::size_t maxBytes)
{
    const std::uint64_t length = Whole();
    if (length > maxBytes)
        throw ShareCode::Error("it holds a text of " + std::to_string(length) + " bytes where at most " +
                               std::to_string(maxBytes) + " may be");
    std::string text;
    for (std::uint64_t i = 0; i < length; ++i)
        text += static_cast<char>(Bits(8));
    return text;
}

bool BitReader::AtEnd() const
{
    const std::size_t total = bytes.size() * 8;
    // The writer pads with at most seven bits, so a whole byte left is content.
    if (total - at >= 8)
        return false;
    for (std::size_t bit = at; bit < total; ++bit)
        if ((static_cast<unsigned char>(bytes[bit / 8]) >> (7 - bit % 8)) & 1)
            return false;
    return true;
}

} // namespace TileTool::Share
