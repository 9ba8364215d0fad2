#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

class Scene;

// A scene object: name, tag, layer, active flag, a place in the hierarchy, a world position and
// its components. Objects are made and destroyed through their Scene; nothing else owns them.
// Destroy takes effect for references at once (every Ref reads empty, no hook runs any more);
// the memory goes after the frame, so pointers taken within the frame stay valid until then.
class GameObject
{
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return *tag; }
    void SetTag(const std::string& value);
    bool CompareTag(const std::string& value) const { return *tag == value; }
    int Layer() const { return layer; }
    void SetLayer(int value);
    // Sets the layer by its name (see Layers); an unknown name is a programming error.
    void SetLayerByName(const std::string& layerName);

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed; }
    // Counts deactivations: a routine started before the latest one stops for good.
    unsigned RoutineEpoch() const { return routineEpoch; }

    GameObject* Parent() const { return parent; }
    // Keeps the world position, like a drag in a scene editor.
    void SetParent(GameObject* newParent);
    const std::vector<GameObject*>& Children() const { return children; }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 local);

    Scene& OwnerScene() const { return *scene; }
    // Objects made later have larger numbers; the frame loop calls hooks in this order.
    std::uint64_t CreationOrder() const { return creationOrder; }
    // The cell its references reach it through; the object holds it while it lives.
    ObjectHandle* Handle() const { return handle; }

    // Adds a component. Outside a layout build its OnCreate runs at once when the object is active.
    template <class T, class... Args> T& Add(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <class T> T* Get() const
    {
        for (auto& component : components)
            if (auto* found = ComponentCast::As<T>(*component))
                return found;
        return nullptr;
    }
    // First T on this object or its active descendants (the object itself even when inactive).
    template <class T> T* GetInChildren() const;
    // Every T on this object and its descendants; inactive ones only when asked.
    template <class T> std::vector<T*> GetAllInChildren(bool includeInactive = false) const;

    Component* ComponentAt(int index) const
    {
        return index >= 0 && index < static_cast<int>(components.size()) ? components[index].get() : nullptr;
    }
    int IndexOf(const Component* component) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> component);
    void NotifyPositionChanged();
    // Tells the components of this object (and of its children when `subtree`) that their active
    // state or layer may have changed.
    void NotifyActiveOrLayerChanged(bool subtree);
    void CreateComponentsIfActive();
    void MarkDestroyed();
    void BumpRoutineEpoch();

    Scene* scene;
    std::uint64_t creationOrder;
    std::string name;
    // Tags are few and shared by many objects (every crate is "Crate"): each is kept once for the
    // run and objects point at it.
    const std::string* tag;
    int layer = 0;
    bool activeSelf = true;
    bool destroyed = false;
    unsigned routineEpoch = 0;
    GameObject* parent = nullptr;
    std::vector<GameObject*> children;
    Vec3 localPosition;
    std::vector<std::unique_ptr<Component>> components;
    ObjectHandle* handle;
};

template <class T> T* GameObject::GetInChildren() const
{
    if (auto* own = Get<T>())
        return own;
    for (auto* child : children)
        if (child->ActiveInHierarchy() && !child->IsDestroyed())
            if (auto* found = child->GetInChildren<T>())
                return found;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetAllInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    if (!includeInactive && !ActiveInHierarchy())
        return found;
    for (auto& component : components)
        if (auto* typed = ComponentCast::As<T>(*component))
            found.push_back(typed);
    for (auto* child : children)
    {
        auto below = child->GetAllInChildren<T>(includeInactive);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

} // namespace engine
