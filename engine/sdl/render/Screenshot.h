#pragma once

#include <filesystem>
#include <string>

struct SDL_Surface;

namespace engine
{

class Runtime;

// Pictures of the world as the desktop edition would show it, made with SDL's software renderer on
// a surface in memory: no window, no display and no video subsystem are needed, so headless runs
// and tests can take them.
class Screenshot
{
public:
    // Draws the runtime's current world at width x height output pixels (letterboxed like a window
    // of that size) and writes it as a PNG file. On failure returns false with `error` set to one
    // line naming the cause; no file is left half-written under the given name.
    static bool Save(Runtime& runtime, const std::filesystem::path& png, std::string& error, int width = 540,
                     int height = 960);
    // The same drawing as a new RGB surface (the caller frees it with SDL_FreeSurface), or null with
    // `error` set.
    static SDL_Surface* Render(Runtime& runtime, int width, int height, std::string& error);
    // Writes a surface as a PNG file, never leaving half a file under the name; false with `error`
    // set to one line when it could not.
    static bool WritePng(SDL_Surface* surface, const std::filesystem::path& png, std::string& error);
};

} // namespace engine
