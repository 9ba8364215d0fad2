#pragma once

#include "engine/app/WindowPlacement.h"
#include "engine/core/Vector.h"
#include "engine/render/Picture.h"

#include <optional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine
{

// The desktop window: resizable down to a minimum size, into any shape, and fullscreen on its
// display; HiDPI-aware (its renderer draws in the display's own pixels), with an accelerated vsynced renderer
// when the system has a GPU and SDL's software renderer on the window's own frame buffer otherwise (also
// where GL itself would only draw in software). SDL_RENDER_DRIVER, when set, chooses instead. Opening it
// needs a real display: SDL's stand-in drivers (offscreen, dummy) count as none unless asked for by
// SDL_VIDEODRIVER. If it cannot open, IsOpen is false and Error says why, in one line.
class SdlWindow
{
public:
    // Opens at a size that suits the first display, shown at once or (`hidden`) once Show is asked.
    explicit SdlWindow(const std::string& title = "Crate Switch", bool hidden = false);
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

    // Shows a hidden window where it was last (`remembered`, kept on a display that shows it: see
    // WindowPlacement::KeptOn), or where it opened.
    void Show(const std::optional<WindowPlacement>& remembered);
    // Fills its display, or goes back to the window it was.
    void SetFullscreen(bool on);
    bool IsFullscreen() const;
    // Where it lies now, as the next run should open it: its size and place as a window (the
    // last ones before it went fullscreen), and whether it is fullscreen. The app tells it when
    // the window moved or was resized (NoteWindowed).
    WindowPlacement Placement() const;
    void NoteWindowed();

private:
    void Open(const std::string& title, bool hidden);
    bool CreateWindow(const std::string& title, const WindowPlacement& placement);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool videoStarted = false;
    bool vsync = false;
    std::string error;
    WindowPlacement windowed;
};

} // namespace engine
