// An object's components by kind: the offsets kept per class must give what a dynamic_cast gives,
// for kinds at an offset from the Component part, kinds the class does not have, and a class asked
// for several kinds in turn.
#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{

struct Listener
{
    virtual ~Listener() = default;
    int heard = 0;
};
struct Shown
{
    virtual ~Shown() = default;
    float alpha = 1;
};
struct Plain : Cloneable<Plain>
{
};
// The Component part lies after two other bases, so each kind is found at an offset of its own.
struct Both : Listener, Shown, Cloneable<Both>
{
};
struct Heard : Cloneable<Heard>, Listener
{
};

template <class T> T* Cast(GameObject& object)
{
    for (const auto& component : object.Components())
        if (auto* typed = dynamic_cast<T*>(component.get()))
            return typed;
    return nullptr;
}

TEST(ComponentCast, FindsWhatADynamicCastFindsForEveryClassAndKind)
{
    Runtime runtime;
    Scene& world = runtime.World();
    GameObject& plain = world.Create("plain");
    plain.Add<Plain>();
    GameObject& both = world.Create("both");
    both.Add<Plain>();
    both.Add<Both>();
    GameObject& heard = world.Create("heard");
    heard.Add<Heard>();
    GameObject& second = world.Create("second both");
    second.Add<Both>();
    // Twice over: the first round finds each offset, the second reads it back.
    for (int round = 0; round < 2; ++round)
        for (GameObject* object : {&plain, &both, &heard, &second})
        {
            EXPECT_EQ(object->Get<Listener>(), Cast<Listener>(*object)) << object->Name();
            EXPECT_EQ(object->Get<Shown>(), Cast<Shown>(*object)) << object->Name();
            EXPECT_EQ(object->Get<Plain>(), Cast<Plain>(*object)) << object->Name();
            EXPECT_EQ(object->Get<Both>(), Cast<Both>(*object)) << object->Name();
            EXPECT_EQ(object->Get<Component>(), Cast<Component>(*object)) << object->Name();
        }
    ASSERT_NE(second.Get<Shown>(), nullptr);
    second.Get<Shown>()->alpha = 0.5f;
    EXPECT_EQ(second.Get<Both>()->alpha, 0.5f) << "the kind is the object's own part, not a copy";
    EXPECT_EQ(both.GetAllInChildren<Listener>().size(), 1u);
}

} // namespace
