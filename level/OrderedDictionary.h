#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace TileTool::Generics
{

// A map whose pairs keep the order they were entered in, as a layout stores them; read like an
// ordinary dictionary. Boards have a handful of keys, so a vector beats a tree here.
template <class Key, class Value> class OrderedDictionary
{
public:
    using Pair = std::pair<Key, Value>;

    bool ContainsKey(const Key& key) const { return Find(key) != pairs.end(); }
    // The value under key; the key must be present.
    Value& At(const Key& key) { return Find(key)->second; }
    const Value& At(const Key& key) const { return Find(key)->second; }
    // Adds the pair, or replaces the value of a key already present.
    void Set(const Key& key, Value value)
    {
        if (auto it = Find(key); it != pairs.end())
            it->second = std::move(value);
        else
            pairs.emplace_back(key, std::move(value));
    }
    void Clear() { pairs.clear(); }
    std::size_t Count() const { return pairs.size(); }

    auto begin() { return pairs.begin(); }
    auto end() { return pairs.end(); }
    auto begin() const { return pairs.begin(); }
    auto end() const { return pairs.end(); }

private:
    auto Find(const Key& key)
    {
        return std::find_if(pairs.begin(), pairs.end(), [&](auto& p) { return p.first == key; });
    }
    auto Find(const Key& key) const
    {
        return std::find_if(pairs.begin(), pairs.end(), [&](auto& p) { return p.first == key; });
    }

    std::vector<Pair> pairs;
};

} // namespace TileTool::Generics
