#pragma once

#include <cstdint>
#include <string_view>

namespace TileTool::Share
{

// The CRC-32 of zip and PNG (polynomial 0xEDB88320, reflected): it finds every change of a share
// code's bytes that lies within 32 bits of one another, so every change of one character.
class Crc32
{
public:
    static std::uint32_t Of(std::string_view bytes);
};

} // namespace TileTool::Share
