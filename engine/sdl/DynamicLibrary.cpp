/*
 * Opens the library once in the constructor and resolves names on demand, copying SDL's message
 * when either fails, before later SDL calls replace it.
 */
#include "engine/sdl/DynamicLibrary.h"

#include <SDL.h>

namespace engine
{

DynamicLibrary::DynamicLibrary(const char* file) : handle(SDL_LoadObject(file))
{
    if (!handle)
        error = SDL_GetError();
}

void* DynamicLibrary::Address(const char* name)
{
    if (!handle)
        return nullptr;
    void* address = SDL_LoadFunction(handle, name);
    if (!address)
        error = SDL_GetError();
    return address;
}

} // namespace engine
