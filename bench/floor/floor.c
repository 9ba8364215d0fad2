// The floor: the least an SDL game can do to show a window of our size. It opens a 540 x 960 window
// with SDL's software renderer, clears it, presents once and waits for the window to close. With
// --once it leaves right after presenting, so its CPU to the first frame can be counted.
#include <SDL.h>
#include <string.h>

int main(int argc, char** argv)
{
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : NULL;
    if (!renderer)
        return 1;
    SDL_SetRenderDrawColor(renderer, 40, 44, 52, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Event event;
    while (!(argc > 1 && strcmp(argv[1], "--once") == 0) && SDL_WaitEvent(&event) && event.type != SDL_QUIT)
        ;
    SDL_Quit();
    return 0;
}
