#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Picture.h"

#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine
{

// The desktop window: portrait, resizable down to a minimum size, HiDPI-aware (its renderer draws
// in the display's own pixels), with an accelerated vsynced renderer when the system has a GPU and
// SDL's software renderer on the window's own frame buffer otherwise (also where GL itself would
// only draw in software). SDL_RENDER_DRIVER, when set, chooses instead. Opening it needs a real display:
// SDL's stand-in drivers (offscreen, dummy) count as none unless asked for by SDL_VIDEODRIVER. If it cannot
// open, IsOpen is false and Error says why, in one line.
class SdlWindow
{
public:
    static constexpr int DEFAULT_WIDTH = 540;
    static constexpr int DEFAULT_HEIGHT = 960;
    static constexpr int MIN_WIDTH = 270;
    static constexpr int MIN_HEIGHT = 480;

    explicit SdlWindow(const std::string& title = "Crate Switch", int width = DEFAULT_WIDTH,
                       int height = DEFAULT_HEIGHT);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool IsOpen() const { return window != nullptr && renderer != nullptr; }
    const std::string& Error() const { return error; }
    SDL_Window* Handle() const { return window; }
    SDL_Renderer* Renderer() const { return renderer; }
    // Whether presenting waits for the display (otherwise the app paces its own frames).
    bool HasVsync() const { return vsync; }

    // The application icon; a large picture is shrunk first. Nothing happens for no picture.
    void SetIcon(const PictureRef& picture);
    // The window's size in its own coordinates (mouse positions) and in renderer pixels.
    Vec2 SizeInPoints() const;
    Vec2 SizeInPixels() const;

private:
    void Open(const std::string& title, int width, int height);
    bool CreateWindow(const std::string& title, int width, int height);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool videoStarted = false;
    bool vsync = false;
    std::string error;
};

} // namespace engine
