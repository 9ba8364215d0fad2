/*
 * Resizes in two passes, since the tent filter can be applied to each axis separately. The weights
 * for an axis are worked out once and shared by all its rows or columns. Colours are multiplied by
 * their alpha on the way in, summed as floats, and divided by the summed alpha on the way out.
 */
#include "engine/sdl/PictureScaler.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine
{

namespace
{

struct Tap
{
    int index;
    float weight;
};

// For every target index along one axis, the source indices it reads and their weights.
std::vector<std::vector<Tap>> Taps(int sourceSize, int targetSize)
{
    std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(targetSize));
    // Source pixels per target pixel: above 1 when shrinking. The radius never falls below 1, so
    // growing still blends two neighbours.
    const float scale = static_cast<float>(sourceSize) / static_cast<float>(targetSize);
    const float radius = std::max(1.0f, scale);
    for (int i = 0; i < targetSize; ++i)
    {
        // Pixel centres lie at half steps, hence the two halves. Shrinking 4 to 2, target 0 has
        // its centre at 0.5 and radius 2, so it reads sources -1 to 2 with weights 0.25, 0.75,
        // 0.75 and 0.25.
        const float centre = (static_cast<float>(i) + 0.5f) * scale - 0.5f;
        const int first = static_cast<int>(std::floor(centre - radius)) + 1;
        const int last = static_cast<int>(std::ceil(centre + radius)) - 1;
        float total = 0;
        auto& list = taps[static_cast<std::size_t>(i)];
        for (int j = first; j <= last; ++j)
        {
            const float weight = 1 - std::abs(static_cast<float>(j) - centre) / radius;
            if (weight <= 0)
                continue;
            // Indices past an edge repeat the edge pixel, so one index may appear twice in a list.
            list.push_back({std::clamp(j, 0, sourceSize - 1), weight});
            total += weight;
        }
        // Weights are brought to a sum of 1, which keeps a flat colour unchanged; in the example
        // above the total is 2.
        for (Tap& tap : list)
            tap.weight /= total;
    }
    return taps;
}

} // namespace

Picture PictureScaler::Resize(const Picture& picture, int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    const int sourceWidth = picture.width, sourceHeight = picture.height;
    // A pixel count that disagrees with the size would make the loops below read out of bounds, so
    // such a picture comes back as it is.
    if ((width == sourceWidth && height == sourceHeight) || sourceWidth <= 0 || sourceHeight <= 0 ||
        picture.pixels.size() != static_cast<std::size_t>(sourceWidth) * sourceHeight)
        return picture;

    std::vector<float> source(static_cast<std::size_t>(sourceWidth) * sourceHeight * 4);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
    {
        const std::uint32_t p = picture.pixels[i];
        // Alpha is the lowest byte. It is kept as 0 to 1 while the colours stay on a 0 to 255
        // scale.
        const float a = static_cast<float>(p & 0xff) / 255;
        source[i * 4 + 0] = static_cast<float>(p >> 24) * a;
        source[i * 4 + 1] = static_cast<float>((p >> 16) & 0xff) * a;
        source[i * 4 + 2] = static_cast<float>((p >> 8) & 0xff) * a;
        source[i * 4 + 3] = a;
    }

    // Rows first, into width x sourceHeight; then columns.
    const auto across = Taps(sourceWidth, width);
    std::vector<float> rows(static_cast<std::size_t>(width) * sourceHeight * 4, 0);
    for (int y = 0; y < sourceHeight; ++y)
        for (int x = 0; x < width; ++x)
        {
            float* out = &rows[(static_cast<std::size_t>(y) * width + x) * 4];
            for (const Tap& tap : across[static_cast<std::size_t>(x)])
            {
                const float* in = &source[(static_cast<std::size_t>(y) * sourceWidth + tap.index) * 4];
                for (int c = 0; c < 4; ++c)
                    out[c] += in[c] * tap.weight;
            }
        }
    const auto down = Taps(sourceHeight, height);
    Picture result;
    result.name = picture.name;
    result.width = width;
    result.height = height;
    result.pixels.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            float sum[4] = {0, 0, 0, 0};
            for (const Tap& tap : down[static_cast<std::size_t>(y)])
            {
                const float* in = &rows[(static_cast<std::size_t>(tap.index) * width + x) * 4];
                for (int c = 0; c < 4; ++c)
                    sum[c] += in[c] * tap.weight;
            }
            const float a = std::clamp(sum[3], 0.0f, 1.0f);
            std::uint32_t pixel = static_cast<std::uint32_t>(std::lround(a * 255));
            // Dividing by alpha undoes the premultiplication; a fully transparent pixel has no
            // colour to recover and stays 0.
            if (a > 0)
                for (int c = 0; c < 3; ++c)
                {
                    const auto value =
                        static_cast<std::uint32_t>(std::lround(std::clamp(sum[c] / a, 0.0f, 255.0f)));
                    // Channels 0, 1 and 2 go back to bits 24, 16 and 8, where they were read from.
                    pixel |= value << (24 - 8 * c);
                }
            result.pixels[static_cast<std::size_t>(y) * width + x] = pixel;
        }
    return result;
}

} // namespace engine
