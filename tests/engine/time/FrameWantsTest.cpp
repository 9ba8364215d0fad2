// What the frame loop tells a caller that rests between frames: when the next frame is wanted at
// once, when the next timed wake is due, and that a rest carried into one frame keeps game time.
#include "engine/app/HeadlessRunner.h"
#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace engine;

namespace
{

// Components of this type give the frame loop something to wait for: each routine suspends on a
// different kind of wait, and the counters record which fixed steps and timed wakes reached the
// component.
class Waiter : public Cloneable<Waiter>
{
public:
    int fixedSteps = 0;
    int woken = 0;
    bool shown = false;

    Routine WaitsForTheNextFrame() { co_await NextFrame{}; }
    Routine WaitsForTheEndOfTheFrame() { co_await EndOfFrame{}; }
    Routine WaitsSeconds(float seconds)
    {
        co_await WaitSeconds{seconds};
        // Reached only once the wait has ended, so the count tells a finished wait from one still
        // pending.
        ++woken;
    }
    void OnFixedStep() override { ++fixedSteps; }
    bool Perform(const std::string& operation) override
    {
        shown = operation == "Show";
        return shown;
    }
};

class FrameWantsTest : public ::testing::Test
{
public:
    // The members below are initialised before this body runs, so the waiter already exists when
    // the frame is stepped. That frame starts it; a component not yet started would itself want a
    // frame, and the tests could not begin from rest.
    FrameWantsTest() { runner.Step(); }

    // The order of these members matters: the runner and the object are built from the runtime,
    // and the waiter from the object.
    Runtime runtime;
    HeadlessRunner runner{runtime};
    GameObject& object = runtime.World().Create("waiter");
    Waiter& waiter = object.Add<Waiter>();
};

TEST_F(FrameWantsTest, AtRestNoFrameIsWantedAndNothingIsDue)
{
    runner.Step();
    EXPECT_FALSE(runtime.Loop().WantsNextFrame());
    EXPECT_FALSE(runtime.Loop().NextDueTime());
}

TEST_F(FrameWantsTest, WhatWaitsForAFrameWantsOne)
{
    struct Case
    {
        const char* what;
        // Takes the fixture as an argument, so the captureless lambdas in the table can reach its
        // members.
        std::function<void(FrameWantsTest&)> make;
    };
    // The screen load goes last: it takes the waiter with it.
    const Case cases[] = {
        {"a routine waiting for the next frame",
         [](FrameWantsTest& t) { t.waiter.StartRoutine(t.waiter.WaitsForTheNextFrame()); }},
        {"a routine waiting for the end of a frame",
         [](FrameWantsTest& t) { t.waiter.StartRoutine(t.waiter.WaitsForTheEndOfTheFrame()); }},
        {"a component not started yet",
         [](FrameWantsTest& t) { t.runtime.World().Create("late").Add<Waiter>(); }},
        {"a request for a frame", [](FrameWantsTest& t) { t.runtime.Loop().RequestFrame(); }},
        {"a screen load",
         [](FrameWantsTest& t)
         {
             t.runtime.Scenes().Register(5, "Other", [](Scene&) {});
             t.runtime.Scenes().Load(5);
         }},
    };
    for (const Case& c : cases)
    {
        // Each case has to begin at rest. Otherwise a want left over from the case before would
        // satisfy the check after make, whatever make did.
        ASSERT_FALSE(runtime.Loop().WantsNextFrame()) << c.what;
        c.make(*this);
        EXPECT_TRUE(runtime.Loop().WantsNextFrame()) << c.what;
        runner.Step(2);
        EXPECT_FALSE(runtime.Loop().WantsNextFrame()) << c.what << ", once served";
    }
}

// The waits are started in the order 2, 0.75 and 1 second, so neither the first nor the last one
// started is the right answer, and the earliest is a delayed call rather than a routine.
TEST_F(FrameWantsTest, TheEarliestTimedRoutineOrDelayedCallIsDue)
{
    const double now = runtime.GetTime().Now();
    waiter.StartRoutine(waiter.WaitsSeconds(2));
    waiter.Invoke("Show", 0.75f);
    waiter.StartRoutine(waiter.WaitsSeconds(1));
    // Stops the test here if nothing is due, because the next line dereferences the result.
    ASSERT_TRUE(runtime.Loop().NextDueTime());
    EXPECT_NEAR(*runtime.Loop().NextDueTime(), now + 0.75, 1e-6);
    EXPECT_FALSE(runtime.Loop().WantsNextFrame()) << "a timed wait needs no frame before it is due";
}

TEST_F(FrameWantsTest, AWakeAskedForCountsUntilTheNextFrameStarts)
{
    const double now = runtime.GetTime().Now();
    waiter.StartRoutine(waiter.WaitsSeconds(2));
    // Later than the routine's two seconds, so it must not move the due time.
    runtime.Loop().WakeBy(now + 3);
    EXPECT_NEAR(*runtime.Loop().NextDueTime(), now + 2, 1e-6) << "the routine is due first";
    runtime.Loop().WakeBy(now + 0.5);
    // Asked for after the half-second wake but due later than it: a new request may bring the wake
    // forward, never put it off.
    runtime.Loop().WakeBy(now + 1);
    EXPECT_NEAR(*runtime.Loop().NextDueTime(), now + 0.5, 1e-6) << "the earliest wake holds";
    EXPECT_FALSE(runtime.Loop().WantsNextFrame()) << "a wake needs no frame before it is due";
    // A single frame is enough to drop the wakes, even those whose time has not come, while the
    // routine's wait stays because the routine is still suspended.
    runner.Step();
    EXPECT_NEAR(*runtime.Loop().NextDueTime(), now + 2, 1e-6) << "a wake not asked for again is gone";
}

struct Outcome
{
    double now;
    int fixedSteps;
    int woken;
};

// One second of game time after a first frame, in frames of the given lengths.
Outcome RunSecond(double frameSeconds)
{
    // Each run has its own runtime, so game time and counters start from the same state whatever
    // the frame length.
    Runtime runtime;
    HeadlessRunner runner{runtime};
    Waiter& waiter = runtime.World().Create("waiter").Add<Waiter>();
    runner.Step();
    waiter.StartRoutine(waiter.WaitsSeconds(0.6f));
    // Taken after the first frame, so that any fixed steps run in it are left out of the result.
    const int before = waiter.fixedSteps;
    // Rounds instead of truncating, since a quotient such as 1 / (1.0 / 60) may land just under
    // the whole number and lose a frame.
    const int frames = static_cast<int>(std::lround(1.0 / frameSeconds));
    // The second argument grows with the frame length: at fifty fixed steps a second, a
    // half-second frame spans 25 steps and is passed about 27.
    for (int i = 0; i < frames; ++i)
        runtime.Loop().RunFrame(frameSeconds, static_cast<int>(frameSeconds / Time::FIXED_STEP) + 2);
    return {runtime.GetTime().Now(), waiter.fixedSteps - before, waiter.woken};
}

TEST(FrameRestTest, ARestCarriedIntoOneFrameKeepsGameTimeAndFixedSteps)
{
    const Outcome everyFrame = RunSecond(1.0 / 60);
    // These lengths divide a second into 10, 4 and 2 frames, so every run covers the same time. A
    // quarter of a second holds 12.5 fixed steps, so the half step has to carry over into the next
    // frame for the totals to agree.
    for (double rest : {0.1, 0.25, 0.5})
    {
        const Outcome rested = RunSecond(rest);
        EXPECT_NEAR(rested.now, everyFrame.now, 1e-9) << rest;
        EXPECT_EQ(rested.fixedSteps, everyFrame.fixedSteps) << rest;
        // The 0.6 second wait ends within the second in every run; with half-second frames that is
        // during the second frame.
        EXPECT_EQ(rested.woken, 1) << rest;
    }
    // The comparisons above only show that the runs agree with each other; this pins the number
    // they agree on.
    EXPECT_EQ(everyFrame.fixedSteps, 50);
}

} // namespace
