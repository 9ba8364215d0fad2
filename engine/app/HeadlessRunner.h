#pragma once

#include "engine/core/Vector.h"
#include "engine/input/Input.h"

#include <functional>

namespace engine
{

class Runtime;

// Runs the game without a window on the fixed clock (1/60 s a frame unless told otherwise):
// the same frame loop as the desktop edition, with input injected between frames.
// Every run with the same inputs is exactly the same.
class HeadlessRunner
{
public:
    static constexpr double FRAME = 1.0 / 60.0;

    explicit HeadlessRunner(Runtime& runtime, double frameSeconds = FRAME);

    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` of game time have passed.
    void StepSeconds(double seconds);
    // Steps until the condition holds (checked before each frame) or the time runs out.
    // Returns whether the condition held.
    bool StepUntil(const std::function<bool()>& condition, double maxSeconds);

    // A tap: the finger goes down before the next frame and up before the one after.
    void Tap(Vec2 canvasPoint);
    void FingerDown(Vec2 canvasPoint, int finger = 0);
    void FingerMove(Vec2 canvasPoint, int finger = 0);
    void FingerUp(Vec2 canvasPoint, int finger = 0);
    // A key pressed and released: pressed in the next frame, released in the one after.
    void PressAndReleaseKey(Key key);

    double FrameSeconds() const { return frameSeconds; }
    double SimulatedSeconds() const { return simulated; }

private:
    Runtime& runtime;
    double frameSeconds;
    double simulated = 0;
};

} // namespace engine
