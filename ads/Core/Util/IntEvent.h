#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Spotwell::Core::Util
{

// An event bound in the scene with one 32-bit integer argument.
class IntEvent : public engine::Event<int>
{
};

} // namespace Spotwell::Core::Util
