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
    {
        std::erase_if(list.entries, [](const Entry& entry) { return entry.component == nullptr; });
        // The starts of a big board's pieces leave a list that held them all nearly empty.
        if (list.entries.capacity() > 4 * list.entries.size() + SHRINK_SLACK)
            list.entries.shrink_to_fit();
    }
    auto arrived = std::move(list.arrived);
    list.arrived.clear();
    // What a walk made (a board's pieces, made by a start) mostly came after everything listed and
    // in order: it is taken over whole rather than copied beside itself.
    // When what is listed is the smaller part, it joins what arrived, so a board's pieces are never
    // copied into a list growing beside them.
    const auto ordered = [](const Entry& a, const Entry& b) { return a.key < b.key; };
    if (arrived.size() >= list.entries.size() && std::is_sorted(arrived.begin(), arrived.end(), ordered))
    {
        const auto middle = static_cast<std::ptrdiff_t>(arrived.size());
        arrived.insert(arrived.end(), list.entries.begin(), list.entries.end());
        std::inplace_merge(arrived.begin(), arrived.begin() + middle, arrived.end(), ordered);
        list.entries = std::move(arrived);
        return;
    }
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
