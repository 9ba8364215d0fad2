#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Keeps one copy of its object: when its screen starts it registers itself, or destroys its own
// object when another copy is already registered (the main menu loaded again).
class Singleton : public engine::Cloneable<Singleton>
{
public:
    Singleton() = default;
    Singleton(const Singleton&) = default;

    static Singleton* Instance() { return instance.Get(); }

protected:
    void OnStart() override;

private:
    static engine::Ref<Singleton> instance;
};
