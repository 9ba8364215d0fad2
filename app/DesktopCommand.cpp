#include "CommandLine.h"
#include "Commands.h"
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>
#include <iostream>

int RunDesktop(const Arguments& args)
{
    try
    {
        CommandLine line(args, {"--data-dir", "--levels-dir", "--exit-after-frames"});
        auto exitAfter = line.Int("--exit-after-frames", 1, 100000000);
        engine::SdlWindow window("Crate Switch", 540, 960);
        if (!window.IsOpen())
        {
            std::cerr << "crateswitch: cannot open a window: " << window.Error() << std::endl;
            return 1;
        }
        long frames = 0;
        for (bool running = true; running;)
        {
            SDL_Event event;
            while (SDL_PollEvent(&event))
                if (event.type == SDL_QUIT || (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_ESCAPE))
                    running = false;
            SDL_SetRenderDrawColor(window.Renderer(), 240, 236, 228, 255);
            SDL_RenderClear(window.Renderer());
            SDL_RenderPresent(window.Renderer());
            if (exitAfter && ++frames >= *exitAfter)
                running = false;
        }
        return 0;
    }
    catch (const CommandLine::UsageError& error)
    {
        std::cerr << "crateswitch: " << error.what() << std::endl;
        return 2;
    }
}
