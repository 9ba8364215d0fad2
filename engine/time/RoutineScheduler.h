#pragma once

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

#include <optional>
#include <string>
#include <vector>

namespace engine
{

class Component;

// Keeps the routines that wait and the delayed calls, and resumes them at their points of the
// frame. Game time is the sum of frame times the frame loop has fed it.
class RoutineScheduler
{
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine's first turn now, on behalf of `owner`.
    void Start(Component& owner, Routine routine);
    void CallLater(Component& owner, std::string operation, double dueTime);

    // A routine that waits for the next frame during a frame resumes in the frame after it.
    void WaitNextFrame(Routine::Handle handle) { nextFrame.push_back({handle, frame}); }
    void WaitEndOfFrame(Routine::Handle handle) { endOfFrame.push_back(handle); }
    void WaitUntil(Routine::Handle handle, double time) { timed.push_back({handle, time}); }

    // Frame step 6 of frame number `frameNumber`: routines waiting for the next frame or whose
    // time has come, then due calls.
    void RunFrameRoutines(double now, long frameNumber);
    // Marks the start of a frame, so that waits begun in it count from it.
    void BeginFrame(long frameNumber) { frame = frameNumber; }
    // Frame step 8.
    void RunEndOfFrameRoutines();
    // Frees every waiting routine (end of the run).
    void Clear();
    std::size_t WaitingCount() const { return nextFrame.size() + endOfFrame.size() + timed.size(); }
    // Whether a routine waits for the next frame or the end of one.
    bool HasFrameWaits() const { return !nextFrame.empty() || !endOfFrame.empty(); }
    // The earliest game time a waiting routine or a delayed call is due; nothing when none waits.
    std::optional<double> NextDueTime() const;

    double Now() const { return now; }

private:
    struct Waiting
    {
        Routine::Handle handle;
        long since;
    };
    struct Timed
    {
        Routine::Handle handle;
        double due;
    };
    struct Call
    {
        Ref<Component> owner;
        std::string operation;
        double due;
    };
    static void Resume(Routine::Handle handle);
    static bool MayResume(Routine::Handle handle);

    std::vector<Waiting> nextFrame;
    std::vector<Routine::Handle> endOfFrame;
    std::vector<Timed> timed;
    std::vector<Call> calls;
    double now = 0;
    long frame = 0;
};

} // namespace engine
