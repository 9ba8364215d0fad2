#include "engine/sdl/SdlWindow.h"

#include <SDL.h>
#include <cstring>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0)
    {
        std::cout << "crateswitch " << CRATESWITCH_VERSION << "\n";
        return 0;
    }
    engine::SdlWindow window("Crate Switch", 540, 960);
    if (!window.IsOpen())
    {
        std::cerr << "crateswitch: cannot open a window: " << window.Error() << "\n";
        return 1;
    }
    for (bool running = true; running;)
    {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT || (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_ESCAPE))
                running = false;
        SDL_SetRenderDrawColor(window.Renderer(), 240, 236, 228, 255);
        SDL_RenderClear(window.Renderer());
        SDL_RenderPresent(window.Renderer());
    }
    return 0;
}
