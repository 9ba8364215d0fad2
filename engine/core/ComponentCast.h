#pragma once

#include "engine/core/Component.h"

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace engine
{

// A component seen as one of its kinds, by the offset its class has to that kind, found by one
// dynamic_cast per class (and thread). A dynamic_cast that fails compares the names of the classes
// on the way, and the widgets' walks up their parents ask every object on the way for a kind, every
// frame: a replayed level spent most of its time there.
class ComponentCast
{
public:
    template <class T> static T* As(Component& component)
    {
        thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
        auto [known, added] = offsets.try_emplace(&typeid(component), NOT_OF_KIND);
        if (added)
            if (T* cast = dynamic_cast<T*>(&component))
                known->second = reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(&component);
        if (known->second == NOT_OF_KIND)
            return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + known->second);
    }

private:
    static constexpr std::ptrdiff_t NOT_OF_KIND = PTRDIFF_MIN;
};

} // namespace engine
