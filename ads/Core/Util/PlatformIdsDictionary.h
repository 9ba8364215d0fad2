#pragma once

#include "ads/Core/Util/IdListStorage.h"

#include <string>
#include <unordered_map>

namespace Spotwell::Core::Util
{

// A list of ids per platform (keys as in PlatformIdDictionary), filled in the scene.
class PlatformIdsDictionary : public std::unordered_map<std::string, IdListStorage>
{
public:
    using unordered_map::unordered_map;
};

} // namespace Spotwell::Core::Util
