/*
 * Answers which components are of a kind from lists sorted by key, each made of three parallel
 * vectors that must change together. The first Of for a kind walks the objects; later calls just
 * sweep. Came inserts at once, while Gone only marks lists, leaving removal to the next sweep.
 * That sweep reads the owners' objects, so it has to run before their memory is freed.
 */
#include "engine/core/KindIndex.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <iterator>

namespace engine
{

KindIndex::Key KindIndex::KeyOf(const Component& component)
{
    const GameObject& object = component.Object();
    // Creation number 3 and place 2 give 3 * 65536 + 2 = 196610. The order holds while places fit
    // in 16 bits and creation numbers in 48.
    return (object.CreationOrder() << 16) | static_cast<std::uint16_t>(object.IndexOf(&component));
}

void KindIndex::List::Insert(Key key, const Component* owner, void* component)
{
    // Components mostly come in creation order: at the end.
    std::size_t at = keys.size();
    // A component added late to an older object belongs further up: key 25 among 10, 20, 30 goes
    // in at index 2.
    if (!keys.empty() && key < keys.back())
        at = static_cast<std::size_t>(std::upper_bound(keys.begin(), keys.end(), key) - keys.begin());
    keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(at), key);
    owners.insert(owners.begin() + static_cast<std::ptrdiff_t>(at), owner);
    components.insert(components.begin() + static_cast<std::ptrdiff_t>(at), component);
}

void KindIndex::List::Sweep()
{
    if (swept)
        return;
    swept = true;
    std::size_t kept = 0;
    // Compacts in place and keeps the order: kept never passes i, so no unread entry is
    // overwritten. With the middle one of three destroyed, the third moves to index 1 and kept
    // ends at 2.
    for (std::size_t i = 0; i < owners.size(); ++i)
        if (!owners[i]->Object().IsDestroyed())
        {
            keys[kept] = keys[i];
            owners[kept] = owners[i];
            components[kept] = components[i];
            ++kept;
        }
    keys.resize(kept);
    owners.resize(kept);
    components.resize(kept);
}

void* KindIndex::List::As(Component& component)
{
    // A failed cast leaves NOT_OF_KIND in the map, so misses are remembered as well; 0 couldn't
    // mark them, being a valid offset.
    auto [found, fresh] = offsets.try_emplace(&typeid(component), NOT_OF_KIND);
    if (fresh)
        if (void* typed = cast(&component))
            found->second = static_cast<char*>(typed) - reinterpret_cast<char*>(&component);
    if (found->second == NOT_OF_KIND)
        return nullptr;
    return reinterpret_cast<char*>(&component) + found->second;
}

const std::vector<void*>& KindIndex::Of(const std::type_info& kind, Cast cast,
                                        const std::vector<std::unique_ptr<GameObject>>& objects)
{
    auto [found, fresh] = lists.try_emplace(&kind);
    List& list = found->second;
    if (fresh)
    {
        list.cast = cast;
        // Objects come in creation order and components in place order, so appending already
        // leaves the keys sorted.
        for (const auto& object : objects)
            if (!object->IsDestroyed())
                for (const auto& component : object->Components())
                    if (void* typed = list.As(*component))
                    {
                        list.keys.push_back(KeyOf(*component));
                        list.owners.push_back(component.get());
                        list.components.push_back(typed);
                    }
        // Classes already sorted may belong to this kind too.
        listsOfClass.clear();
    }
    list.Sweep();
    // This is the list itself, not a copy: attaching a component of the kind or a later sweep
    // changes it under a caller still reading it.
    return list.components;
}

const std::vector<KindIndex::List*>& KindIndex::ListsOf(const Component& component)
{
    auto [found, fresh] = listsOfClass.try_emplace(&typeid(component));
    if (fresh)
        for (auto& [kind, list] : lists)
            if (list.As(const_cast<Component&>(component)))
                found->second.push_back(&list);
    return found->second;
}

void KindIndex::Came(Component& component)
{
    // With no lists there is nothing to update; the first Of will find this component in its walk.
    if (lists.empty())
        return;
    const Key key = KeyOf(component);
    for (List* list : ListsOf(component))
        list->Insert(key, &component, list->As(component));
}

void KindIndex::Gone(const Component& component)
{
    if (lists.empty())
        return;
    for (List* list : ListsOf(component))
        list->swept = false;
}

void KindIndex::Sweep()
{
    for (auto& [kind, list] : lists)
        list.Sweep();
}

void KindIndex::Clear()
{
    // Both go together, since listsOfClass points into the lists held here.
    lists.clear();
    listsOfClass.clear();
}

} // namespace engine
