#pragma once

#include "ads/Core/SpotwellComponent.h"
#include "ads/Core/SpotwellManager.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

// A test scene's switch between ad networks: tears the manager's component down and gives the
// manager another one, prepared and initialised. Bound to a control; nothing in the game calls it.
class SpotwellHelper : public engine::Cloneable<SpotwellHelper>
{
public:
    SpotwellHelper() = default;
    SpotwellHelper(const SpotwellHelper&) = default;

    engine::Ref<Spotwell::Core::SpotwellManager> manager;
    std::vector<engine::Ref<Spotwell::Core::SpotwellComponent>> components;

    // `index` runs from 0 to the number of components less one; the caller keeps to that.
    void ChangeComponent(int index);

    // A component as the log lines name it: its object's name, or nothing.
    static std::string Describe(const Spotwell::Core::SpotwellComponent* component);
};
