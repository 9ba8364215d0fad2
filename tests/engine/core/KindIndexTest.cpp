// Finding components by kind: the scene's kept lists must always give what a walk of every live
// object would, in the same order, however objects and components come and go.
#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace engine;

namespace
{

struct Base : Cloneable<Base>
{
};
struct Derived : Cloneable<Derived, Base>
{
};
struct Other : Cloneable<Other>
{
};
// A component whose Component part does not start it: the kind is found at an offset.
struct Mixin
{
    virtual ~Mixin() = default;
    long value = 0;
};
struct Mixed : Mixin, Cloneable<Mixed>
{
};
// Adds a Base to its own object while it is created, and destroys a chosen object as it goes.
struct Grower : Cloneable<Grower>
{
    GameObject* doomed = nullptr;
    void OnCreate() override { Object().Add<Base>(); }
    void OnDestroyed() override
    {
        // Asking while being destroyed must not keep the dying object in the lists.
        (void)Object().OwnerScene().FindComponents<Base>(true);
        if (doomed && !doomed->IsDestroyed())
            Object().OwnerScene().Destroy(*doomed);
    }
};

template <class T> std::vector<T*> Walked(const Scene& world)
{
    std::vector<T*> found;
    for (GameObject* object : world.Objects())
        for (const auto& component : object->Components())
            if (auto* typed = dynamic_cast<T*>(component.get()))
                found.push_back(typed);
    return found;
}

class KindIndexTest : public ::testing::Test
{
protected:
    Runtime runtime;
    Scene& world = runtime.World();

    void ExpectAsWalked(const char* after)
    {
        EXPECT_EQ(world.FindComponents<Base>(true), Walked<Base>(world)) << after;
        EXPECT_EQ(world.FindComponents<Derived>(true), Walked<Derived>(world)) << after;
        EXPECT_EQ(world.FindComponents<Other>(true), Walked<Other>(world)) << after;
        EXPECT_EQ(world.FindComponents<Mixed>(true), Walked<Mixed>(world)) << after;
        EXPECT_EQ(world.FindComponents<Component>(true), Walked<Component>(world)) << after;
    }
};

TEST_F(KindIndexTest, ListsFollowEveryKindOfChange)
{
    GameObject& first = world.Create("first");
    first.Add<Base>();
    GameObject& second = world.Create("second");
    second.Add<Derived>();
    second.Add<Mixed>();
    ExpectAsWalked("objects made before the first question");
    first.Add<Derived>();
    ExpectAsWalked("a component added to an older object");
    GameObject& child = world.Create("child", &second);
    child.Add<Other>();
    child.Add<Mixed>();
    world.Instantiate(second);
    ExpectAsWalked("a copy with its child");
    world.Destroy(second);
    ExpectAsWalked("a parent destroyed, before it is freed");
    world.RemoveDestroyed();
    ExpectAsWalked("after it is freed");
    GameObject& grower = world.Create("grower");
    grower.Add<Grower>().doomed = &first;
    ExpectAsWalked("a component added while another is created");
    world.Destroy(grower);
    ExpectAsWalked("an object destroyed from another's destruction");
    world.RemoveDestroyed();
    ExpectAsWalked("both freed");
}

TEST_F(KindIndexTest, RandomChangesAgreeWithAWalk)
{
    std::mt19937 random(11);
    std::vector<GameObject*> live;
    auto pick = [&]() -> GameObject*
    {
        std::erase_if(live, [](GameObject* object) { return object->IsDestroyed(); });
        return live.empty() ? nullptr : live[random() % live.size()];
    };
    for (int step = 0; step < 3000; ++step)
    {
        switch (random() % 7)
        {
        case 0:
        case 1:
            live.push_back(&world.Create("made", random() % 3 == 0 ? pick() : nullptr));
            break;
        case 2:
            if (GameObject* object = pick())
            {
                const int kind = static_cast<int>(random() % 3);
                if (kind == 0)
                    object->Add<Base>();
                else if (kind == 1)
                    object->Add<Derived>();
                else
                    object->Add<Other>();
            }
            break;
        case 3:
            if (GameObject* object = pick())
                live.push_back(&world.Instantiate(*object));
            break;
        case 4:
            if (GameObject* object = pick())
                world.Destroy(*object);
            break;
        case 5:
            // Destroyed objects are freed here: the test lets go of them first.
            std::erase_if(live, [](GameObject* object) { return object->IsDestroyed(); });
            world.RemoveDestroyed();
            break;
        default:
            // One kind at a time, so that kinds are first asked for at different moments.
            switch (random() % 4)
            {
            case 0:
                EXPECT_EQ(world.FindComponents<Base>(true), Walked<Base>(world));
                break;
            case 1:
                EXPECT_EQ(world.FindComponents<Derived>(true), Walked<Derived>(world));
                break;
            case 2:
                EXPECT_EQ(world.FindComponents<Other>(true), Walked<Other>(world));
                break;
            default:
                EXPECT_EQ(world.FindComponents<Component>(true), Walked<Component>(world));
            }
        }
        if (HasFailure())
            return;
    }
    ExpectAsWalked("the end");
}

} // namespace
