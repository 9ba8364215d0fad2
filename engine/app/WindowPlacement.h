#pragma once

#include <vector>

namespace engine
{

// Where the desktop window lies and how large it is, in the displays' own coordinates (points),
// as it is kept between runs; pure arithmetic, for the desktop edition's window.
struct WindowPlacement
{
    // A display's usable area (less the task bars), in the same coordinates.
    struct Area
    {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Area&) const = default;
    };

    static constexpr int MIN_WIDTH = 270;
    static constexpr int MIN_HEIGHT = 270;
    // How much of a window must lie on a display for a player to grab it there: its title bar's
    // height, and this much of its width.
    static constexpr int GRIP = 64;

    int x = 0, y = 0, width = 0, height = 0;
    // Whether x and y are where it was; a window without a place of its own is centred.
    bool positioned = false;
    bool fullscreen = false;

    bool operator==(const WindowPlacement&) const = default;

    // The window for a first run on a display of `usable` area: on a portrait or square screen a
    // 9:16 portrait window two thirds of its height, on a landscape one a window of the screen's
    // shape two thirds of it each way; centred.
    static WindowPlacement SuitedTo(const Area& usable);
    // This placement kept where a player can see and reach it: no smaller than the least size nor
    // larger than the display it lies on, and, lying off every display (a monitor unplugged, the
    // displays rearranged), centred on the first. Without any display, as it is.
    WindowPlacement KeptOn(const std::vector<Area>& displays) const;

private:
    // The display the window's top lies on most, or none.
    const Area* DisplayOf(const std::vector<Area>& displays) const;
};

} // namespace engine
