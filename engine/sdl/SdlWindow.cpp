#include "engine/sdl/SdlWindow.h"

#include "engine/sdl/render/PictureScaler.h"
#include "engine/sdl/render/PictureSurface.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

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

// The usable area of every display, the first one first.
std::vector<WindowPlacement::Area> Displays()
{
    std::vector<WindowPlacement::Area> areas;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i)
    {
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(i, &usable) == 0 && usable.w > 0 && usable.h > 0)
            areas.push_back({usable.x, usable.y, usable.w, usable.h});
    }
    return areas;
}

// Whether the user or the system chose the renderer already (SDL_RENDER_DRIVER).
bool RendererChosen()
{
    return SDL_getenv("SDL_RENDER_DRIVER") || SDL_GetHint(SDL_HINT_RENDER_DRIVER);
}

// Whether GL on this window's display could reach a GPU. An X server without the DRI extensions
// (Xvfb, a remote display) gives every GL context a software rasteriser. Xlib is looked up at run
// time, as SDL itself does, so the game links no X library of its own.
bool DisplayMayHaveGpu(SDL_Window* window)
{
#ifndef SDL_VIDEO_DRIVER_X11
    // An SDL without X11 (the browser's) has no such display to ask about.
    (void)window;
    return true;
#else
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    void* xlib = SDL_LoadObject("libX11.so.6");
    if (!xlib)
        return true;
    using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
    auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(xlib, "XQueryExtension"));
    bool direct = true;
    if (query)
    {
        int opcode = 0, event = 0, error = 0;
        direct = query(info.info.x11.display, "DRI3", &opcode, &event, &error) ||
                 query(info.info.x11.display, "DRI2", &opcode, &event, &error);
    }
    SDL_UnloadObject(xlib);
    return direct;
#endif
}

// Whether a GL renderer draws on the processor (Mesa's llvmpipe, softpipe, swrast).
bool IsSoftwareGl(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl"))
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    if (!name)
        return false;
    const std::string_view text(reinterpret_cast<const char*>(name));
    for (std::string_view software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast", "SWR"})
        if (text.find(software) != std::string_view::npos)
            return true;
    return false;
}

} // namespace

SdlWindow::SdlWindow(const std::string& title, bool hidden)
{
    Open(title, hidden);
}

void SdlWindow::Open(const std::string& title, bool hidden)
{
    ChooseRealDrivers();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        error = "no display available (" + WhyNoDisplay() + ")";
        return;
    }
    videoStarted = true;
    const std::vector<WindowPlacement::Area> displays = Displays();
    const WindowPlacement placement =
        WindowPlacement::SuitedTo(displays.empty() ? WindowPlacement::Area{} : displays.front())
            .KeptOn(displays);
    windowed = placement;
    if (!CreateWindow(title, placement))
        return;
    // GL drawn on the processor costs far more than SDL's own software renderer: a frame of
    // rasterising on a pool of driver threads, the LLVM compiler and the driver in memory (some
    // 60 MB) and a tenth of a second to start. Without a GPU the software renderer draws straight
    // into the window's own frame buffer instead; a real GPU keeps GL.
    const bool chosen = RendererChosen();
    bool software = !chosen && !DisplayMayHaveGpu(window);
    if (!software)
    {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer && !chosen && IsSoftwareGl(renderer))
        {
            // A window that once held a GL context keeps it: start again with a fresh one.
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
            SDL_DestroyWindow(window);
            window = nullptr;
            if (!CreateWindow(title, placement))
                return;
            software = true;
        }
    }
    if (!renderer)
    {
        // The frame buffer of the window itself, not one SDL would make through a GL renderer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer)
    {
        error = std::string("no renderer for the window (") + SDL_GetError() + ")";
        return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // Shown only once it can be drawn into, so the first thing seen is the first frame.
    if (!hidden)
        SDL_ShowWindow(window);
}

void SdlWindow::Show(const std::optional<WindowPlacement>& remembered)
{
    if (!window)
        return;
    if (remembered)
    {
        const WindowPlacement placement = remembered->KeptOn(Displays());
        SDL_SetWindowSize(window, placement.width, placement.height);
        SDL_SetWindowPosition(window, placement.x, placement.y);
        windowed = placement;
        if (placement.fullscreen)
            SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    SDL_ShowWindow(window);
}

bool SdlWindow::CreateWindow(const std::string& title, const WindowPlacement& placement)
{
    const int x = placement.positioned ? placement.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = placement.positioned ? placement.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    window = SDL_CreateWindow(title.c_str(), x, y, placement.width, placement.height, flags);
    if (!window)
    {
        error = SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window, WindowPlacement::MIN_WIDTH, WindowPlacement::MIN_HEIGHT);
    return true;
}

void SdlWindow::SetFullscreen(bool on)
{
    if (!window || on == IsFullscreen())
        return;
    if (on)
        NoteWindowed();
    SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlWindow::IsFullscreen() const
{
    return window &&
           (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void SdlWindow::NoteWindowed()
{
    if (!window || IsFullscreen() || (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0)
        return;
    SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
    SDL_GetWindowSize(window, &windowed.width, &windowed.height);
    windowed.positioned = true;
}

WindowPlacement SdlWindow::Placement() const
{
    WindowPlacement placement = windowed;
    placement.fullscreen = IsFullscreen();
    return placement;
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
    Picture small;
    if (picture->painter)
    {
        // Painted at the icon's size: sharp, and nothing painted larger only to be shrunk.
        const double scale =
            std::min(1.0, static_cast<double>(ICON_SIDE) / std::max(picture->width, picture->height));
        small = PictureScaler::AtSize(*picture, static_cast<int>(std::lround(picture->width * scale)),
                                      static_cast<int>(std::lround(picture->height * scale)));
    }
    else
        small = PictureSurface::Shrink(*picture, ICON_SIDE);
    if (SDL_Surface* surface = PictureSurface::Create(std::move(small)))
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
