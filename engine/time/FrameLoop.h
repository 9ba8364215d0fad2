#pragma once

#include "engine/core/HookIndex.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace engine
{

class Runtime;

// Runs one frame of the game, in this order:
//  1. apply a pending screen load;        2. read input;
//  3. start components not yet started;   4. fixed steps (then the physics step) while time allows;
//  5. pointer events, then every frame hook;  6. routines for the next frame or whose time came, delayed
//  calls;
//  7. render;                              8. routines waiting for the end of the frame;
//  9. free objects destroyed in the frame.
// The clock is injected: the caller passes the frame's length in seconds.
// Between frames it tells a caller that need not draw every frame when the next one is wanted:
// at once (something waits for a frame) or at the next due time of game time.
class FrameLoop
{
public:
    static constexpr int MAX_FIXED_STEPS_PER_FRAME = 8;

    explicit FrameLoop(Runtime& runtime) : runtime(runtime) {}

    // One frame of `frameSeconds`; at most `maxFixedSteps` fixed steps run in it, and the time of
    // a longer stall is dropped rather than caught up in a burst.
    void RunFrame(double frameSeconds, int maxFixedSteps = MAX_FIXED_STEPS_PER_FRAME);
    // Rendering is the desktop edition's; headless runs leave it empty.
    void SetRenderer(std::function<void()> render) { renderer = std::move(render); }

    // Pause and resume notices reach every component on their next call.
    void NotifyPause();
    void NotifyResume();
    void NotifyQuit();

    // Whether the next frame should follow at once: a routine waits for a frame, a screen load
    // waits, a component has not started yet, or a component asked for it in this frame.
    bool WantsNextFrame() const;
    // The game time of the earliest timed routine, delayed call or WakeBy, if any.
    std::optional<double> NextDueTime() const;
    // Asks for the next frame at once; for what changes by itself over time without a routine.
    // Holds for one frame only.
    void RequestFrame() { frameRequested = true; }
    // Asks for a frame by `gameTime` (seconds of game time) at the latest; for what falls due by
    // itself without a routine, such as a play position reaching a mark. Holds until the next
    // frame starts, so a component that keeps waiting asks again in each frame hook.
    void WakeBy(double gameTime) { wakeBy = wakeBy ? std::min(*wakeBy, gameTime) : gameTime; }

private:
    void StartPending();
    void FixedSteps(int maxSteps);
    void FrameHooks();
    // Every started component of an active object, for the rare notices (pause, resume, quit).
    template <class Hook> void ForEachActive(Hook hook);
    // The started components of active objects that have the hook, in creation order.
    template <class Call> void ForEachWithHook(HookIndex::Hook hook, unsigned char unusedFlag, Call call);

    Runtime& runtime;
    std::function<void()> renderer;
    double accumulator = 0;
    bool frameRequested = false;
    std::optional<double> wakeBy;
};

} // namespace engine
