#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

#include <functional>
#include <vector>

namespace engine
{

// Turns a quick drag of finger 0 into one of four swipe events. A touch swipes once it has moved
// at least `minDistance` canvas pixels from where it began within `maxSeconds` of game time; the
// axis it moved further along picks the direction. Each touch swipes at most once, so holding the
// finger after a swipe does nothing more. A touch that begins on a widget catching the pointer
// belongs to that widget and never swipes. Handlers are bound by the screen layouts.
class SwipeDetector : public Cloneable<SwipeDetector>
{
public:
    using Handler = std::function<void()>;

    static constexpr float DEFAULT_MIN_DISTANCE = 90;
    static constexpr float DEFAULT_MAX_SECONDS = 0.6f;

    SwipeDetector() = default;
    SwipeDetector(const SwipeDetector& other) = default;

    // Canvas pixels a swipe must cover, and the game seconds it may take.
    float minDistance = DEFAULT_MIN_DISTANCE;
    float maxSeconds = DEFAULT_MAX_SECONDS;

    // Up and down as the player sees the screen: up is towards the top of the canvas.
    void OnSwipeUp(Handler handler) { upHandlers.push_back(std::move(handler)); }
    void OnSwipeDown(Handler handler) { downHandlers.push_back(std::move(handler)); }
    void OnSwipeLeft(Handler handler) { leftHandlers.push_back(std::move(handler)); }
    void OnSwipeRight(Handler handler) { rightHandlers.push_back(std::move(handler)); }

    // Whether the touch now on the screen is still a swipe candidate.
    bool IsTracking() const { return tracking; }

protected:
    void OnFrame() override;

private:
    void Begin(Vec2 position);
    void Follow(Vec2 position);
    static void Raise(const std::vector<Handler>& handlers);

    std::vector<Handler> upHandlers, downHandlers, leftHandlers, rightHandlers;
    bool tracking = false;
    Vec2 start;
    double startTime = 0;
};

} // namespace engine
