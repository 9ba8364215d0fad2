/*
 * Hands its object to the owning scene to keep.
 */
#include "screens/kept/DontDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

void DontDestroy::OnStart()
{
    Object().OwnerScene().KeepAcrossLoads(Object());
}
