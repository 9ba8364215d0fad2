/*
 * Holds one sorted list of components per hook and keeps it steady while it is walked. Add inserts
 * at once, or parks the entry in arrived during a walk. Walk blanks the entries it drops, and
 * EndWalk then erases those and merges the arrivals in key order.
 */
#include "engine/core/HookIndex.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine
{

void HookIndex::Add(Hook hook, Component& component, std::uint64_t order, int indexOnObject)
{
    // The object's order fills the high bits and the place on the object the low 16, so order 3
    // with index 2 gives 196610, after index 1 of the same object and before object 4.
    const Entry entry{(order << 16) | static_cast<std::uint16_t>(indexOnObject), &component};
    List& list = lists[Index(hook)];
    if (list.walking)
        list.arrived.push_back(entry);
    else
        Insert(list.entries, entry);
}

void HookIndex::Insert(std::vector<Entry>& entries, Entry entry)
{
    // Almost every component belongs to the newest object, so it goes to the end.
    if (entries.empty() || entries.back().key < entry.key)
    {
        entries.push_back(entry);
        return;
    }
    auto place = std::lower_bound(entries.begin(), entries.end(), entry.key,
                                  [](const Entry& e, std::uint64_t key) { return e.key < key; });
    entries.insert(place, entry);
}

void HookIndex::EndWalk(List& list, bool dropped)
{
    list.walking = false;
    if (dropped)
        std::erase_if(list.entries, [](const Entry& entry) { return entry.component == nullptr; });
    auto arrived = std::move(list.arrived);
    list.arrived.clear();
    for (const Entry& entry : arrived)
        Insert(list.entries, entry);
}

void HookIndex::DropDestroyed()
{
    // Blanked entries are tested first, since they have no component to ask.
    auto destroyed = [](const Entry& entry)
    { return entry.component == nullptr || entry.component->Object().IsDestroyed(); };
    for (List& list : lists)
    {
        std::erase_if(list.entries, destroyed);
        std::erase_if(list.arrived, destroyed);
    }
}

} // namespace engine
