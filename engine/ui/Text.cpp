/*
 * Resolves the string at each call, falling back to the plain text when no runtime exists.
 */
#include "engine/ui/Text.h"

#include "engine/app/Runtime.h"
#include "engine/text/Localisation.h"

namespace engine
{

std::string Text::Displayed() const
{
    if (localisationKey.empty() || !Runtime::Exists())
        return text;
    return Runtime::Current().Texts().Lookup(localisationKey);
}

} // namespace engine
