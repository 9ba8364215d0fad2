/*
 * Supports weak references that follow an object through its handle. While a CloneRemap lives,
 * copying a reference on its thread goes through Map, which swaps a registered original handle for
 * the copy's. A component is named by its owner and its place on it.
 */
#include "engine/core/Ref.h"

#include "engine/core/GameObject.h"

namespace engine
{

namespace
{
thread_local CloneRemap* activeRemap = nullptr;
}

// Remaps nest like a stack: the new one takes over and its destructor brings back the outer one.
CloneRemap::CloneRemap() : outer(activeRemap)
{
    activeRemap = this;
}
CloneRemap::~CloneRemap()
{
    activeRemap = outer;
}

void CloneRemap::Add(const ObjectHandle* original, std::shared_ptr<ObjectHandle> copy)
{
    map[original] = std::move(copy);
}

std::shared_ptr<ObjectHandle> CloneRemap::Map(const std::shared_ptr<ObjectHandle>& handle)
{
    if (!activeRemap || !handle)
        return handle;
    auto it = activeRemap->map.find(handle.get());
    // An unregistered handle is kept, so references to objects outside the template still point
    // there.
    return it == activeRemap->map.end() ? handle : it->second;
}

namespace detail
{

ObjectRef OwnerOf(const Component* component)
{
    return component->HasObject() ? ObjectRef(&component->Object()) : ObjectRef();
}

int PlaceOf(const Component* component)
{
    return component->HasObject() ? component->Object().IndexOf(component) : -1;
}

Component* ComponentAt(const ObjectRef& object, int place)
{
    GameObject* owner = object.Get();
    return owner ? owner->ComponentAt(place) : nullptr;
}

} // namespace detail

ObjectRef::ObjectRef(const GameObject* object)
{
    if (object && !object->IsDestroyed())
        handle = object->Handle();
}

} // namespace engine
