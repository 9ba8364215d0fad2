#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Spotwell::Core::Util
{

// An event bound in the scene with one string argument.
class StringEvent : public engine::Event<const std::string&>
{
};

} // namespace Spotwell::Core::Util
