// The floor the game's start-up is measured against: the least an SDL program must do to show a
// line of Japanese in a window with sound ready. It opens a window drawn by SDL's software
// renderer with no OpenGL context behind it, opens the audio device, loads the game's font,
// draws one line, presents once and ends without waiting for the devices. Before it ends it
// prints its peak memory (VmHWM, kB), which a parent cannot read once it has gone.
//
//     seishun_floor FONT_FILE
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long peakKilobytes() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) return -1;
    char line[256];
    long peak = -1;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) peak = std::atol(line + 6);
    }
    std::fclose(status);
    return peak;
}

int fail(const char* what) {
    std::fprintf(stderr, "seishun_floor: %s: %s\n", what, SDL_GetError());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: seishun_floor FONT_FILE\n");
        return 2;
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) return fail("SDL_Init");
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    if (window == nullptr) return fail("SDL_CreateWindow");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) return fail("SDL_CreateRenderer");
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) return fail("Mix_OpenAudio");
    if (TTF_Init() != 0) return fail("TTF_Init");
    TTF_Font* font = TTF_OpenFont(argv[1], 32);
    if (font == nullptr) return fail("TTF_OpenFont");
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "青春スクールライフ", SDL_Color{255, 255, 255, 255});
    if (line == nullptr) return fail("TTF_RenderUTF8_Blended");
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, line);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect where{40, 40, line->w, line->h};
    SDL_RenderCopy(renderer, texture, nullptr, &where);
    SDL_RenderPresent(renderer);
    std::printf("%ld\n", peakKilobytes());
    std::fflush(stdout);
    std::_Exit(0);
}
