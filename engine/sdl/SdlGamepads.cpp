/*
 * Turns SDL controller events into presses and releases on the shared Input. Digital buttons go
 * straight to Button, while stick and trigger movements pass through Axis and Threshold first, so
 * both kinds end in the same bookkeeping. Each pad remembers what it holds down, and a count per
 * button across the pads decides when Input is told. Open must succeed before SDL delivers these
 * events.
 */
#include "engine/sdl/SdlGamepads.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <optional>

namespace engine
{

namespace
{
// Buttons without a counterpart here give nothing; Handle still reports their events as taken.
std::optional<PadButton> ButtonOf(int sdlButton)
{
    switch (sdlButton)
    {
    case SDL_CONTROLLER_BUTTON_A:
        return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
        return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
        return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
        return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
        return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE:
        return PadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START:
        return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return PadButton::DpadRight;
    default:
        return std::nullopt;
    }
}

PadKind KindOf(SDL_GameController* controller)
{
    switch (SDL_GameControllerGetType(controller))
    {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE:
        return PadKind::Xbox;
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
        return PadKind::PlayStation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
        return PadKind::Nintendo;
    default:
        return PadKind::Generic;
    }
}

// SDL axis values run from -32768 to 32767, so the far negative end comes out a hair beyond -1.
// Triggers run from 0 to 1.
float Share(int value)
{
    return static_cast<float>(value) / static_cast<float>(SDL_JOYSTICK_AXIS_MAX);
}

std::size_t IndexOf(PadButton button)
{
    return static_cast<std::size_t>(button);
}
} // namespace

// Controllers are closed while the subsystem is still up. Input is not told of any release here;
// ReleaseAll does that.
SdlGamepads::~SdlGamepads()
{
    for (auto& [instance, pad] : pads)
        SDL_GameControllerClose(pad.controller);
    if (opened)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlGamepads::Open()
{
    // SDL counts subsystem starts, so a second one would need a second quit; the destructor makes
    // just one.
    if (opened)
        return true;
    // A Nintendo controller's A is the button labelled A, as on its own games.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    {
        Log::Info(std::string("Game controllers are not available: ") + SDL_GetError());
        return false;
    }
    opened = true;
    return true;
}

bool SdlGamepads::Handle(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_CONTROLLERDEVICEADDED:
        // For an added device `which` is a device index, valid only for opening it; in the other
        // controller events it is the instance id that keys `pads`.
        Add(event.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        Remove(event.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (auto button = ButtonOf(event.cbutton.button))
            Button(event.cbutton.which, *button, event.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
    case SDL_CONTROLLERAXISMOTION:
        Axis(event.caxis.which, event.caxis.axis, event.caxis.value);
        return true;
    default:
        return false;
    }
}

void SdlGamepads::Add(int deviceIndex)
{
    // A controller already open arrives again when SDL starts after it was plugged in.
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (pads.contains(instance))
        return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller)
    {
        Log::Info(std::string("A game controller could not be opened: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    pads[id] = Pad{controller, KindOf(controller), {}};
    lastUsed = id;
    TellKind();
}

void SdlGamepads::Remove(std::int32_t instance)
{
    auto found = pads.find(instance);
    if (found == pads.end())
        return;
    // Buttons still held go up through Button while the pad is in the map, because Button looks it
    // up there. Erasing first would leave the holder counts too high and the buttons stuck down.
    for (int i = 0; i < PAD_BUTTON_COUNT; ++i)
        if (found->second.down[static_cast<std::size_t>(i)])
            Button(instance, static_cast<PadButton>(i), false);
    SDL_GameControllerClose(found->second.controller);
    pads.erase(found);
    // The remaining pad with the highest instance id takes over; -1 matches no pad, so TellKind
    // then reports none.
    if (lastUsed == instance)
        lastUsed = pads.empty() ? -1 : pads.rbegin()->first;
    TellKind();
}

void SdlGamepads::Button(std::int32_t instance, PadButton button, bool down)
{
    auto found = pads.find(instance);
    if (found == pads.end())
        return;
    // A repeated state is dropped here, so each pad adds at most one to a button's holder count.
    bool& isDown = found->second.down[IndexOf(button)];
    if (isDown == down)
        return;
    isDown = down;
    int& count = holders[IndexOf(button)];
    if (down)
    {
        // Only a press makes a pad the current one, not a release, and Input learns the kind
        // before it gets the press.
        if (lastUsed != instance)
        {
            lastUsed = instance;
            TellKind();
        }
        // With A pressed on two pads the count goes 0, 1, 2 and only the first press is passed on;
        // on the way back only the step from 1 to 0 sends the release.
        if (count++ == 0)
            input.PadButtonDown(button);
    }
    else if (--count == 0)
        input.PadButtonUp(button);
}

void SdlGamepads::Axis(std::int32_t instance, int axis, int value)
{
    const float share = Share(value);
    switch (axis)
    {
    case SDL_CONTROLLER_AXIS_LEFTX:
        // Each direction gets the share with its own sign: fully left is about 1 for StickLeft,
        // which presses, and -1 for StickRight, which lets go if it was held.
        Threshold(instance, PadButton::StickLeft, -share);
        Threshold(instance, PadButton::StickRight, share);
        break;
    case SDL_CONTROLLER_AXIS_LEFTY:
        // SDL's y grows downwards.
        Threshold(instance, PadButton::StickUp, -share);
        Threshold(instance, PadButton::StickDown, share);
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        Threshold(instance, PadButton::LeftTrigger, share);
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        Threshold(instance, PadButton::RightTrigger, share);
        break;
    // The right stick's axes end here without effect.
    default:
        break;
    }
}

void SdlGamepads::Threshold(std::int32_t instance, PadButton button, float share)
{
    auto found = pads.find(instance);
    if (found == pads.end())
        return;
    const bool down = found->second.down[IndexOf(button)];
    // Between the two thresholds the state stays as it was: a share of 0.4 keeps a held button
    // held but does not press a released one. In raw values, 16384 presses and 9830 releases.
    if (!down && share >= PRESS_SHARE)
        Button(instance, button, true);
    else if (down && share < RELEASE_SHARE)
        Button(instance, button, false);
}

void SdlGamepads::ReleaseAll()
{
    // Button changes flags and counts but not the map, so the loop's iterators stay valid. A stick
    // still pushed over presses again with its next movement event past the threshold.
    for (auto& [instance, pad] : pads)
        for (int i = 0; i < PAD_BUTTON_COUNT; ++i)
            if (pad.down[static_cast<std::size_t>(i)])
                Button(instance, static_cast<PadButton>(i), false);
}

void SdlGamepads::TellKind()
{
    auto found = pads.find(lastUsed);
    input.SetPad(found == pads.end() ? std::nullopt : std::optional<PadKind>(found->second.kind));
}

} // namespace engine
