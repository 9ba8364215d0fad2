#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

// A colour with channels from 0 to 1. Tints multiply a picture's colours channel by channel.
struct Color
{
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

// A picture in memory: straight (not premultiplied) RGBA pixels, row by row from the top-left,
// packed as 0xRRGGBBAA. Pictures are drawn by code at start-up and never change afterwards,
// so they are shared by pointer between tiles, sprites and widgets.
struct Picture
{
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

using PictureRef = std::shared_ptr<const Picture>;

} // namespace engine
