/*
 * Registers the first lasting manager as the shared instance, destroys the object of a later
 * duplicate, and counts display requests.
 */
#include "ads/SpotwellManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Spotwell::Core
{

engine::Ref<SpotwellManager> SpotwellManager::instance;

void SpotwellManager::OnCreate()
{
    // With the flag off the manager never claims the shared slot, so Instance() doesn't return it.
    if (!m_DontDestroyOnLoad)
        return;
    if (!instance)
        instance = this;
    else if (instance.Get() != this)
        Object().OwnerScene().Destroy(Object());
}

void SpotwellManager::OnStart()
{
    if (m_DontDestroyOnLoad)
        Object().OwnerScene().KeepAcrossLoads(Object());
}

void SpotwellManager::Display()
{
    ++displayRequests;
}

} // namespace Spotwell::Core
