#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Spotwell::Core::Util
{

// An event bound in the scene with one bool argument.
class BoolEvent : public engine::Event<bool>
{
};

} // namespace Spotwell::Core::Util
