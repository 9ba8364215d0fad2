#pragma once

#include "engine/core/Vector.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace engine
{

class SpriteDisplay;

// The scene's sprites by sorting order, kept up to date as sprites come, go, move and change
// order, so that drawing a frame never gathers or sorts the whole world. Within a sorting order,
// sprites are filed by the square of the world they stand in, so that a camera looks only at the
// squares it sees. A sprite reaching further than REACH from its object's position is kept aside
// and looked at by every frame. Drawing order inside a sorting order is creation order (the
// object's, then the component's place on it).
class DrawList
{
public:
    // World units a filed sprite may reach from its position (half its drawn width or height).
    static constexpr float REACH = 2;
    // Side of a filing square, in world units.
    static constexpr int SQUARE = 8;

    struct Filing;
    // Called by the sprite, which keeps its filing: it is attached, changed (position, order,
    // size, picture, offset, scale) or gone.
    Filing Add(const SpriteDisplay& sprite);
    void Update(const SpriteDisplay& sprite, Filing& filing);
    void Remove(const Filing& filing);

    // The sorting orders that hold sprites, lowest first.
    std::vector<int> Orders() const;
    // Into `out`, in drawing order: every sprite of `order` that may show inside the world
    // rectangle from `low` to `high` (active or not: the caller decides), and maybe some more.
    void Near(int order, Vec2 low, Vec2 high, std::vector<const SpriteDisplay*>& out) const;
    std::size_t Size() const { return count; }

    struct Item
    {
        std::uint64_t creation;
        int index;
        const SpriteDisplay* sprite;
        bool operator<(const Item& other) const
        {
            return creation != other.creation ? creation < other.creation : index < other.index;
        }
    };
    // Where a sprite is filed.
    struct Filing
    {
        int order = 0;
        bool wide = false;
        std::uint64_t square = 0;
        Item item{0, 0, nullptr};
    };

private:
    struct Layer
    {
        std::unordered_map<std::uint64_t, std::vector<Item>> squares;
        std::vector<Item> wide;
        std::size_t count = 0;
    };
    static std::uint64_t SquareKey(int x, int y);
    static Filing Place(const SpriteDisplay& sprite, Item item);
    void File(const Filing& filing);
    void Unfile(const Filing& filing);

    std::map<int, Layer> layers;
    std::size_t count = 0;
};

} // namespace engine
