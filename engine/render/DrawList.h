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
//
// Every change to what a sorting order draws (a sprite come or gone, moved, shown, hidden or
// drawn otherwise) gives that order a new stamp and notes the world box it touched, so a renderer
// can tell an unchanged order in constant time and redraw only where a changed one changed.
class DrawList
{
public:
    // World units a filed sprite may reach from its position (half its drawn width or height).
    static constexpr float REACH = 2;
    // Side of a filing square, in world units.
    static constexpr int SQUARE = 8;
    // Changes remembered for ChangedSince; older ones are forgotten.
    static constexpr std::size_t REMEMBERED = 1024;

    DrawList();
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    struct Filing;
    // Called by the sprite, which keeps its filing: it is attached, changed or gone. `Update`
    // with `looksOtherwise` false notes a change only when the sprite moved, was shown or hidden,
    // or reaches another distance or order; true is for a change a setter made (picture, tint,
    // size, order, offset, scale).
    Filing Add(const SpriteDisplay& sprite);
    void Update(const SpriteDisplay& sprite, Filing& filing, bool looksOtherwise);
    void Remove(const Filing& filing);

    // The sorting orders that hold sprites, lowest first.
    std::vector<int> Orders() const;
    // Into `out`, in drawing order: every sprite of `order` that may show inside the world
    // rectangle from `low` to `high` (active or not: the caller decides), and maybe some more.
    void Near(int order, Vec2 low, Vec2 high, std::vector<const SpriteDisplay*>& out) const;
    std::size_t Size() const { return count; }

    // Unique to this list among all lists made in this run.
    std::uint64_t Identity() const { return identity; }
    // Changes whenever what `order` draws changes; 0 for an order with no sprites.
    std::uint64_t Stamp(int order) const;
    // The world box (lowest and highest corner) around all that `order` drew or draws where it
    // changed after `stamp`, one of its earlier stamps; false when that is no longer known.
    // Without a change since, the box is empty (low above high).
    bool ChangedSince(int order, std::uint64_t stamp, Vec2& low, Vec2& high) const;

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
    // Where a sprite is filed, and where and how far it drew when last told.
    struct Filing
    {
        int order = 0;
        bool wide = false;
        std::uint64_t square = 0;
        Item item{0, 0, nullptr};
        Vec2 at;
        float reach = 0;
        bool shown = false;
    };

private:
    struct Layer
    {
        std::unordered_map<std::uint64_t, std::vector<Item>> squares;
        std::vector<Item> wide;
        std::size_t count = 0;
        std::uint64_t stamp = 0;
    };
    // One change: the order it touched and the world box it touched there.
    struct Touch
    {
        std::uint64_t stamp;
        int order;
        Vec2 low, high;
    };
    static std::uint64_t SquareKey(int x, int y);
    static Filing Place(const SpriteDisplay& sprite, Item item);
    void File(const Filing& filing);
    void Unfile(const Filing& filing);
    // Notes that what the filing describes changed (drew or draws there).
    void Touched(const Filing& filing);

    std::map<int, Layer> layers;
    std::size_t count = 0;
    std::uint64_t identity;
    std::uint64_t clock = 0;
    // The latest REMEMBERED changes, oldest overwritten first; every change up to `forgotten`
    // may be missing.
    std::vector<Touch> touches;
    std::size_t nextTouch = 0;
    std::uint64_t forgotten = 0;
};

} // namespace engine
