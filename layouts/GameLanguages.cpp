/*
 * Lists the language names that KeptManagers hands to the GameManager.
 */
#include "layouts/GameLanguages.h"

namespace GameLanguages
{

std::vector<std::string> Names()
{
    return {"English", "German", "French", "Spanish", "Portuguese", "Russian"};
}

} // namespace GameLanguages
