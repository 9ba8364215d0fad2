#pragma once

#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine
{

// The desktop window: portrait, resizable, with an accelerated renderer when one is available.
class SdlWindow
{
public:
    SdlWindow(const std::string& title, int width, int height);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool IsOpen() const { return window != nullptr; }
    const std::string& Error() const { return error; }
    SDL_Window* Handle() const { return window; }
    SDL_Renderer* Renderer() const { return renderer; }

private:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::string error;
};

} // namespace engine
