// Timed routines and delayed calls against the fixed clock.
#include "engine/time/Routine.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace
{

// Scripted routines that write to a log as they go, so a test can read from the entries how far a
// routine came and in which frame it resumed.
class Script : public Cloneable<Script>
{
public:
    std::vector<std::string> log;
    int shown = 0;

    // The kind is taken by value, so the coroutine keeps its own copy instead of a reference to
    // the caller's temporary. Any kind other than "frame" or "end" waits half a second.
    Routine Waits(std::string kind)
    {
        log.push_back("first turn");
        if (kind == "frame")
            co_await NextFrame{};
        else if (kind == "end")
            co_await EndOfFrame{};
        else
            co_await WaitSeconds{0.5f};
        log.push_back("resumed at frame " + std::to_string(Runtime::Current().GetTime().FrameCount()));
    }

    // Never finishes by itself. It logs one tick in its first turn and one for each resume, so the
    // number of ticks shows when something else stopped it.
    Routine Counter()
    {
        for (;;)
        {
            log.push_back("tick");
            co_await NextFrame{};
        }
    }

    Routine DeactivatesItself()
    {
        log.push_back("before");
        // Runs in the middle of the routine's own turn. The turn still goes on to the wait below,
        // but nothing may resume it from there, so "after" must not appear in the log.
        Object().SetActive(false);
        co_await NextFrame{};
        log.push_back("after");
    }

    bool Perform(const std::string& operation) override
    {
        if (operation != "Show")
            return false;
        // A count rather than a flag, so a delayed call that ran twice would be noticed.
        ++shown;
        return true;
    }
};

class RoutineTest : public ::testing::Test
{
protected:
    Runtime runtime;
    HeadlessRunner runner{runtime};
    GameObject& object = runtime.World().Create("scripted");
    Script& script = object.Add<Script>();
};

// No frame is stepped here, so the entry can only come from the start call itself.
TEST_F(RoutineTest, FirstTurnRunsInsideTheStartCall)
{
    script.StartRoutine(script.Waits("frame"));
    EXPECT_EQ(script.log, (std::vector<std::string>{"first turn"}));
}

TEST(RoutineWaits, EachWaitKindResumesAtItsPoint)
{
    struct Case
    {
        const char* kind;
        const char* expected;
    };
    // Started before frame 1: the next frame and the end of the frame are both frame 1's;
    // half a second at 60 frames a second has passed at frame 30.
    for (Case c : {Case{"frame", "resumed at frame 1"}, Case{"end", "resumed at frame 1"},
                   Case{"seconds", "resumed at frame 30"}})
    {
        // A new runtime for each case puts the frame count back to its start, which the expected
        // frame numbers depend on.
        Runtime runtime;
        HeadlessRunner runner(runtime);
        Script& script = runtime.World().Create("scripted").Add<Script>();
        script.StartRoutine(script.Waits(c.kind));
        // Runs past frame 30, so that the longest wait has ended as well.
        runner.Step(40);
        // Two entries mean the routine resumed exactly once; the check also guards the index
        // below.
        ASSERT_EQ(script.log.size(), 2u) << c.kind;
        EXPECT_EQ(script.log[1], c.expected) << c.kind;
    }
}

TEST_F(RoutineTest, EndOfFrameRunsAfterTheFrameHooksAndNextFrameBeforeThem)
{
    struct Probe : Cloneable<Probe>
    {
        // Points at the test's own vector, so the hook and the routine write into one sequence and
        // their order can be compared. It must be set before the first frame, since the hook uses
        // it unchecked.
        std::vector<std::string>* log = nullptr;
        void OnFrame() override { log->push_back("frame hook"); }
        Routine AtEnd()
        {
            co_await EndOfFrame{};
            log->push_back("end of frame");
        }
    };
    std::vector<std::string> log;
    Probe& probe = object.Add<Probe>();
    probe.log = &log;
    runner.Step(); // starts the probe
    // Drops what the hook logged in the starting frame, leaving only the next frame to compare.
    log.clear();
    probe.StartRoutine(probe.AtEnd());
    runner.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"frame hook", "end of frame"}));
}

TEST_F(RoutineTest, WaitingForTheNextFrameDuringAFrameResumesInTheFrameAfterIt)
{
    struct Waiter : Cloneable<Waiter>
    {
        std::vector<long> frames;
        // OnStart runs within frame 1, so the wait begins while that frame is under way and must
        // not be satisfied by it: the entries are 1 and 2, not 1 and 1.
        void OnStart() override { StartRoutine(Wait()); }
        Routine Wait()
        {
            frames.push_back(Runtime::Current().GetTime().FrameCount());
            co_await NextFrame{};
            frames.push_back(Runtime::Current().GetTime().FrameCount());
        }
    };
    Waiter& waiter = object.Add<Waiter>();
    runner.Step(3);
    EXPECT_EQ(waiter.frames, (std::vector<long>{1, 2}));
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesForGood)
{
    script.StartRoutine(script.Counter());
    runner.Step(2);
    object.SetActive(false);
    runner.Step(2);
    // Activating the object again must not revive the routine, so the two frames after this add no
    // ticks.
    object.SetActive(true);
    runner.Step(2);
    // One tick from the start call and one from each of the first two frames make three.
    EXPECT_EQ(std::count(script.log.begin(), script.log.end(), "tick"), 3);
}

TEST_F(RoutineTest, DeactivationFromInsideTheRoutineStopsIt)
{
    script.StartRoutine(script.DeactivatesItself());
    // The first turn has already switched the object off inside the start call. Switching it on
    // again shows that the routine was stopped, not merely held back while the object was
    // inactive.
    object.SetActive(true);
    runner.Step(3);
    EXPECT_EQ(script.log, (std::vector<std::string>{"before"}));
}

TEST_F(RoutineTest, DestroyingTheObjectStopsItsRoutines)
{
    script.StartRoutine(script.Counter());
    runtime.World().Destroy(object);
    runner.Step(3);
    // The script goes with its object, so the scheduler is asked instead of the script's log.
    EXPECT_EQ(runtime.Routines().WaitingCount(), 0u);
}

TEST_F(RoutineTest, DelayedCallRunsAfterItsSecondsEvenWhenHiddenMeanwhile)
{
    script.Invoke("Show", 2.0f);
    // Unlike a routine, a delayed call outlives the deactivation of its object.
    object.SetActive(false);
    runner.StepSeconds(1.9);
    EXPECT_EQ(script.shown, 0);
    // Brings the total to 2.1 seconds, just past the delay of 2, where the 1.9 above was just
    // short of it.
    runner.StepSeconds(0.2);
    EXPECT_EQ(script.shown, 1);
}

TEST_F(RoutineTest, DelayedCallIsDroppedWithItsObject)
{
    script.Invoke("Show", 1.0f);
    runtime.World().Destroy(object);
    runner.StepSeconds(2);
    // Nothing is left to inspect once the object is gone. The outcome is that two seconds, well
    // past the call's due time of one, ran through to this line.
    SUCCEED() << "the call must not reach a destroyed object";
}

TEST_F(RoutineTest, FixedStepsFollowGameTimeAtFiftyPerSecond)
{
    struct Counter : Cloneable<Counter>
    {
        int fixed = 0;
        void OnFixedStep() override { ++fixed; }
    };
    Counter& counter = object.Add<Counter>();
    runner.StepSeconds(1.0);
    // Allows 49 to 51 steps, so the test does not depend on which side of the last frame's end a
    // step falls.
    EXPECT_NEAR(counter.fixed, 50, 1);
}

} // namespace
