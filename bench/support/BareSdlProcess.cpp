// The bare SDL process the start-up bench sets the game beside: nothing but SDL, doing the least a
// program must to show something. Alone it starts SDL's events and timers and ends; with
// --window it opens a window of the game's size with the game's renderer, clears it, shows that
// one frame and ends.
#include <SDL.h>

#include <cstring>

int main(int argc, char** argv)
{
    const bool window = argc > 1 && std::strcmp(argv[1], "--window") == 0;
    if (!window) {
        if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return 1;
        SDL_Quit();
        return 0;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* shown = SDL_CreateWindow("bare SDL", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 896, 512,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!shown) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(shown, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(shown, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(shown);
    SDL_Quit();
    return 0;
}
