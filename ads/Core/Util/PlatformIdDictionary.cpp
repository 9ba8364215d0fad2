/*
 * Finds the id stored for the running platform and writes a fallback into the map when there is
 * none.
 */
#include "ads/Core/Util/PlatformIdDictionary.h"

#include "ads/Core/SpotwellManager.h"
#include "engine/app/Platform.h"
#include "engine/app/Runtime.h"

#include <algorithm>
#include <cctype>

namespace Spotwell::Core::Util
{

namespace
{
bool IsBlank(const std::string& text)
{
    // True for an empty string too, since all_of holds over an empty range.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
} // namespace

std::string PlatformIdDictionary::CurrentPlatform()
{
    return engine::Runtime::Current().GetPlatform().PlatformName();
}

const std::string& PlatformIdDictionary::ResolveCurrent(std::optional<PlatformIdDictionary>& map)
{
    const std::string platform = CurrentPlatform();
    if (!map)
        map.emplace();
    // try_emplace leaves an existing id alone, so the fallback is stored only under a missing key.
    auto [entry, added] = map->try_emplace(platform, SpotwellManager::UNEXPECTED_PLATFORM);
    if (IsBlank(entry->second))
        entry->second = SpotwellManager::UNEXPECTED_PLATFORM;
    // Refers into the caller's map: it stays valid through rehashing but not after the entry is
    // erased or the map replaced.
    return entry->second;
}

} // namespace Spotwell::Core::Util
