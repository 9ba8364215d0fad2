/*
 * Draws a runtime's world into a surface in memory and stores it as a PNG. Save runs the two
 * halves in turn: Render makes the surface, WritePng encodes it under a temporary name and renames
 * it, and Save frees the surface whether or not the writing worked. Each step that fails puts its
 * cause in the shared error string and ends the chain.
 */
#include "engine/sdl/render/Screenshot.h"

#include "engine/sdl/DynamicLibrary.h"
#include "engine/sdl/render/SceneRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine
{

namespace
{
// Bounds the memory one request can take: at four bytes a pixel the largest picture is 16384 x
// 16384 x 4 bytes, 1 GiB.
constexpr int MAX_SIDE = 16384;

// SDL_image's PNG writer, loaded with the first picture written: SDL_image brings the readers of
// every picture format with it, and only a run that writes a picture needs any of it.
decltype(&IMG_SavePNG) PngWriter(std::string& error)
{
    // Static, so the library is opened on the first call only and the object outlives the function
    // pointer handed out.
    static DynamicLibrary library("libSDL2_image-2.0.so.0");
    decltype(&IMG_SavePNG) save = nullptr;
    if (!library.Find("IMG_SavePNG", save))
        error = "SDL_image cannot be loaded (" + library.Error() + ")";
    return save;
}
} // namespace

SDL_Surface* Screenshot::Render(Runtime& runtime, int width, int height, std::string& error)
{
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE)
    {
        error = "a screenshot is 1 to " + std::to_string(MAX_SIDE) + " pixels each way, not " +
                std::to_string(width) + " x " + std::to_string(height);
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (!surface)
    {
        error = std::string("no memory for the screenshot: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer)
    {
        error = std::string("the software renderer cannot start: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    {
        // The inner block ends the scene's life before the renderer it draws with is destroyed.
        SceneRenderer scene(renderer);
        scene.Draw(runtime);
        // SDL may queue drawing commands; presenting carries them out, so the surface holds the
        // finished picture.
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    return surface;
}

bool Screenshot::Save(Runtime& runtime, const std::filesystem::path& png, std::string& error, int width,
                      int height)
{
    SDL_Surface* surface = Render(runtime, width, height, error);
    if (!surface)
        return false;
    const bool written = WritePng(surface, png, error);
    SDL_FreeSurface(surface);
    return written;
}

bool Screenshot::WritePng(SDL_Surface* surface, const std::filesystem::path& png, std::string& error)
{
    // Written beside its final name and renamed, so a reader never sees half a picture.
    std::filesystem::path partial = png;
    // Appended to the whole name, so shot.png becomes shot.png.partial in the same folder and the
    // rename stays within one file system.
    partial += ".partial";
    std::string loadError;
    const auto savePng = PngWriter(loadError);
    if (!savePng)
    {
        error = "cannot write " + png.string() + ": " + loadError;
        return false;
    }
    if (savePng(surface, partial.c_str()) != 0)
    {
        error = "cannot write " + png.string() + ": " + IMG_GetError();
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        return false;
    }
    std::error_code renameError;
    std::filesystem::rename(partial, png, renameError);
    if (renameError)
    {
        error = "cannot write " + png.string() + ": " + renameError.message();
        // The rename's message is already copied into the error text, so its code can be reused
        // here.
        std::filesystem::remove(partial, renameError);
        return false;
    }
    return true;
}

} // namespace engine
