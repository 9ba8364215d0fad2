#pragma once

#include "ads/Core/Util/AdType.h"
#include "engine/core/Ref.h"

#include <unordered_map>

namespace Spotwell::Core::Format
{
class SpotwellFormat;
}

namespace Spotwell::Core::Util
{

// A component's formats by ad kind, filled in the scene. A kind may be missing, or present with
// no format (an empty reference, or one whose object has gone).
class SpotwellFormatDictionary : public std::unordered_map<AdType, engine::Ref<Format::SpotwellFormat>>
{
public:
    using unordered_map::unordered_map;
};

} // namespace Spotwell::Core::Util
