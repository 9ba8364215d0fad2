/*
 * Hands out layer numbers by position in one process-wide list of names. Looking up an unknown
 * name appends it while there is room, so numbers follow the order of first use and stay fixed.
 * Mask relies on the same lookup and can therefore add layers too.
 */
#include "engine/core/Layers.h"

#include <vector>

namespace engine
{

namespace
{
std::vector<std::string>& Names()
{
    static std::vector<std::string> names{"Default", "Ignore Raycast"};
    return names;
}
} // namespace

int Layers::NameToLayer(const std::string& name)
{
    auto& names = Names();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    if (names.size() >= 32)
        return -1;
    names.push_back(name);
    return static_cast<int>(names.size() - 1);
}

std::string Layers::LayerToName(int layer)
{
    auto& names = Names();
    return layer >= 0 && layer < static_cast<int>(names.size()) ? names[layer] : std::string();
}

std::uint32_t Layers::Mask(std::initializer_list<const char*> names)
{
    std::uint32_t mask = 0;
    for (const char* name : names)
    {
        int layer = NameToLayer(name);
        // With 31 as the highest number the shift stays within 32 bits; layers 0 and 1 together
        // give mask 3.
        if (layer >= 0)
            mask |= 1u << layer;
    }
    return mask;
}

} // namespace engine
