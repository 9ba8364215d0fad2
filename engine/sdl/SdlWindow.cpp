#include "engine/sdl/SdlWindow.h"

#include "engine/sdl/PictureSurface.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace engine
{

namespace
{

constexpr int ICON_SIDE = 128;

// SDL falls back to drivers that show nothing when there is no display; without an explicit
// choice only drivers that reach a screen are tried. Wayland needs its runtime folder, and
// probing it without one prints a complaint of its own.
void ChooseRealDrivers()
{
#ifdef __EMSCRIPTEN__
    // In a browser the page's canvas is the only display there is.
    return;
#endif
    if (SDL_getenv("SDL_VIDEODRIVER") || SDL_GetHint(SDL_HINT_VIDEODRIVER))
        return;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
}

// SDL names the drivers it tried; the user wants to know which display was missing.
std::string WhyNoDisplay()
{
    if (SDL_getenv("SDL_VIDEODRIVER"))
        return SDL_GetError();
    if (const char* x = SDL_getenv("DISPLAY"))
        return std::string("cannot connect to the X display \"") + x + "\"";
    if (const char* wayland = SDL_getenv("WAYLAND_DISPLAY"))
        return std::string("cannot connect to the Wayland display \"") + wayland + "\"";
    return "DISPLAY is not set";
}

// A window as tall as asked, or shorter on a small screen, keeping the portrait shape.
void FitToDisplay(int& width, int& height)
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0)
        return;
    const int room = usable.h * 9 / 10;
    if (height <= room)
        return;
    width = std::max(SdlWindow::MIN_WIDTH, width * room / height);
    height = std::max(SdlWindow::MIN_HEIGHT, room);
}

} // namespace

SdlWindow::SdlWindow(const std::string& title, int width, int height)
{
    Open(title, width, height);
}

void SdlWindow::Open(const std::string& title, int width, int height)
{
    ChooseRealDrivers();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        error = "no display available (" + WhyNoDisplay() + ")";
        return;
    }
    videoStarted = true;
    FitToDisplay(width, height);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window)
    {
        error = SDL_GetError();
        return;
    }
    SDL_SetWindowMinimumSize(window, MIN_WIDTH, MIN_HEIGHT);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer)
    {
        error = std::string("no renderer for the window (") + SDL_GetError() + ")";
        return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // Shown only once it can be drawn into, so the first thing seen is the first frame.
    SDL_ShowWindow(window);
}

SdlWindow::~SdlWindow()
{
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (window)
        SDL_DestroyWindow(window);
    if (videoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::SetIcon(const PictureRef& picture)
{
    if (!window || !picture)
        return;
    const Picture small = PictureSurface::Shrink(*picture, ICON_SIDE);
    if (SDL_Surface* surface = PictureSurface::Create(small))
    {
        SDL_SetWindowIcon(window, surface);
        SDL_FreeSurface(surface);
    }
}

Vec2 SdlWindow::SizeInPoints() const
{
    int width = 0, height = 0;
    if (window)
        SDL_GetWindowSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 SdlWindow::SizeInPixels() const
{
    int width = 0, height = 0;
    if (renderer)
        SDL_GetRendererOutputSize(renderer, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace engine
