/*
 * Owns suspended coroutines and resumes them when their wait is over. Start binds a routine to its
 * owner's object and runs it to its first wait, whose awaiter puts the handle in a queue; the
 * frame passes take it out again through Resume. A handle is destroyed when its routine finishes,
 * when its owner may no longer run it, or by Clear.
 */
#include "engine/time/RoutineScheduler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine
{

RoutineScheduler::~RoutineScheduler()
{
    Clear();
}

// The epoch was copied from the object at the start, so once the object's epoch has moved on, the
// routine stays stopped even if the object is active again.
bool RoutineScheduler::MayResume(Routine::Handle handle)
{
    auto& promise = handle.promise();
    GameObject* owner = promise.owner.Get();
    return owner && owner->RoutineEpoch() == promise.epoch && owner->ActiveInHierarchy();
}

void RoutineScheduler::Resume(Routine::Handle handle)
{
    if (!MayResume(handle))
    {
        handle.destroy();
        return;
    }
    handle.resume();
    // A routine that has not finished has queued itself again through its awaiter.
    if (handle.done())
        handle.destroy();
}

void RoutineScheduler::Start(Component& owner, Routine routine)
{
    Routine::Handle handle = routine.Release();
    if (!handle)
        return;
    // The coroutine stays suspended before its first statement until Resume below, so these fields
    // are set before the body can reach an awaiter that reads them.
    auto& promise = handle.promise();
    promise.owner = ObjectRef(&owner.Object());
    promise.epoch = owner.Object().RoutineEpoch();
    promise.scheduler = this;
    if (!owner.Object().ActiveInHierarchy())
    {
        Log::Error("A timed routine cannot start on the inactive object \"" + owner.Object().Name() + "\"");
        handle.destroy();
        return;
    }
    Resume(handle);
}

void RoutineScheduler::CallLater(Component& owner, std::string operation, double dueTime)
{
    calls.push_back({Ref<Component>(&owner), std::move(operation), dueTime});
}

void RoutineScheduler::RunFrameRoutines(double time, long frameNumber)
{
    now = time;
    frame = frameNumber;
    // Due entries are taken out before any is resumed, since a resumed routine may append to these
    // lists. A wait begun in frame 7 has since 7: the pass of frame 7 keeps it and that of frame 8
    // resumes it.
    std::vector<Waiting> nextFrameDue;
    std::vector<Waiting> stillWaiting;
    for (auto& entry : nextFrame)
        (entry.since < frameNumber ? nextFrameDue : stillWaiting).push_back(entry);
    nextFrame = std::move(stillWaiting);
    for (auto& entry : nextFrameDue)
        Resume(entry.handle);

    // Routines whose time has come run in the order they started waiting.
    std::vector<Timed> due;
    std::vector<Timed> later;
    for (auto& entry : timed)
        (entry.due <= now + 1e-9 ? due : later).push_back(entry);
    timed = std::move(later);
    for (auto& entry : due)
        Resume(entry.handle);

    std::vector<Call> dueCalls;
    std::vector<Call> laterCalls;
    for (auto& call : calls)
        (call.due <= now + 1e-9 ? dueCalls : laterCalls).push_back(std::move(call));
    calls = std::move(laterCalls);
    // A call whose component no longer exists is dropped without a message.
    for (auto& call : dueCalls)
        if (Component* target = call.owner.Get())
            if (!target->Perform(call.operation))
                Log::Error("Delayed call of an unknown operation \"" + call.operation + "\" on \"" +
                           target->Object().Name() + "\"");
}

std::optional<double> RoutineScheduler::NextDueTime() const
{
    std::optional<double> earliest;
    auto note = [&earliest](double due)
    {
        if (!earliest || due < *earliest)
            earliest = due;
    };
    for (const Timed& entry : timed)
        note(entry.due);
    for (const Call& call : calls)
        note(call.due);
    return earliest;
}

void RoutineScheduler::RunEndOfFrameRoutines()
{
    // Taken out first, so a routine that again waits for the end of a frame runs in the next
    // frame, not in this loop.
    auto waiting = std::move(endOfFrame);
    endOfFrame.clear();
    for (auto handle : waiting)
        Resume(handle);
}

void RoutineScheduler::Clear()
{
    for (auto& entry : nextFrame)
        entry.handle.destroy();
    for (auto handle : endOfFrame)
        handle.destroy();
    for (auto& entry : timed)
        entry.handle.destroy();
    nextFrame.clear();
    endOfFrame.clear();
    timed.clear();
    calls.clear();
}

} // namespace engine
