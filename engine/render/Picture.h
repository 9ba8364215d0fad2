#pragma once

#include <cstdint>
#include <functional>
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

// Paints a picture at width x height pixels (each at least 1): straight RGBA, row by row from the
// top-left, packed as 0xRRGGBBAA, width * height of them. Called on the thread that draws; it must
// not touch shared state.
using PicturePainter = std::function<std::vector<std::uint32_t>(int width, int height)>;

// A picture: straight (not premultiplied) RGBA pixels, row by row from the top-left, packed as
// 0xRRGGBBAA. width x height is the size it is designed at, in canvas pixels; it gives the picture
// its shape. A picture either holds its pixels at that size, or holds only a painter and is
// painted at the sizes it is drawn at, when it is first drawn at them (so no pixels are kept for
// pictures no screen shows, and none at a size no screen needs). Pictures never change once made,
// so they are shared by pointer between tiles, sprites and widgets.
struct Picture
{
    std::string name;
    int width = 0;
    int height = 0;
    // width * height pixels; empty for a picture painted on demand.
    std::vector<std::uint32_t> pixels;
    // Paints the picture at any size; empty for a picture that is its pixels alone.
    PicturePainter painter;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

using PictureRef = std::shared_ptr<const Picture>;

} // namespace engine
