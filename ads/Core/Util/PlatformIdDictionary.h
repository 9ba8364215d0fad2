#pragma once

#include <optional>
#include <string>
#include <unordered_map>

namespace Spotwell::Core::Util
{

// One id per platform, keyed by the engine's name for the platform the game runs on
// ("Android", "iOS", "Desktop" ...), filled in the scene.
class PlatformIdDictionary : public std::unordered_map<std::string, std::string>
{
public:
    using unordered_map::unordered_map;

    // The id of the platform the game runs on, completing the map on the way: a missing map is
    // made, a missing or blank entry becomes UNEXPECTED_PLATFORM. Nothing else changes.
    static const std::string& ResolveCurrent(std::optional<PlatformIdDictionary>& map);
    // The platform the game runs on, as the keys name it.
    static std::string CurrentPlatform();
};

} // namespace Spotwell::Core::Util
