/*
 * Holds every scene object in one list, and creates, copies, destroys and frees them, and swaps
 * one screen's layout for another. Destroying only marks an object: its memory stays until
 * RemoveDestroyed or Clear drops it from the list, after the indexes over its components have let
 * go of it. A load is split in the same way: Load notes an index, and ApplyPendingLoad later
 * clears the old screen, runs the layout between BeginBuild and EndBuild, and so lets creation run
 * once the layout stands.
 */
#include "engine/core/Scene.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine
{

Scene::Scene() = default;

Scene::~Scene()
{
    // Left to themselves, the members would go in reverse order of declaration, the kind and hook
    // indexes before the objects whose components they track.
    Clear();
}

GameObject& Scene::Create(std::string name, GameObject* parent)
{
    objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    StructureChanged();
    GameObject& created = *objects.back();
    if (parent)
        created.SetParent(parent);
    return created;
}

GameObject& Scene::Instantiate(const GameObject& original, GameObject* parent)
{
    std::vector<std::pair<const GameObject*, GameObject*>> pairs;
    GameObject* copy = nullptr;
    {
        // CopyTree fills the remap with every object of the tree before the first component is
        // cloned. The block ends the remap before any hook runs, so that references copied in
        // OnAttached or on creation are not redirected.
        CloneRemap remap;
        copy = &CopyTree(original, nullptr, remap, pairs);
        // Components are copied once every object of the copy exists, so that references
        // between them can be redirected.
        for (auto& [from, to] : pairs)
        {
            to->tag = from->tag;
            to->layer = from->layer;
            to->activeSelf = from->activeSelf;
            to->localPosition = from->localPosition;
            to->components.reserve(from->components.size());
            for (auto& component : from->components)
            {
                auto cloned = component->Clone();
                cloned->owner = to;
                to->components.push_back(std::move(cloned));
            }
        }
    }
    // The objects and components above were added without raising the version; this one step
    // covers them all.
    StructureChanged();
    // Three separate passes: all components enter the kind index before the first OnAttached, and
    // all are attached before the first is created, so a hook meets the whole copy and not half of
    // it.
    for (auto& [from, to] : pairs)
        for (auto& component : to->components)
            kinds.Came(*component);
    // Replaces the localPosition taken over in the loop, while the copy still has no parent.
    copy->localPosition = original.Position();
    if (parent)
        copy->SetParent(parent);
    for (auto& [from, to] : pairs)
        for (auto& component : to->components)
            component->OnAttached();
    // During a build the copy waits in the same queue as the rest of the layout; EndBuild checks
    // then whether each object is active.
    if (building)
    {
        for (auto& [from, to] : pairs)
            for (auto& component : to->components)
                CreateLater(*component);
    }
    else
        copy->CreateComponentsIfActive();
    return *copy;
}

// Depth first, so a parent stands before its children in `pairs`. The list holds pointers to the
// objects, so `copy` and `parent` stay valid while the recursion makes it grow.
GameObject& Scene::CopyTree(const GameObject& original, GameObject* parent, CloneRemap& remap,
                            std::vector<std::pair<const GameObject*, GameObject*>>& pairs)
{
    objects.push_back(std::make_unique<GameObject>(*this, original.name));
    GameObject& copy = *objects.back();
    remap.Add(original.handle, copy.handle);
    if (parent)
    {
        copy.parent = parent;
        parent->children.push_back(&copy);
    }
    pairs.emplace_back(&original, &copy);
    for (auto* child : original.children)
        if (!child->destroyed)
            CopyTree(*child, &copy, remap, pairs);
    return copy;
}

void Scene::Destroy(GameObject& object)
{
    if (object.destroyed)
        return;
    object.MarkDestroyed();
    destroyedSinceRemoval = true;
    StructureChanged();
    // A live parent outlasts this object and must not keep a pointer to it once it is freed. A
    // destroyed parent is freed in the same removal, so its list can stay.
    if (object.parent && !object.parent->destroyed)
    {
        std::erase(object.parent->children, &object);
        object.parent = nullptr;
    }
}

// Keeping is recorded for the root alone, so asking for a child keeps its whole tree, and asking
// twice adds nothing. IsKept climbs to the root anew each time, so an object moved to another tree
// follows that tree.
void Scene::KeepAcrossLoads(GameObject& object)
{
    GameObject* root = &object;
    while (root->parent)
        root = root->parent;
    if (!IsKept(*root))
        keptRoots.push_back(root);
}

bool Scene::IsKept(const GameObject& object) const
{
    const GameObject* root = &object;
    while (root->parent)
        root = root->parent;
    return std::find(keptRoots.begin(), keptRoots.end(), root) != keptRoots.end();
}

std::vector<GameObject*> Scene::Objects() const
{
    std::vector<GameObject*> live;
    live.reserve(objects.size());
    for (auto& object : objects)
        if (!object->destroyed)
            live.push_back(object.get());
    return live;
}

// Inactive objects are found too; of several with the same name, the one created first wins.
GameObject* Scene::Find(const std::string& name) const
{
    for (auto& object : objects)
        if (!object->destroyed && object->name == name)
            return object.get();
    return nullptr;
}

void Scene::BeginBuild()
{
    building = true;
}

void Scene::EndBuild()
{
    building = false;
    // Creation runs with the flag off and on a list of its own, so anything queued meanwhile
    // cannot disturb the walk.
    auto creates = std::move(pendingCreates);
    pendingCreates.clear();
    for (auto& ref : creates)
    {
        Component* component = ref.Get();
        // An earlier creation may have destroyed this component, created it already or switched
        // its object off.
        if (component && !component->created && component->Object().ActiveInHierarchy())
            component->RunCreate();
    }
}

void Scene::CreateLater(Component& component)
{
    pendingCreates.emplace_back(&component);
}

void Scene::DestroyAllButKept()
{
    std::erase_if(keptRoots, [](const GameObject* root) { return root->destroyed; });
    // Children go with their roots. A hook may destroy objects further down this list: their
    // memory is still there, and Destroy returns at once for them.
    for (auto* object : Objects())
        if (!object->parent && !IsKept(*object))
            Destroy(*object);
}

void Scene::RemoveDestroyed()
{
    // Most frames destroy nothing: they must not pay for walking every object.
    if (!destroyedSinceRemoval)
        return;
    destroyedSinceRemoval = false;
    // The indexes and the kept roots are cleaned while the destroyed objects can still be read;
    // freeing comes last.
    hooks.DropDestroyed();
    kinds.Sweep();
    std::erase_if(keptRoots, [](const GameObject* root) { return root->destroyed; });
    std::erase_if(objects, [](const std::unique_ptr<GameObject>& object) { return object->destroyed; });
}

void Scene::Clear()
{
    // Kept roots get no exception here, and no pointer to them may outlive the objects.
    keptRoots.clear();
    for (auto* object : Objects())
        if (!object->parent)
            Destroy(*object);
    hooks.DropDestroyed();
    kinds.Clear();
    objects.clear();
}

void SceneManager::Register(int buildIndex, std::string name, Layout layout)
{
    // Registering an index again replaces its entry. Indexes start at 0, since a negative
    // `pending` means that no load is waiting.
    layouts[buildIndex] = Entry{std::move(name), std::move(layout)};
}

void SceneManager::Load(int buildIndex)
{
    if (!IsRegistered(buildIndex))
    {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " could not be loaded: no screen is registered under it");
        return;
    }
    // The last request wins: Load(2) and then Load(5) before the next apply builds only 5.
    pending = buildIndex;
}

void SceneManager::LoadNow(int buildIndex)
{
    Load(buildIndex);
    ApplyPendingLoad();
}

bool SceneManager::ApplyPendingLoad()
{
    if (pending < 0)
        return false;
    int index = pending;
    // Reset before the layout runs, so that a load requested by the layout or by a component's
    // creation waits for the next call instead of being wiped.
    pending = -1;
    scene.DestroyAllButKept();
    scene.RemoveDestroyed();
    // Set before the build, so that components made by the layout already read the new screen's
    // index, name and load count.
    current = index;
    currentName = layouts[index].name;
    ++loadCount;
    scene.BeginBuild();
    layouts[index].layout(scene);
    scene.EndBuild();
    return true;
}

} // namespace engine
