/*
 * Destroys its own object in OnStart, with no platform check at run time.
 */
#include "screens/menus/IOSHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

void IOSHandler::OnStart()
{
    Object().OwnerScene().Destroy(Object());
}
