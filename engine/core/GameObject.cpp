/*
 * Keeps a scene object's flags, place in the tree and components in step, and tells components
 * when one of these changes. Setters store the new value before they notify, so a hook that asks
 * the object reads the new state. Attach and SetActive both lead to a component's create hook,
 * which waits while the scene is building or the object is inactive. MarkDestroyed cuts the object
 * off from references and kind lookups; the destructor later gives up the handle.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <unordered_set>

namespace engine
{

namespace
{
// The one copy of each tag of the run; a set's strings never move.
const std::string* Interned(const std::string& tag)
{
    static std::mutex mutex;
    static std::unordered_set<std::string> tags;
    std::lock_guard lock(mutex);
    // Inserting a known tag gives back the stored one, so the lock covers just the lookup and
    // callers keep the pointer without it.
    return &*tags.insert(tag).first;
}

const std::string* Untagged()
{
    static const std::string* const untagged = Interned("Untagged");
    return untagged;
}
} // namespace

GameObject::GameObject(Scene& scene, std::string name)
    : scene(&scene), creationOrder(scene.NextCreationOrder()), name(std::move(name)), tag(Untagged()),
      handle(ObjectHandle::Made(this))
{
}

void GameObject::SetTag(const std::string& value)
{
    tag = Interned(value);
}

GameObject::~GameObject()
{
    // References may still hold the cell, so it is emptied first; Release may free it, and it
    // can't be written after that.
    handle->object = nullptr;
    ObjectHandle::Release(handle);
}

void GameObject::SetLayer(int value)
{
    if (layer == value)
        return;
    layer = value;
    NotifyActiveOrLayerChanged(false);
}

void GameObject::SetLayerByName(const std::string& layerName)
{
    int found = Layers::NameToLayer(layerName);
    assert(found >= 0 && "more than 32 layers");
    SetLayer(found);
}

bool GameObject::ActiveInHierarchy() const
{
    for (const GameObject* object = this; object; object = object->parent)
        if (!object->activeSelf || object->destroyed)
            return false;
    return true;
}

void GameObject::SetActive(bool active)
{
    if (activeSelf == active)
        return;
    bool wasActive = ActiveInHierarchy();
    activeSelf = active;
    if (wasActive != ActiveInHierarchy())
        NotifyActiveOrLayerChanged(true);
    // Under an inactive parent wasActive is false: only the flag changes, and the routine epochs
    // of the subtree stay as they are.
    if (wasActive && !active)
        BumpRoutineEpoch();
    // Asked afresh, since a component notified above may have switched the object off again.
    if (!wasActive && ActiveInHierarchy())
        CreateComponentsIfActive();
}

void GameObject::BumpRoutineEpoch()
{
    ++routineEpoch;
    for (auto* child : children)
        child->BumpRoutineEpoch();
}

void GameObject::SetParent(GameObject* newParent)
{
    if (newParent == parent)
        return;
    // Read before the parent changes, because Position adds up the offsets along the current
    // chain. On one axis, an object at world 5 moved under a parent at 3 ends with a local offset
    // of 2.
    Vec3 world = Position();
    if (parent)
        std::erase(parent->children, this);
    parent = newParent;
    scene->StructureChanged();
    if (parent)
        parent->children.push_back(this);
    NotifyActiveOrLayerChanged(true);
    SetPosition(world);
}

Vec3 GameObject::Position() const
{
    Vec3 world = localPosition;
    for (const GameObject* above = parent; above; above = above->parent)
        world = world + above->localPosition;
    return world;
}

void GameObject::SetPosition(Vec3 world)
{
    Vec3 parentWorld = parent ? parent->Position() : Vec3{};
    localPosition = world - parentWorld;
    NotifyPositionChanged();
}

void GameObject::SetLocalPosition(Vec3 local)
{
    localPosition = local;
    NotifyPositionChanged();
}

void GameObject::NotifyActiveOrLayerChanged(bool subtree)
{
    // By index, with the size read each round, so a hook that adds a component doesn't break the
    // walk.
    for (std::size_t i = 0; i < components.size(); ++i)
        components[i]->OnActiveOrLayerChanged();
    if (subtree)
        for (std::size_t i = 0; i < children.size(); ++i)
            children[i]->NotifyActiveOrLayerChanged(true);
}

void GameObject::NotifyPositionChanged()
{
    // Descendants store only their own offsets, which haven't changed, but their world positions
    // have, so they are told too.
    for (auto& component : components)
        component->OnPositionChanged();
    for (auto* child : children)
        child->NotifyPositionChanged();
}

int GameObject::IndexOf(const Component* component) const
{
    for (std::size_t i = 0; i < components.size(); ++i)
        if (components[i].get() == component)
            return static_cast<int>(i);
    return -1;
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    // The owner and the place in the list must be set before kinds.Came, which builds its sort key
    // from both.
    component->owner = this;
    Component& attached = *component;
    components.push_back(std::move(component));
    scene->StructureChanged();
    if (!destroyed)
        scene->kinds.Came(attached);
    attached.OnAttached();
    if (scene->IsBuilding())
        scene->CreateLater(attached);
    else if (ActiveInHierarchy() && !attached.created)
        attached.RunCreate();
}

void GameObject::CreateComponentsIfActive()
{
    if (scene->IsBuilding() || !ActiveInHierarchy())
        return;
    // A component's OnCreate may add components or children, so walk by index.
    for (std::size_t i = 0; i < components.size(); ++i)
    {
        Component& component = *components[i];
        // Checked each round, because an OnCreate that has just run may have destroyed this object
        // or created a later component.
        if (!component.created && !destroyed)
            component.RunCreate();
    }
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->CreateComponentsIfActive();
}

void GameObject::MarkDestroyed()
{
    if (destroyed)
        return;
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->MarkDestroyed();
    // Runs before the flag is set and the handle emptied, so these hooks can still reach their
    // object through references. Components that were never created hear nothing.
    for (auto& component : components)
        if (component->created)
            component->OnDestroyed();
    // Set before kinds.Gone, which only asks for a sweep; the sweep then drops whatever
    // IsDestroyed reports.
    destroyed = true;
    for (auto& component : components)
        scene->kinds.Gone(*component);
    handle->object = nullptr;
    NotifyActiveOrLayerChanged(false);
}

} // namespace engine
