/*
 * Creates and owns the engine's services for one run and publishes them through a single global
 * pointer. That pointer is set before the first service is built and cleared only after the
 * scene's objects are gone, so code running in between can reach the runtime.
 */
#include "engine/app/Runtime.h"

#include "engine/ads/AdService.h"
#include "engine/app/Platform.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/PictureLibrary.h"
#include "engine/resources/TextResources.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/Localisation.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"

#include <cassert>

namespace engine
{

namespace
{
Runtime* current = nullptr;
}

Runtime::Runtime()
{
    assert(!current && "only one runtime at a time");
    current = this;
    physics = std::make_unique<PhysicsWorld>();
    routines = std::make_unique<RoutineScheduler>();
    // The world must exist before the scene manager and the UI system, which are both given a
    // reference to it.
    world = std::make_unique<Scene>();
    scenes = std::make_unique<SceneManager>(*world);
    time = std::make_unique<Time>();
    loop = std::make_unique<FrameLoop>(*this);
    input = std::make_unique<Input>();
    ui = std::make_unique<UiSystem>(*world);
    store = std::make_unique<SettingsStore>();
    resources = std::make_unique<TextResources>();
    localisation = std::make_unique<Localisation>();
    pictures = std::make_unique<PictureLibrary>();
    platform = std::make_unique<Platform>();
    ads = std::make_unique<AdService>();
}

Runtime::~Runtime()
{
    // Objects go first, while every service they may call on their way out still exists.
    routines->Clear();
    world->Clear();
    // Cleared a second time because objects on their way out may have started new routines.
    routines->Clear();
    current = nullptr;
}

Runtime& Runtime::Current()
{
    // Code that may run without a runtime should ask Exists first.
    assert(current && "no runtime");
    return *current;
}

bool Runtime::Exists()
{
    return current != nullptr;
}

void Runtime::SetStore(std::unique_ptr<SettingsStore> newStore)
{
    // The previous store is destroyed here, so a reference obtained earlier from Store() must not
    // be used afterwards.
    store = std::move(newStore);
}
void Runtime::SetPlatform(std::unique_ptr<Platform> newPlatform)
{
    platform = std::move(newPlatform);
}

} // namespace engine
