// Lifecycle order, scene loads, weak references and template copies on the engine alone.
#include "engine/app/HeadlessRunner.h"
#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

using namespace engine;

namespace
{

// Checks the component lifecycle by having test components append "label:hook" strings to one
// shared list, which the tests compare with an expected sequence. The list outlives each fixture,
// so it is emptied before every test. Tests build objects in a fresh runtime and then advance it
// with a headless runner, because some effects come at once and others wait for a step. Small
// counting components check which hooks get listed, and the later tests cover scene loads, weak
// references, template copies, child lookup and positions.
std::vector<std::string> events;

class Recorder : public Cloneable<Recorder>
{
public:
    explicit Recorder(std::string label = "") : label(std::move(label)) {}
    std::string label;
    // A weak reference to another recorder. The layout test sets it before any create hook runs,
    // and the copy test uses it to see which references are redirected.
    Ref<Recorder> partner;

protected:
    void OnCreate() override { events.push_back(label + ":create"); }
    void OnStart() override { events.push_back(label + ":start"); }
    void OnFixedStep() override { events.push_back(label + ":fixed"); }
    void OnFrame() override { events.push_back(label + ":frame"); }
    void OnDestroyed() override { events.push_back(label + ":destroyed"); }
};

// Classes that leave hooks at their defaults, override them themselves, or inherit an override.
class NoHooks : public Cloneable<NoHooks>
{
};
class FrameOnly : public Cloneable<FrameOnly>
{
public:
    int frames = 0;
    // Public here, while the other hook overrides are protected: an override has to be noticed
    // whichever access it has.
    void OnFrame() override { ++frames; }
};
// Holds the override one level below the component that is added, so a check that looked only at
// the most derived class would miss it.
class StepsBelow : public Component
{
public:
    int steps = 0;

protected:
    void OnFixedStep() override { ++steps; }
};
class InheritsSteps : public Cloneable<InheritsSteps, StepsBelow>
{
};
class StartsBelow : public Component
{
public:
    int starts = 0;

protected:
    void OnStart() override { ++starts; }
};
class InheritsStart : public Cloneable<InheritsStart, StartsBelow>
{
};

class LifecycleTest : public ::testing::Test
{
protected:
    // The list is shared by all tests, whereas GoogleTest builds a new fixture for each one, so
    // only the list needs clearing.
    void SetUp() override { events.clear(); }
    Runtime runtime;
    // Declared after the runtime it refers to, so it is built later and destroyed first. With this
    // step length one Step gives exactly one fixed step and one frame, which the exact event lists
    // depend on.
    HeadlessRunner runner{runtime, 0.02};
};

TEST_F(LifecycleTest, HooksRunInOrderCreateStartFixedFrame)
{
    // The object is active, so OnCreate runs inside Add. OnStart waits for the next step, where it
    // precedes the fixed step and the frame.
    runtime.World().Create("a").Add<Recorder>("a");
    EXPECT_EQ(events, (std::vector<std::string>{"a:create"}));
    runner.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"a:create", "a:start", "a:fixed", "a:frame"}));
}

TEST_F(LifecycleTest, OnlyClassesWithAFixedStepOrFrameHookAreListedForItAndTheirHooksRun)
{
    HookIndex& hooks = runtime.World().Hooks();
    // Counts taken beforehand make the checks relative, so they hold whatever the world already
    // lists.
    const std::size_t fixed = hooks.Count(HookIndex::Hook::FixedStep);
    const std::size_t frame = hooks.Count(HookIndex::Hook::Frame);
    GameObject& object = runtime.World().Create("Pieces");
    object.Add<NoHooks>();
    auto& frameOnly = object.Add<FrameOnly>();
    auto& inherits = object.Add<InheritsSteps>();
    // Three components are added but only one entry appears: NoHooks and FrameOnly have no fixed
    // step, while InheritsSteps gets its own from StepsBelow.
    EXPECT_EQ(hooks.Count(HookIndex::Hook::FixedStep), fixed + 1) << "the inherited step only";
    EXPECT_EQ(hooks.Count(HookIndex::Hook::Frame), frame + 1) << "the frame-only class only";
    runner.Step(3);
    EXPECT_EQ(frameOnly.frames, 3);
    EXPECT_EQ(inherits.steps, 3);
}

TEST_F(LifecycleTest, OnlyClassesWithAStartAreListedForItAndTheOthersCountAsStarted)
{
    HookIndex& hooks = runtime.World().Hooks();
    const std::size_t starts = hooks.Count(HookIndex::Hook::Start);
    GameObject& object = runtime.World().Create("Pieces");
    auto& noHooks = object.Add<NoHooks>();
    auto& frameOnly = object.Add<FrameOnly>();
    auto& inherits = object.Add<InheritsStart>();
    auto& recorder = object.Add<Recorder>("own");
    // Four components, two entries: InheritsStart through its base and Recorder through its own
    // override.
    EXPECT_EQ(hooks.Count(HookIndex::Hook::Start), starts + 2) << "the inherited start and the own one";
    // With no start hook to wait for, a component reports itself started before any step has run.
    // The two listed ones report it only after the step.
    EXPECT_TRUE(noHooks.IsStarted());
    EXPECT_TRUE(frameOnly.IsStarted());
    EXPECT_FALSE(inherits.IsStarted());
    EXPECT_FALSE(recorder.IsStarted());
    runner.Step();
    EXPECT_EQ(inherits.starts, 1);
    EXPECT_TRUE(inherits.IsStarted());
    EXPECT_TRUE(recorder.IsStarted());
    runner.Step();
    EXPECT_EQ(inherits.starts, 1) << "a start runs once";
}

// A start that makes pieces on an older object and new objects, and wakes an object left waiting
// to start: the next walk starts them all in creation order, the waiting one among them.
class Spawner : public Cloneable<Spawner>
{
public:
    // Both pointers must be set before the first step, since OnStart follows them without a check.
    GameObject* older = nullptr;
    GameObject* waiting = nullptr;

protected:
    void OnStart() override
    {
        // Adds to the first object of the world while starts are being walked, so the new piece
        // belongs ahead of those already waiting.
        older->Add<Recorder>("older");
        // This recorder was created earlier but put to sleep before it could start, so waking it
        // makes its start due.
        waiting->SetActive(true);
        for (const char* label : {"new1", "new2"})
            Runtime::Current().World().Create(label).Add<Recorder>(label);
    }
};

// Order follows the creation of the objects, not the moment a component was added: the recorder on
// "older" is added last of the first two, yet starts before the one on "waiting".
TEST_F(LifecycleTest, StartsMadeDuringAStartJoinThoseWaitingInCreationOrder)
{
    GameObject& older = runtime.World().Create("older");
    GameObject& waiting = runtime.World().Create("waiting");
    // Added while the object is still active, so its create is done and only its start is
    // outstanding when the object is switched off.
    waiting.Add<Recorder>("waiting");
    waiting.SetActive(false);
    auto& spawner = runtime.World().Create("spawner").Add<Spawner>();
    spawner.older = &older;
    spawner.waiting = &waiting;
    events.clear();
    runner.Step();
    std::vector<std::string> starts;
    // The same step also records creates, fixed steps and frames, so only the starts are kept for
    // the comparison.
    std::copy_if(events.begin(), events.end(), std::back_inserter(starts),
                 [](const std::string& event) { return event.ends_with(":start"); });
    EXPECT_EQ(starts, (std::vector<std::string>{"older:start", "waiting:start", "new1:start", "new2:start"}));
}

TEST_F(LifecycleTest, LayoutCreatesAfterEveryFieldIsSetInLayoutOrder)
{
    runtime.Scenes().Register(0, "Menu",
                              [](Scene& scene)
                              {
                                  auto& first = scene.Create("first").Add<Recorder>("first");
                                  auto& second = scene.Create("second").Add<Recorder>("second");
                                  // The first recorder can refer to the second although it was
                                  // added earlier, because no OnCreate has run yet. A hook that
                                  // reads the field will therefore find it set.
                                  first.partner = second;
                                  EXPECT_TRUE(events.empty()) << "OnCreate must wait for the whole layout";
                              });
    // No step is needed: the waiting creates have all run by the time LoadNow returns.
    runtime.Scenes().LoadNow(0);
    EXPECT_EQ(events, (std::vector<std::string>{"first:create", "second:create"}));
}

TEST_F(LifecycleTest, InactiveObjectNeitherCreatesNorStartsUntilActivated)
{
    GameObject& object = runtime.World().Create("sleeper");
    // Switched off before the component is added, so even OnCreate is held back. Adding first and
    // then switching off would already have recorded the create.
    object.SetActive(false);
    object.Add<Recorder>("s");
    runner.Step(3);
    EXPECT_TRUE(events.empty());
    object.SetActive(true);
    runner.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"s:create", "s:start", "s:fixed", "s:frame"}));
}

TEST_F(LifecycleTest, SceneLoadAfterTheFrameKeepsMarkedObjects)
{
    runtime.Scenes().Register(0, "Menu",
                              [](Scene& scene)
                              {
                                  auto& kept = scene.Create("Manager");
                                  kept.Add<Recorder>("manager");
                                  // Only the manager is marked, so the button shows what happens
                                  // to an ordinary object in the same load.
                                  scene.KeepAcrossLoads(kept);
                                  scene.Create("Button").Add<Recorder>("button");
                              });
    runtime.Scenes().Register(3, "Level", [](Scene& scene) { scene.Create("Board").Add<Recorder>("board"); });
    runtime.Scenes().LoadNow(0);
    runner.Step();
    events.clear();

    // Load only files a request, unlike LoadNow: until the next step the old objects and the old
    // index stay in place.
    runtime.Scenes().Load(3);
    EXPECT_NE(runtime.World().Find("Button"), nullptr) << "a load requested now waits for the next frame";
    EXPECT_EQ(runtime.Scenes().CurrentIndex(), 0);
    runner.Step();
    EXPECT_EQ(runtime.Scenes().CurrentIndex(), 3);
    EXPECT_EQ(runtime.Scenes().CurrentName(), "Level");
    EXPECT_EQ(runtime.World().Find("Button"), nullptr);
    EXPECT_NE(runtime.World().Find("Manager"), nullptr);
    EXPECT_NE(runtime.World().Find("Board"), nullptr);
    // Stops the test before the list is indexed if it is too short.
    ASSERT_GE(events.size(), 3u);
    // The pending load is carried out before any other hook of the step is recorded. The old scene
    // is torn down first, then the new one created, and the manager gets neither event in between.
    EXPECT_EQ(events[0], "button:destroyed");
    EXPECT_EQ(events[1], "board:create");
}

TEST_F(LifecycleTest, LoadingAnUnregisteredIndexLogsAndStays)
{
    runtime.Scenes().Register(0, "Menu", [](Scene& scene) { scene.Create("Title"); });
    runtime.Scenes().LoadNow(0);
    // Made before the request, so the error is captured whether it is logged by Load or during the
    // step.
    LogCapture log;
    runtime.Scenes().Load(1);
    runner.Step();
    EXPECT_EQ(runtime.Scenes().CurrentIndex(), 0);
    EXPECT_NE(runtime.World().Find("Title"), nullptr);
    EXPECT_TRUE(log.HasError("build index 1"));
}

TEST_F(LifecycleTest, RefEmptiesWhenItsObjectIsDestroyedEvenBeforeTheFrameEnds)
{
    GameObject& object = runtime.World().Create("crate");
    Ref<Recorder> ref = object.Add<Recorder>("crate");
    EXPECT_TRUE(ref);
    runtime.World().Destroy(object);
    // The reference is empty as soon as Destroy returns, with no step in between, so code later in
    // the same frame cannot reach the component through it.
    EXPECT_FALSE(ref);
    runner.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(std::count(events.begin(), events.end(), "crate:frame"), 0);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren)
{
    GameObject& parent = runtime.World().Create("holder");
    GameObject& child = runtime.World().Create("crate", &parent);
    Ref<Recorder> ref = child.Add<Recorder>("child");
    // Only the parent is named. The child must go with it, which both the emptied reference and
    // the empty world confirm.
    runtime.World().Destroy(parent);
    runner.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(runtime.World().Objects().size(), 0u);
}

TEST_F(LifecycleTest, CopyOfATemplateIsIndependentAndItsInnerReferencesPointIntoTheCopy)
{
    GameObject& outsider = runtime.World().Create("outsider");
    Recorder& outside = outsider.Add<Recorder>("outside");

    GameObject& original = runtime.World().Create("template");
    // Switched off before any component is added, so the template itself runs no hooks.
    original.SetActive(false);
    original.SetTag("Crate");
    original.SetPosition({2, 3, 0});
    Recorder& root = original.Add<Recorder>("root");
    GameObject& inner = runtime.World().Create("inner", &original);
    Recorder& innerRecorder = inner.Add<Recorder>("inner");
    // One reference stays within the template and the next one leaves it, because copying has to
    // treat the two differently.
    root.partner = innerRecorder;
    innerRecorder.partner = outside;

    GameObject& copy = runtime.World().Instantiate(original);
    copy.SetActive(true);
    Recorder* copiedRoot = copy.Get<Recorder>();
    ASSERT_NE(copiedRoot, nullptr);
    // Guards the access to the first child below.
    ASSERT_EQ(copy.Children().size(), 1u);
    Recorder* copiedInner = copy.Children()[0]->Get<Recorder>();
    EXPECT_EQ(copiedRoot->partner.Get(), copiedInner) << "reference into the template follows the copy";
    EXPECT_EQ(copiedInner->partner.Get(), &outside) << "reference out of the template stays";
    EXPECT_EQ(copy.Tag(), "Crate");
    EXPECT_EQ(copy.Position(), (Vec3{2, 3, 0}));

    // Moving the copy must leave the template where it was, and the template's own partner must
    // still be its own child, not the copied one.
    copy.SetPosition({5, 5, 0});
    EXPECT_EQ(original.Position(), (Vec3{2, 3, 0}));
    EXPECT_EQ(root.partner.Get(), &innerRecorder);
}

TEST_F(LifecycleTest, ChildrenFoundOnlyAmongActiveOnes)
{
    GameObject& holder = runtime.World().Create("holder");
    GameObject& active = runtime.World().Create("a", &holder);
    GameObject& hidden = runtime.World().Create("b", &holder);
    hidden.Add<Recorder>("hidden");
    // The recorder still exists here. Only the inactive state hides it, which is why passing true
    // further down finds two instead of one.
    hidden.SetActive(false);
    EXPECT_EQ(holder.GetInChildren<Recorder>(), nullptr);
    active.Add<Recorder>("active");
    EXPECT_EQ(holder.GetInChildren<Recorder>()->label, "active");
    EXPECT_EQ(holder.GetAllInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(holder.GetAllInChildren<Recorder>(true).size(), 2u);
}

TEST_F(LifecycleTest, ChildPositionFollowsItsParent)
{
    GameObject& parent = runtime.World().Create("parent");
    parent.SetPosition({1, 1, 0});
    GameObject& child = runtime.World().Create("child", &parent);
    // SetPosition takes a world position even for a child. The offset to the parent is (3,4) -
    // (1,1) = (2,3), so moving the parent to (2,2) puts the child at (4,5).
    child.SetPosition({3, 4, 0});
    parent.SetPosition({2, 2, 0});
    EXPECT_EQ(child.Position(), (Vec3{4, 5, 0}));
}

} // namespace
