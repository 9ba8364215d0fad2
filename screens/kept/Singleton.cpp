/*
 * The first copy to start takes the static reference; one that finds another there destroys its
 * own object.
 */
#include "screens/kept/Singleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

engine::Ref<Singleton> Singleton::instance;

void Singleton::OnStart()
{
    if (!instance)
        instance = this;
    else if (instance.Get() != this)
        Object().OwnerScene().Destroy(Object());
}
