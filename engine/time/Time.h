#pragma once

namespace engine
{

// Game time as the components see it. During fixed steps DeltaTime is the fixed step.
class Time
{
public:
    static constexpr double FIXED_STEP = 0.02;

    float DeltaTime() const { return static_cast<float>(inFixedStep ? FIXED_STEP : frameTime); }
    double Now() const { return now; }
    long FrameCount() const { return frameCount; }
    bool InFixedStep() const { return inFixedStep; }
    long FixedStepCount() const { return fixedStepCount; }

private:
    friend class FrameLoop;
    double frameTime = 0;
    double now = 0;
    long frameCount = 0;
    long fixedStepCount = 0;
    bool inFixedStep = false;
};

} // namespace engine
