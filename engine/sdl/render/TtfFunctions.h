#pragma once

#include <SDL_ttf.h>
#include <string>

namespace engine
{

// The SDL_ttf operations the game draws its texts with. The library (with FreeType and HarfBuzz
// beneath it) is loaded when the first text is drawn, not when the game starts, so that the
// headless commands, which draw none, never load it; the browser edition has it built in.
struct TtfFunctions
{
    decltype(&TTF_Init) init = nullptr;
    decltype(&TTF_Quit) quit = nullptr;
    decltype(&TTF_OpenFont) openFont = nullptr;
    decltype(&TTF_CloseFont) closeFont = nullptr;
    decltype(&TTF_SetFontHinting) setFontHinting = nullptr;
    decltype(&TTF_SetFontSize) setFontSize = nullptr;
    decltype(&TTF_SetFontWrappedAlign) setFontWrappedAlign = nullptr;
    decltype(&TTF_RenderUTF8_Blended_Wrapped) renderWrapped = nullptr;

    // The operations, loaded on the first call and kept for the run; null when SDL_ttf cannot be
    // loaded, with `error` saying why.
    static const TtfFunctions* Get(std::string& error);
};

} // namespace engine
