#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>

struct SDL_Texture;

namespace engine
{

// What makes two rendered texts the same picture. The colour is not part of it: texts are
// rendered white and coloured when drawn, so a fading or recoloured label costs no new texture.
struct TextKey
{
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    // Output pixels a line may take before it wraps; 0 wraps at line breaks only.
    int wrapWidth = 0;
    // How wrapped lines line up with one another (TextAlign as a number).
    int align = 0;

    bool operator==(const TextKey&) const = default;
    // Spelled out rather than defaulted: not every standard library orders strings by <=> yet.
    bool operator<(const TextKey& other) const
    {
        return std::tie(text, pixelSize, bold, wrapWidth, align) <
               std::tie(other.text, other.pixelSize, other.bold, other.wrapWidth, other.align);
    }
};

// A rendered text: the texture (owned) and its size in output pixels. No texture means the text
// could not be rendered (no font, empty text); it is remembered so it is not retried every frame.
struct TextImage
{
    struct TextureDeleter
    {
        void operator()(SDL_Texture* texture) const;
    };
    std::unique_ptr<SDL_Texture, TextureDeleter> texture;
    int width = 0;
    int height = 0;
};

// Rendered texts by key, so that a label costs one rendering, not one per frame. Texts not asked for
// in EVICT_AFTER_SECONDS are freed: screens change their texts (counters, languages) and the old
// ones must not pile up. Times are seconds on any clock that only goes forwards.
class TextCache
{
public:
    static constexpr double EVICT_AFTER_SECONDS = 5;

    using Render = std::function<TextImage(const TextKey&)>;

    // The text for the key, rendered by `render` when it is not cached. Valid until the next Evict
    // or Clear.
    const TextImage& Get(const TextKey& key, double now, const Render& render);
    // Frees every text last asked for more than EVICT_AFTER_SECONDS before `now`; returns how many.
    int Evict(double now);
    void Clear() { entries.clear(); }
    std::size_t Size() const { return entries.size(); }
    bool Contains(const TextKey& key) const { return entries.contains(key); }

private:
    struct Entry
    {
        TextImage image;
        double lastUsed = 0;
    };
    std::map<TextKey, Entry> entries;
};

} // namespace engine
