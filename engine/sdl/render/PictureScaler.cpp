/*
 * Produces a picture at a requested size, either by filtering its pixels or by calling its
 * painter. AtSize picks the route and hands any remaining resizing to Resize. Resize works out
 * weighted source indices for each axis with Taps, filters rows across with ResizeRow, then blends
 * those rows down into the target. Colours stay multiplied by alpha between the two passes and are
 * divided by it again only when a target pixel is written.
 */
#include "engine/sdl/render/PictureScaler.h"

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
    const float scale = static_cast<float>(sourceSize) / static_cast<float>(targetSize);
    // Shrinking widens the tent to cover the source pixels merged into one; growing keeps a radius
    // of 1, which blends the two nearest.
    const float radius = std::max(1.0f, scale);
    for (int i = 0; i < targetSize; ++i)
    {
        // Pixel centres lie at half positions. For 4 pixels to 2, scale and radius are 2 and
        // target 0 is centred at 0.5, so j runs from -1 to 2 with weights 0.25, 0.75, 0.75, 0.25.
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
            // Indices past an edge repeat the edge pixel, so one index may appear twice in a list;
            // its weights simply add up.
            list.push_back({std::clamp(j, 0, sourceSize - 1), weight});
            total += weight;
        }
        // Weights are scaled to sum to 1, so a flat area keeps its value. In the example above the
        // total is 2, giving 0.125, 0.375, 0.375, 0.125.
        for (Tap& tap : list)
            tap.weight /= total;
    }
    return taps;
}

// One source row resized across, in premultiplied floats (four a pixel).
void ResizeRow(const Picture& picture, int y, const std::vector<std::vector<Tap>>& across, float* out)
{
    const std::uint32_t* row = picture.pixels.data() + static_cast<std::size_t>(y) * picture.width;
    const std::size_t width = across.size();
    std::fill(out, out + width * 4, 0.0f);
    for (std::size_t x = 0; x < width; ++x)
        for (const Tap& tap : across[x])
        {
            const std::uint32_t p = row[tap.index];
            // Alpha becomes 0 to 1 while colours stay on a 0 to 255 scale times alpha; the
            // division by alpha in Resize relies on this.
            const float a = static_cast<float>(p & 0xff) / 255;
            const float in[4] = {static_cast<float>(p >> 24) * a, static_cast<float>((p >> 16) & 0xff) * a,
                                 static_cast<float>((p >> 8) & 0xff) * a, a};
            for (int c = 0; c < 4; ++c)
                out[x * 4 + c] += in[c] * tap.weight;
        }
}

} // namespace

Picture PictureScaler::Resize(const Picture& picture, int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    const int sourceWidth = picture.width, sourceHeight = picture.height;
    // A picture whose pixel count does not match its dimensions also comes back unchanged, so the
    // result then has the source's size rather than the requested one.
    if ((width == sourceWidth && height == sourceHeight) || sourceWidth <= 0 || sourceHeight <= 0 ||
        picture.pixels.size() != static_cast<std::size_t>(sourceWidth) * sourceHeight)
        return picture;

    // Rows across first, then down. Only the source rows that the current target row reads are
    // kept resized, in a small ring, so no whole copy of the picture in floats is ever made.
    const auto across = Taps(sourceWidth, width);
    const auto down = Taps(sourceHeight, height);
    // The longest tap list sets the ring size, so the distinct rows of one target row never share
    // a slot. For 4 rows to 2 it is 4: target row 0 reads rows 0, 0, 1, 2 and target row 1 reads
    // 1, 2, 3, 3, so only row 3 is new.
    std::size_t ringSize = 1;
    for (const auto& taps : down)
        ringSize = std::max(ringSize, taps.size());
    const std::size_t rowFloats = static_cast<std::size_t>(width) * 4;
    std::vector<float> ring(ringSize * rowFloats);
    // -1 marks an empty slot; clamped tap indices are never negative.
    std::vector<int> ringRow(ringSize, -1);
    auto resizedRow = [&](int y) -> const float*
    {
        const std::size_t slot = static_cast<std::size_t>(y) % ringSize;
        float* row = ring.data() + slot * rowFloats;
        if (ringRow[slot] != y)
        {
            ResizeRow(picture, y, across, row);
            ringRow[slot] = y;
        }
        return row;
    };

    Picture result;
    result.name = picture.name;
    result.width = width;
    result.height = height;
    result.pixels.resize(static_cast<std::size_t>(width) * height);
    std::vector<const float*> rows;
    for (int y = 0; y < height; ++y)
    {
        // The taps of one target row are consecutive source rows (clamped at the edges), so they
        // fit the ring together.
        rows.clear();
        for (const Tap& tap : down[static_cast<std::size_t>(y)])
            rows.push_back(resizedRow(tap.index));
        for (int x = 0; x < width; ++x)
        {
            float sum[4] = {0, 0, 0, 0};
            const auto& taps = down[static_cast<std::size_t>(y)];
            for (std::size_t t = 0; t < taps.size(); ++t)
            {
                const float* in = rows[t] + static_cast<std::size_t>(x) * 4;
                for (int c = 0; c < 4; ++c)
                    sum[c] += in[c] * taps[t].weight;
            }
            const float a = std::clamp(sum[3], 0.0f, 1.0f);
            std::uint32_t pixel = static_cast<std::uint32_t>(std::lround(a * 255));
            // Dividing by alpha restores the straight colour. Opaque red averaged equally with
            // transparent black sums to red 127.5 and alpha 0.5, which gives 0xFF000080. At alpha
            // 0 the pixel stays 0.
            if (a > 0)
                for (int c = 0; c < 3; ++c)
                {
                    const auto value =
                        static_cast<std::uint32_t>(std::lround(std::clamp(sum[c] / a, 0.0f, 255.0f)));
                    pixel |= value << (24 - 8 * c);
                }
            result.pixels[static_cast<std::size_t>(y) * width + x] = pixel;
        }
    }
    return result;
}

Picture PictureScaler::AtSize(const Picture& picture, int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (!picture.painter || picture.width <= 0 || picture.height <= 0)
    {
        Picture resized = Resize(picture, width, height);
        // Resize can return its input as it was, painter included, when a dimension is zero; the
        // result must carry none.
        resized.painter = nullptr;
        return resized;
    }
    auto painted = [&picture](int w, int h)
    {
        Picture result;
        result.name = picture.name;
        result.width = w;
        result.height = h;
        result.pixels = picture.painter(w, h);
        // A painter that returns the wrong number of pixels yields a fully transparent picture of
        // the right size, so later indexing stays in range.
        if (result.pixels.size() != static_cast<std::size_t>(w) * h)
            result.pixels.assign(static_cast<std::size_t>(w) * h, 0u);
        return result;
    };
    const double scaleX = static_cast<double>(width) / picture.width;
    const double scaleY = static_cast<double>(height) / picture.height;
    // 1 means the same shape. A 100 x 50 picture at 31 x 16 has scales 0.31 and 0.32, a ratio of
    // about 1.03, so rounding to whole pixels does not count as a stretch.
    const double stretch = std::max(scaleX, scaleY) / std::min(scaleX, scaleY);
    if (stretch <= MAX_PAINTED_STRETCH && std::max(width, height) <= MAX_SUPERSAMPLED_SIDE)
        return Resize(painted(width * 2, height * 2), width, height);
    if (stretch <= MAX_PAINTED_STRETCH)
        return painted(width, height);
    // Painted at its own shape, as large as the larger side needs, then stretched.
    const double scale = std::max(scaleX, scaleY);
    // For a 100 x 50 picture wanted at 200 x 50 the scale is 2: it is painted at 200 x 100, then
    // squeezed to 50 high.
    const int ownWidth = std::max(1, static_cast<int>(std::lround(picture.width * scale)));
    const int ownHeight = std::max(1, static_cast<int>(std::lround(picture.height * scale)));
    return Resize(painted(ownWidth, ownHeight), width, height);
}

} // namespace engine
