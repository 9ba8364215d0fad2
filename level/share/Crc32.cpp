/*
 * Computes a checksum of a byte string, one table step a byte.
 */
#include "level/share/Crc32.h"

#include <array>

namespace TileTool::Share
{

namespace
{

constexpr std::array<std::uint32_t, 256> TABLE = []
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n)
    {
        // The effect of one byte value, worked out bit by bit at compile time.
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

} // namespace

std::uint32_t Crc32::Of(std::string_view bytes)
{
    // Starting from all ones makes leading zero bytes count; an empty input gives 0.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes)
        crc = TABLE[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

} // namespace TileTool::Share
