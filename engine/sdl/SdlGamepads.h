#pragma once

#include "engine/input/Input.h"

#include <array>
#include <cstdint>
#include <map>

union SDL_Event;
struct _SDL_GameController;

namespace engine
{

// Game controllers through SDL's game-controller layer, plugged in and out at any time: their
// buttons (A, B, X, Y, the shoulders, Start, Back, the D-pad) as the engine's pad buttons, the left
// stick as four more (pushed past PRESS_SHARE of its travel one way it holds that way, back under
// RELEASE_SHARE it lets go, so a stick resting near the edge does not flicker) and the triggers as
// two. A button held on two controllers is held until both let go. Input hears which kind of
// controller is connected: the one pressed last, or the one plugged in last.
class SdlGamepads
{
public:
    static constexpr float PRESS_SHARE = 0.5f;
    static constexpr float RELEASE_SHARE = 0.3f;

    explicit SdlGamepads(Input& input) : input(input) {}
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // Starts SDL's game-controller layer, which looks through the devices (a few milliseconds, so
    // the app asks after its first frame); the controllers already there arrive as plugged in.
    // False, with SDL's reason logged, when it cannot start.
    bool Open();
    bool IsOpen() const { return opened; }
    // Returns whether the event was a controller's.
    bool Handle(const SDL_Event& event);
    // Lets go of every button held, as when the window loses focus mid-press.
    void ReleaseAll();
    int Connected() const { return static_cast<int>(pads.size()); }

private:
    struct Pad
    {
        _SDL_GameController* controller = nullptr;
        PadKind kind = PadKind::Generic;
        std::array<bool, PAD_BUTTON_COUNT> down{};
    };

    void Add(int deviceIndex);
    void Remove(std::int32_t instance);
    void Button(std::int32_t instance, PadButton button, bool down);
    void Axis(std::int32_t instance, int axis, int value);
    // Holds or lets go of `button` as the axis value lies past or short of the thresholds.
    void Threshold(std::int32_t instance, PadButton button, float share);
    void TellKind();

    Input& input;
    bool opened = false;
    std::map<std::int32_t, Pad> pads;
    // How many controllers hold each button.
    std::array<int, PAD_BUTTON_COUNT> holders{};
    std::int32_t lastUsed = -1;
};

} // namespace engine
