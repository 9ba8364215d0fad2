#pragma once

#include <string>
#include <vector>

namespace Spotwell::Core::Util
{

// The holder of one list of ids, as a scene stores it: the value of a PlatformIdsDictionary entry.
class IdListStorage
{
public:
    IdListStorage() = default;
    IdListStorage(std::vector<std::string> ids) : list(std::move(ids)) {}

    std::vector<std::string> list;
};

} // namespace Spotwell::Core::Util
