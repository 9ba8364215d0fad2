/*
 * Carries out on the desktop what the app asks of its device: web addresses open in a child
 * process, while fullscreen, the screen saver and the clipboard go through the window or SDL.
 * Requests that change something are passed to the Platform base first and then acted on. A
 * refused or failed address and a failed clipboard write are logged.
 */
#include "engine/sdl/SdlPlatform.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>
#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace engine
{

bool SdlPlatform::IsOpenableAddress(const std::string& address)
{
    const bool web = address.starts_with("http://") || address.starts_with("https://");
    if (!web || address.size() > 2048)
        return false;
    const std::size_t schemeEnd = address.find("://") + 3;
    if (schemeEnd >= address.size())
        return false;
    // Read as unsigned so that UTF-8 bytes from 0x80 up pass; as negative signed chars they would
    // count as below 0x20.
    for (unsigned char c : address)
        if (c <= 0x20 || c == 0x7f)
            return false;
    return true;
}

bool SdlPlatform::OpenAddress(const std::string& address)
{
    Platform::OpenAddress(address);
    if (!IsOpenableAddress(address))
    {
        Log::Error("Refused to open \"" + address + "\": only http:// and https:// addresses are opened");
        return false;
    }
    Log::Info("Opening " + address);
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error number is the return value, not errno, hence strerror(failed) below.
    const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0)
    {
        Log::Error("Cannot open " + address + ": xdg-open did not start (" + std::strerror(failed) + ")");
        return false;
    }
    // Reaped out of the way, so a slow browser start never holds up a frame.
    std::thread(
        [child]
        {
            // A signal can interrupt the wait, so EINTR tries again; giving up there would leave
            // the ended child a zombie.
            int status = 0;
            while (waitpid(child, &status, 0) < 0 && errno == EINTR)
            {
            }
        })
        .detach();
    return true;
}

void SdlPlatform::SetFullscreen(bool on)
{
    Platform::SetFullscreen(on);
    if (window)
        window->SetFullscreen(on);
}

bool SdlPlatform::IsFullscreen() const
{
    return window ? window->IsFullscreen() : Platform::IsFullscreen();
}

void SdlPlatform::SetKeepScreenAwake(bool awake)
{
    Platform::SetKeepScreenAwake(awake);
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void SdlPlatform::RequestPaste(Input& input)
{
    char* text = SDL_GetClipboardText();
    // An empty clipboard makes no Pasted call.
    if (text && *text)
        input.Pasted(text);
    SDL_free(text);
}

void SdlPlatform::SetClipboardText(const std::string& text)
{
    Platform::SetClipboardText(text);
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Error(std::string("could not put the text on the clipboard: ") + SDL_GetError());
}

} // namespace engine
