/*
 * Lets references outlive their objects through counted cells, each freed by its last holder.
 * Remaps form a stack per thread: while a CloneRemap lives, Map swaps the handles it knows for
 * their copies.
 */
#include "engine/core/Ref.h"

#include "engine/core/GameObject.h"

namespace engine
{

namespace
{
thread_local CloneRemap* activeRemap = nullptr;
}

CloneRemap::CloneRemap() : outer(activeRemap)
{
    activeRemap = this;
}
CloneRemap::~CloneRemap()
{
    // Restores the remap that was active before, so remaps must end in the reverse order of their
    // making, on the same thread.
    activeRemap = outer;
}

void CloneRemap::Add(const ObjectHandle* original, ObjectHandle* copy)
{
    map[original] = copy;
}

ObjectHandle* CloneRemap::Map(ObjectHandle* handle)
{
    if (!activeRemap || !handle)
        return handle;
    auto it = activeRemap->map.find(handle);
    // Only the innermost remap is asked; a handle it doesn't know passes through unchanged and
    // keeps its target.
    return it == activeRemap->map.end() ? handle : it->second;
}

ObjectHandle* ObjectHandle::Made(GameObject* owner)
{
    auto* handle = new ObjectHandle;
    handle->object = owner;
    // The first count belongs to the object itself, which gives it up in its destructor.
    handle->holders.store(1, std::memory_order_relaxed);
    return handle;
}

ObjectHandle* ObjectHandle::Hold(ObjectHandle* handle)
{
    if (handle)
        handle->holders.fetch_add(1, std::memory_order_relaxed);
    return handle;
}

void ObjectHandle::Release(ObjectHandle* handle)
{
    // fetch_sub returns the count before the decrement, so 1 means this was the last holder.
    if (handle && handle->holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete handle;
}

namespace detail
{

ObjectRef OwnerOf(const Component* component)
{
    return component->HasObject() ? ObjectRef(&component->Object()) : ObjectRef();
}

int PlaceOf(const Component* component)
{
    // Without an object the place is -1, which ComponentAt turns into null.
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
        handle = ObjectHandle::Hold(object->Handle());
}

} // namespace engine
