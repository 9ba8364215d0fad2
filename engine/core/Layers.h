#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace engine
{

// Named layers, 32 at most. "Default" (0) and "Ignore Raycast" (1) always exist; a layout may add
// more by name. Masks are bit sets of layers.
class Layers
{
public:
    static constexpr int DEFAULT = 0;
    static constexpr int IGNORE_RAYCAST = 1;

    // The layer's number, adding the name when it is new; -1 when all 32 are taken.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    static std::uint32_t Mask(std::initializer_list<const char*> names);
};

using LayerMask = std::uint32_t;

} // namespace engine
