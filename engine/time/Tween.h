#pragma once

namespace engine
{

// The progress of a short drawn animation: from 0 when it starts to 1 when `seconds` of game time
// have passed, read against the game clock (Time::Now). A tween never started reads as over.
// It only says how far a look has come; nothing of the world waits on it.
class Tween
{
public:
    Tween() = default;
    Tween(double startTime, float seconds) : startTime(startTime), seconds(seconds), started(true) {}

    // 0 at the start, 1 once over (and for a tween never started).
    float Progress(double now) const;
    bool Running(double now) const { return started && Progress(now) < 1; }

    // Fast at first, gently to rest: for a piece arriving somewhere.
    static float EaseOut(float t);
    // Out to 1 at the half and back to 0: for a nudge that returns.
    static float OutAndBack(float t);

private:
    double startTime = 0;
    float seconds = 0;
    bool started = false;
};

} // namespace engine
