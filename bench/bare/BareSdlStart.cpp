// The anchor of the start-up benchmark: what any SDL game must do before its first picture.
// Opens a window of the game's design size, opens the game's font, draws one line of text,
// presents once and ends.
//   bare_sdl_start FONT_FILE
// Built as bare_sdl_mixer_start (CF_BARE_OPENS_AUDIO), it also opens the sound device through
// SDL_mixer as the game does (engine/audio/AudioDevice.cpp: the same format and channels), so a
// figure can be set beside a program that pays for the sound library too.

#include <SDL.h>
#include <SDL_ttf.h>
#ifdef CF_BARE_OPENS_AUDIO
#include <SDL_mixer.h>
#endif

#include <cstdio>

namespace {

bool OpenSound() {
#ifdef CF_BARE_OPENS_AUDIO
    Mix_Init(MIX_INIT_OGG);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        return false;
    }
    Mix_AllocateChannels(32);
#endif
    return true;
}

void CloseSound() {
#ifdef CF_BARE_OPENS_AUDIO
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bare_sdl_start FONT_FILE\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0 || !OpenSound()) {
        std::fprintf(stderr, "bare_sdl_start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    TTF_Font* font = TTF_OpenFont(argv[1], 24);
    if (!renderer || !font) {
        std::fprintf(stderr, "bare_sdl_start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "ChargeForge 充能", {255, 255, 255, 255});
    SDL_Texture* texture = text ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
    SDL_SetRenderDrawColor(renderer, 24, 28, 38, 255);
    SDL_RenderClear(renderer);
    if (texture) {
        const SDL_Rect place{10, 10, text->w, text->h};
        SDL_RenderCopy(renderer, texture, nullptr, &place);
    }
    SDL_RenderPresent(renderer);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(text);
    TTF_CloseFont(font);
    TTF_Quit();
    CloseSound();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
