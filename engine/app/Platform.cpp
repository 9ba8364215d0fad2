/*
 * Delivers the default paste at once; an empty clipboard sends nothing.
 */
#include "engine/app/Platform.h"

#include "engine/input/Input.h"

namespace engine
{

void Platform::RequestPaste(Input& input)
{
    if (!clipboard.empty())
        input.Pasted(clipboard);
}

} // namespace engine
