#include "ads/SpotwellHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using Spotwell::Core::SpotwellComponent;
using Spotwell::Core::SpotwellManager;

std::string SpotwellHelper::Describe(const SpotwellComponent* component)
{
    return component && component->HasObject() ? component->Object().Name() : std::string();
}

void SpotwellHelper::ChangeComponent(int index)
{
    SpotwellManager* target = manager.Get();
    if (!target)
        return;
    engine::Log::Info("Destroying previous component: " + Describe(target->component.Get()));
    if (SpotwellComponent* previous = target->component.Get())
        previous->Destroy();
    // An index outside the list is the caller's mistake; it leaves the manager without a network
    // rather than reading past the list.
    const bool inRange = index >= 0 && index < static_cast<int>(components.size());
    target->component = inRange ? components[static_cast<std::size_t>(index)] : nullptr;
    engine::Log::Info("Initializing new component: " + Describe(target->component.Get()));
    target->InitializeComponent();
}
