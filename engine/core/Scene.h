#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/HookIndex.h"
#include "engine/core/KindIndex.h"
#include "engine/render/DrawList.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine
{

// The world of scene objects. There is one for the whole run: loading a screen destroys every
// object except those kept across loads and builds the new layout into the same world.
// While a layout is being built, OnCreate is held back until the whole layout stands, then runs
// in layout order; outside a build, it runs as soon as a component is added to an active object.
class Scene
{
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject& Create(std::string name, GameObject* parent = nullptr);
    // Copies an object with its children and components; references inside the original that
    // point into it point into the copy. The copy keeps the original's active flag.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Destroys the object and its children: hooks stop and references empty at once.
    void Destroy(GameObject& object);
    // Marks a root object (and so its children) to survive screen loads.
    void KeepAcrossLoads(GameObject& object);
    bool IsKept(const GameObject& object) const;

    // Live objects in creation order (a copy: safe to destroy objects while walking it).
    std::vector<GameObject*> Objects() const;
    GameObject* Find(const std::string& name) const;
    // The first T on an active object, in creation order.
    template <class T> T* FindComponent() const
    {
        for (void* found : kinds.Of(typeid(T), &CastTo<T>, objects))
            if (static_cast<T*>(found)->Object().ActiveInHierarchy())
                return static_cast<T*>(found);
        return nullptr;
    }
    template <class T> std::vector<T*> FindComponents(bool includeInactive = false) const
    {
        std::vector<T*> found;
        for (void* each : kinds.Of(typeid(T), &CastTo<T>, objects))
            if (includeInactive || static_cast<T*>(each)->Object().ActiveInHierarchy())
                found.push_back(static_cast<T*>(each));
        return found;
    }

    // Counts changes to which objects and components exist and how they hang together (not to
    // positions or active flags), so that lists derived from them know when to be made again.
    std::uint64_t StructureVersion() const { return structureVersion; }
    HookIndex& Hooks() { return hooks; }
    // The scene's sprites by sorting order, for drawing.
    DrawList& Drawables() { return drawables; }
    const DrawList& Drawables() const { return drawables; }

    // Layout build: components made inside get their OnCreate when EndBuild runs.
    void BeginBuild();
    void EndBuild();
    bool IsBuilding() const { return building; }
    // Destroys every object that is not kept (used by a screen load).
    void DestroyAllButKept();
    // Frees destroyed objects; runs after each frame.
    void RemoveDestroyed();
    // Destroys everything, kept objects included (end of the run).
    void Clear();

private:
    friend class GameObject;
    template <class T> static void* CastTo(Component* component) { return dynamic_cast<T*>(component); }
    void StructureChanged() { ++structureVersion; }
    std::uint64_t NextCreationOrder() { return nextCreationOrder++; }
    void CreateLater(Component& component);
    GameObject& CopyTree(const GameObject& original, GameObject* parent, CloneRemap& remap,
                         std::vector<std::pair<const GameObject*, GameObject*>>& pairs);

    // Before the objects: their sprites leave it as they go.
    DrawList drawables;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<const GameObject*> keptRoots;
    bool building = false;
    bool destroyedSinceRemoval = false;
    std::vector<Ref<Component>> pendingCreates;
    HookIndex hooks;
    std::uint64_t structureVersion = 0;
    std::uint64_t nextCreationOrder = 0;
    // Found by kind without walking the world; kept as components come and go.
    mutable KindIndex kinds;
};

// The screens of the game, registered by build index with a name and a layout function.
// A load requested during a frame takes effect at the start of the next one.
class SceneManager
{
public:
    using Layout = std::function<void(Scene&)>;

    explicit SceneManager(Scene& scene) : scene(scene) {}

    void Register(int buildIndex, std::string name, Layout layout);
    bool IsRegistered(int buildIndex) const { return layouts.contains(buildIndex); }
    // Requests a load; an index without a layout logs an error and the current screen stays.
    void Load(int buildIndex);
    // Builds the screen at once (start of a run, tests).
    void LoadNow(int buildIndex);
    // Applies a pending load; returns whether one was applied.
    bool ApplyPendingLoad();
    bool HasPendingLoad() const { return pending >= 0; }

    int CurrentIndex() const { return current; }
    const std::string& CurrentName() const { return currentName; }
    // Counts loads, so that a component can tell that its screen was left.
    int LoadCount() const { return loadCount; }

private:
    struct Entry
    {
        std::string name;
        Layout layout;
    };
    Scene& scene;
    std::map<int, Entry> layouts;
    int current = -1;
    std::string currentName;
    int pending = -1;
    int loadCount = 0;
};

} // namespace engine
