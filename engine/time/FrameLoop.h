#pragma once

#include "engine/core/HookIndex.h"

#include <functional>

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
class FrameLoop
{
public:
    static constexpr int MAX_FIXED_STEPS_PER_FRAME = 8;

    explicit FrameLoop(Runtime& runtime) : runtime(runtime) {}

    void RunFrame(double frameSeconds);
    // Rendering is the desktop edition's; headless runs leave it empty.
    void SetRenderer(std::function<void()> render) { renderer = std::move(render); }

    // Pause and resume notices reach every component on their next call.
    void NotifyPause();
    void NotifyResume();
    void NotifyQuit();

private:
    void StartPending();
    void FixedSteps();
    void FrameHooks();
    // Every started component of an active object, for the rare notices (pause, resume, quit).
    template <class Hook> void ForEachActive(Hook hook);
    // The started components of active objects that have the hook, in creation order.
    template <class Call> void ForEachWithHook(HookIndex::Hook hook, unsigned char unusedFlag, Call call);

    Runtime& runtime;
    std::function<void()> renderer;
    double accumulator = 0;
};

} // namespace engine
