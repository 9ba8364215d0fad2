/*
 * Remembers the value in the component and at once passes it to the current runtime's texts under
 * the token's name.
 */
#include "engine/text/LocalisationToken.h"

#include "engine/app/Runtime.h"
#include "engine/text/Localisation.h"

namespace engine
{

void LocalisationToken::SetValue(int number)
{
    SetValue(std::to_string(number));
}

void LocalisationToken::SetValue(const std::string& text)
{
    value = text;
    Runtime::Current().Texts().SetToken(name, text);
}

} // namespace engine
