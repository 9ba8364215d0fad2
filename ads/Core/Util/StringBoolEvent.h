#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Spotwell::Core::Util
{

// An event bound in the scene with a string and a bool as arguments.
class StringBoolEvent : public engine::Event<const std::string&, bool>
{
};

} // namespace Spotwell::Core::Util
