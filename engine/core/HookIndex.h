#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace engine
{

class Component;

// The components that still have a start, a fixed-step or a frame hook to run, in the order the
// frame loop has always called them: by object creation, then by place on the object. A frame visits
// only these lists, never every object of the world, so a board of a hundred thousand crates that
// have no per-frame work costs nothing per frame.
//
// Components enter when they are created. While a list is walked, components added to it wait
// until the walk ends, so a hook never sees a component that arrived during the same walk.
class HookIndex
{
public:
    enum class Hook
    {
        Start,
        FixedStep,
        Frame,
    };

    // Adds the component to the hook's list at its place; `order` is its object's creation number.
    void Add(Hook hook, Component& component, std::uint64_t order, int indexOnObject);
    // Calls visit(component) for each component of the list, in order. A visit returning false
    // drops that component from the list for good.
    template <class Visit> void Walk(Hook hook, Visit visit);
    // Whether test(component) holds for any component of the list, those waiting to join it
    // included.
    template <class Test> bool Any(Hook hook, Test test) const;
    // Drops every component whose object has been destroyed; runs before their memory goes.
    void DropDestroyed();
    // A component with nothing to start is never listed for it. One created since the last start
    // pass is noted all the same, so the frame loop wants that pass as it would for a listed one.
    void NoteUnlistedStart() { unlistedStart = true; }
    bool UnlistedStartWaiting() const { return unlistedStart; }
    void StartPassBegun() { unlistedStart = false; }
    std::size_t Count(Hook hook) const { return lists[Index(hook)].entries.size(); }

private:
    struct Entry
    {
        std::uint64_t key;
        Component* component;
    };
    struct List
    {
        std::vector<Entry> entries;
        std::vector<Entry> arrived;
        bool walking = false;
    };
    // Entries a list may hold unused before it gives its room back.
    static constexpr std::size_t SHRINK_SLACK = 1024;
    static constexpr std::size_t Index(Hook hook) { return static_cast<std::size_t>(hook); }
    static void Insert(std::vector<Entry>& entries, Entry entry);
    void EndWalk(List& list, bool dropped);

    std::array<List, 3> lists;
    bool unlistedStart = false;
};

template <class Visit> void HookIndex::Walk(Hook hook, Visit visit)
{
    List& list = lists[Index(hook)];
    list.walking = true;
    bool dropped = false;
    const std::size_t count = list.entries.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Component* component = list.entries[i].component;
        if (component && !visit(*component))
        {
            list.entries[i].component = nullptr;
            dropped = true;
        }
    }
    EndWalk(list, dropped);
}

template <class Test> bool HookIndex::Any(Hook hook, Test test) const
{
    const List& list = lists[Index(hook)];
    for (const auto* entries : {&list.entries, &list.arrived})
        for (const Entry& entry : *entries)
            if (entry.component && test(*entry.component))
                return true;
    return false;
}

} // namespace engine
