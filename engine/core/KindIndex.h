#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine
{

class Component;
class GameObject;

// The scene's components by the kinds it has been asked for, kept up to date as components come
// and their objects are destroyed, so that finding every component of a kind never walks the
// world. A kind's list is made by one walk the first time it is asked for; from then on each new
// component joins the lists of its kinds (its class and what it derives from), found once per
// class. Lists are in the objects' creation order, then the components' order on their object,
// and leave out destroyed objects.
class KindIndex
{
public:
    // What a component is as the kind, or null when it is not one.
    using Cast = void* (*)(Component*);

    // Every component of the kind, active or not. `objects` is the scene's, in creation order.
    const std::vector<void*>& Of(const std::type_info& kind, Cast cast,
                                 const std::vector<std::unique_ptr<GameObject>>& objects);
    // A component was attached to a live object.
    void Came(Component& component);
    // The component's object is destroyed; it leaves its lists by the next Of or Sweep.
    void Gone(const Component& component);
    // Leaves out what is destroyed now, before the destroyed objects are freed.
    void Sweep();
    void Clear();

private:
    // The object's creation number above the component's place on it, so that keys order as
    // the lists do, in eight bytes.
    using Key = std::uint64_t;
    // Where a class's components are found as a kind: the kind's part lies at a fixed offset from
    // the component in every object of one class, so the cast is made once per class.
    static constexpr std::ptrdiff_t NOT_OF_KIND = PTRDIFF_MIN;
    struct List
    {
        Cast cast = nullptr;
        std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
        // Side by side: the order, what is destroyed, and what Of gives.
        std::vector<Key> keys;
        std::vector<const Component*> owners;
        std::vector<void*> components;
        bool swept = true;
        void Insert(Key key, const Component* owner, void* component);
        void Sweep();
        // The component as the kind, or null.
        void* As(Component& component);
    };
    static Key KeyOf(const Component& component);
    // The lists a component's class belongs to, worked out once per class.
    const std::vector<List*>& ListsOf(const Component& component);

    std::unordered_map<const std::type_info*, List> lists;
    std::unordered_map<const std::type_info*, std::vector<List*>> listsOfClass;
};

} // namespace engine
