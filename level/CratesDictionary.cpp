/*
 * Looks up a crate's code by id, so a separate object with its template's id still matches.
 */
#include "level/CratesDictionary.h"

#include "level/Tiles.h"
#include "rules/Crate.h"

namespace TileTool::Generics
{

char CratesDictionary::GetKeyFromValue(const Crate& crate) const
{
    for (const auto& [code, candidate] : *this)
        if (candidate && candidate->id == crate.id)
            return code;
    return Data::Tiles::NONE;
}

} // namespace TileTool::Generics
