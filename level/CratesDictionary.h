#pragma once

#include "engine/core/Ref.h"
#include "level/OrderedDictionary.h"

class Crate;

namespace TileTool::Generics
{

// Crate code -> crate template, as the level layout enters them.
class CratesDictionary : public OrderedDictionary<char, engine::Ref<Crate>>
{
public:
    // The code of the first pair whose template has the given crate's id; ' ' when none has.
    char GetKeyFromValue(const Crate& crate) const;
};

} // namespace TileTool::Generics
