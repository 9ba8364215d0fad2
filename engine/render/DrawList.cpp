/*
 * Files sprites by sorting order and world square, and logs changes as stamped world boxes. Add,
 * Update and Remove change the filing through File and Unfile and the log through Touched; Near
 * reads the filing, Stamp and ChangedSince the log. The caller holds the Filing between calls, and
 * it must still describe what was filed, because Unfile finds the sprite through it.
 */
#include "engine/render/DrawList.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteDisplay.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine
{

namespace
{

int SquareOf(float coordinate)
{
    // Floor, not truncation, keeps the squares around zero the same size: -0.5 lies in square -1,
    // not 0.
    return static_cast<int>(std::floor(coordinate / static_cast<float>(DrawList::SQUARE)));
}

template <typename Item> void InsertSorted(std::vector<Item>& items, const Item& item)
{
    // Sprites mostly come in creation order: at the end.
    if (items.empty() || items.back() < item)
        items.push_back(item);
    else
        items.insert(std::upper_bound(items.begin(), items.end(), item), item);
}

template <typename Item> void EraseSorted(std::vector<Item>& items, const Item& item)
{
    auto it = std::lower_bound(items.begin(), items.end(), item);
    // Creation and index find the slot; comparing the sprite keeps a neighbour from being erased
    // when the item is absent.
    if (it != items.end() && it->sprite == item.sprite)
        items.erase(it);
}

std::uint64_t NextIdentity()
{
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

} // namespace

DrawList::DrawList() : identity(NextIdentity()) {}

std::uint64_t DrawList::SquareKey(int x, int y)
{
    // Going through uint32_t keeps a negative y from spreading its sign bits over x's half: (2,
    // -1) becomes 0x00000002FFFFFFFF.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

DrawList::Filing DrawList::Place(const SpriteDisplay& sprite, Item item)
{
    const Vec2 at = sprite.Object().Position().XY();
    // The negated comparison makes a NaN reach count as wide too. The position limits keep
    // SquareOf's result within an int: 1e9 / 8 is 125 million.
    const bool wide = !(sprite.Reach() <= REACH) || !std::isfinite(at.x) || !std::isfinite(at.y) ||
                      std::abs(at.x) > 1e9f || std::abs(at.y) > 1e9f;
    return {sprite.SortingOrder(),
            wide,
            wide ? 0 : SquareKey(SquareOf(at.x), SquareOf(at.y)),
            item,
            at,
            sprite.Reach(),
            sprite.Object().ActiveInHierarchy()};
}

void DrawList::Touched(const Filing& filing)
{
    const std::uint64_t stamp = ++clock;
    if (auto layer = layers.find(filing.order); layer != layers.end())
        layer->second.stamp = stamp;
    const Vec2 reach{filing.reach, filing.reach};
    const Touch touch{stamp, filing.order, filing.at - reach, filing.at + reach};
    if (touches.size() < REMEMBERED)
        touches.push_back(touch);
    else
    {
        // The slot being reused holds the oldest touch. Change 1025 overwrites slot 0, so
        // `forgotten` becomes 1.
        forgotten = touches[nextTouch].stamp;
        touches[nextTouch] = touch;
    }
    nextTouch = (nextTouch + 1) % REMEMBERED;
}

void DrawList::File(const Filing& record)
{
    Layer& layer = layers[record.order];
    ++layer.count;
    InsertSorted(record.wide ? layer.wide : layer.squares[record.square], record.item);
}

void DrawList::Unfile(const Filing& record)
{
    auto found = layers.find(record.order);
    if (found == layers.end())
        return;
    Layer& layer = found->second;
    if (record.wide)
        EraseSorted(layer.wide, record.item);
    else if (auto square = layer.squares.find(record.square); square != layer.squares.end())
    {
        EraseSorted(square->second, record.item);
        if (square->second.empty())
            layer.squares.erase(square);
    }
    // A layer goes with its last sprite, which keeps Orders free of empty orders. Stamps come from
    // the list's one clock, so an order that is filled again does not repeat an old stamp.
    if (--layer.count == 0)
        layers.erase(found);
}

DrawList::Filing DrawList::Add(const SpriteDisplay& sprite)
{
    const GameObject& object = sprite.Object();
    const Filing filing = Place(sprite, {object.CreationOrder(), object.IndexOf(&sprite), &sprite});
    // Filed before it is touched: Touched stamps only a layer that exists, and a new one would
    // otherwise stay at 0, the stamp of an order without sprites.
    File(filing);
    Touched(filing);
    ++count;
    return filing;
}

void DrawList::Update(const SpriteDisplay& sprite, Filing& filing, bool looksOtherwise)
{
    const Filing now = Place(sprite, filing.item);
    if (!looksOtherwise && now.at == filing.at && now.reach == filing.reach && now.shown == filing.shown &&
        now.order == filing.order)
        return;
    // Touched runs on both sides of the change: here for the box and order the sprite leaves,
    // which must be noted before `filing` is overwritten, and below for those it takes.
    Touched(filing);
    if (now.order != filing.order || now.wide != filing.wide || now.square != filing.square)
    {
        Unfile(filing);
        File(now);
    }
    filing = now;
    Touched(filing);
}

void DrawList::Remove(const Filing& filing)
{
    Touched(filing);
    Unfile(filing);
    --count;
}

std::uint64_t DrawList::Stamp(int order) const
{
    auto found = layers.find(order);
    return found == layers.end() ? 0 : found->second.stamp;
}

bool DrawList::ChangedSince(int order, std::uint64_t stamp, Vec2& low, Vec2& high) const
{
    // A stamp equal to `forgotten` is still answerable: with `forgotten` at 5, changes from 6 on
    // are in the log, but a caller at 4 would miss change 5.
    if (stamp < forgotten)
        return false;
    low = {1, 1};
    high = {0, 0};
    bool any = false;
    // Newest first, back to the first change after `stamp`.
    for (std::size_t i = 0; i < touches.size(); ++i)
    {
        // While the log grows, nextTouch equals its size: with 3 touches, (3 + 3 - 1 - 0) % 3 = 2
        // is the newest. Once it is full, the newest sits just before nextTouch, wrapping round.
        const Touch& touch = touches[(nextTouch + touches.size() - 1 - i) % touches.size()];
        if (touch.stamp <= stamp)
            break;
        if (touch.order != order)
            continue;
        low = any ? Vec2{std::min(low.x, touch.low.x), std::min(low.y, touch.low.y)} : touch.low;
        high = any ? Vec2{std::max(high.x, touch.high.x), std::max(high.y, touch.high.y)} : touch.high;
        any = true;
    }
    return true;
}

std::vector<int> DrawList::Orders() const
{
    std::vector<int> orders;
    orders.reserve(layers.size());
    for (const auto& [order, layer] : layers)
        orders.push_back(order);
    return orders;
}

void DrawList::Near(int order, Vec2 low, Vec2 high, std::vector<const SpriteDisplay*>& out) const
{
    out.clear();
    auto found = layers.find(order);
    if (found == layers.end())
        return;
    const Layer& layer = found->second;
    thread_local std::vector<Item> items;
    items.assign(layer.wide.begin(), layer.wide.end());
    // A filed sprite may reach REACH beyond its square; a unit more for rounding at the edges.
    constexpr float MARGIN = REACH + 1;
    const int minX = SquareOf(low.x - MARGIN), maxX = SquareOf(high.x + MARGIN);
    const int minY = SquareOf(low.y - MARGIN), maxY = SquareOf(high.y + MARGIN);
    // Visits whichever is fewer, the squares in view or the filed ones. A view from (0, 0) to (20,
    // 20) widens to -3..23, squares -1 to 2 each way, so 16 lookups. Doubles keep the product from
    // overflowing an int.
    const double seen = (static_cast<double>(maxX) - minX + 1) * (static_cast<double>(maxY) - minY + 1);
    if (seen >= static_cast<double>(layer.squares.size()))
    {
        for (const auto& [key, square] : layer.squares)
        {
            // Undoes SquareKey; the casts back to int restore negative coordinates.
            const int x = static_cast<int>(static_cast<std::uint32_t>(key >> 32));
            const int y = static_cast<int>(static_cast<std::uint32_t>(key));
            if (x >= minX && x <= maxX && y >= minY && y <= maxY)
                items.insert(items.end(), square.begin(), square.end());
        }
    }
    else
        for (int x = minX; x <= maxX; ++x)
            for (int y = minY; y <= maxY; ++y)
                if (auto square = layer.squares.find(SquareKey(x, y)); square != layer.squares.end())
                    items.insert(items.end(), square->second.begin(), square->second.end());
    // Only what the camera may see is put in order, never the whole world.
    std::sort(items.begin(), items.end());
    out.reserve(items.size());
    for (const Item& item : items)
        out.push_back(item.sprite);
}

} // namespace engine
