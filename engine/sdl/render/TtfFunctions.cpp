/*
 * Fills a table of SDL_ttf function pointers once and hands out its address. The browser build
 * takes the addresses directly, other builds look them up by name in the shared library, and Get
 * turns a failed load into null with a message.
 */
#include "engine/sdl/render/TtfFunctions.h"

#include "engine/sdl/DynamicLibrary.h"

namespace engine
{

namespace
{

#ifdef __EMSCRIPTEN__
TtfFunctions Load(std::string&)
{
    // Matched to the struct's fields by position, so both orders must change together.
    return {&TTF_Init,
            &TTF_Quit,
            &TTF_OpenFont,
            &TTF_CloseFont,
            &TTF_SetFontHinting,
            &TTF_SetFontSize,
            &TTF_SetFontWrappedAlign,
            &TTF_RenderUTF8_Blended_Wrapped};
}
#else
TtfFunctions Load(std::string& error)
{
    static DynamicLibrary library("libSDL2_ttf-2.0.so.0");
    TtfFunctions ttf;
    // One missing function rejects the whole table, so callers never get a partly filled one.
    const bool found = library.Find("TTF_Init", ttf.init) && library.Find("TTF_Quit", ttf.quit) &&
                       library.Find("TTF_OpenFont", ttf.openFont) &&
                       library.Find("TTF_CloseFont", ttf.closeFont) &&
                       library.Find("TTF_SetFontHinting", ttf.setFontHinting) &&
                       library.Find("TTF_SetFontSize", ttf.setFontSize) &&
                       library.Find("TTF_SetFontWrappedAlign", ttf.setFontWrappedAlign) &&
                       library.Find("TTF_RenderUTF8_Blended_Wrapped", ttf.renderWrapped);
    if (!found)
    {
        error = "SDL_ttf cannot be loaded (" + library.Error() + ")";
        return {};
    }
    return ttf;
}
#endif

} // namespace

const TtfFunctions* TtfFunctions::Get(std::string& error)
{
    static std::string loadError;
    // Runs once, so a failed load is not tried again; the message is kept for later callers and
    // must be declared before this line.
    static const TtfFunctions functions = Load(loadError);
    // Load gives every pointer or none, so checking one is enough.
    if (!functions.init)
    {
        error = loadError;
        return nullptr;
    }
    return &functions;
}

} // namespace engine
