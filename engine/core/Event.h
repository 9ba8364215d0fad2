#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine
{

// An event bound in a screen layout: a list of listeners, called in the order they were added
// with the event's arguments. With no listeners, raising it does nothing. A listener bound to a
// component is skipped once that component's object has gone.
template <class... Args> class Event
{
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners.push_back(std::move(listener)); }
    template <class T> void AddListener(T& target, void (T::*operation)(Args...))
    {
        listeners.push_back(
            [ref = Ref<T>(target), operation](Args... args)
            {
                if (T* alive = ref.Get())
                    (alive->*operation)(args...);
            });
    }
    void RemoveAllListeners() { listeners.clear(); }
    std::size_t ListenerCount() const { return listeners.size(); }

    void Invoke(Args... args) const
    {
        // A listener may add listeners; those hear the next raise.
        const auto current = listeners;
        for (const auto& listener : current)
            listener(args...);
    }

private:
    std::vector<Listener> listeners;
};

} // namespace engine
