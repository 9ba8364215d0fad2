#include "engine/sdl/render/FontLibrary.h"

#include "engine/core/Log.h"
#include "engine/resources/TextResources.h"
#include "engine/sdl/render/TtfFunctions.h"
#include "engine/ui/Text.h"

#include <SDL.h>

namespace engine
{

namespace
{
// Large enough for any canvas text at any window size; a bigger request is drawn at this size.
constexpr int MAX_PIXEL_SIZE = 512;
} // namespace

FontLibrary::~FontLibrary()
{
    if (!ttf)
        return;
    // Bold falls back on the regular face when it has none of its own.
    if (fonts[1] && fonts[1] != fonts[0])
        ttf->closeFont(fonts[1]);
    if (fonts[0])
        ttf->closeFont(fonts[0]);
    ttf->quit();
}

const TtfFunctions* FontLibrary::Ttf()
{
    if (ttfTried)
        return ttf;
    ttfTried = true;
    std::string error;
    const TtfFunctions* loaded = TtfFunctions::Get(error);
    if (loaded && loaded->init() != 0)
        error = TTF_GetError();
    else if (loaded)
        ttf = loaded;
    if (!ttf)
        Log::Error("Texts cannot be drawn: " + error);
    return ttf;
}

std::vector<std::filesystem::path> FontLibrary::Candidates(bool bold)
{
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::vector<std::filesystem::path> paths;
    // A font shipped with the game's data wins over the system's copy.
    paths.push_back(TextResources::DefaultRoot() / "Fonts" / file);
    paths.push_back(std::filesystem::path("/usr/share/fonts/truetype/dejavu") / file);
    paths.push_back(std::filesystem::path("/usr/share/fonts/dejavu") / file);
    paths.push_back(std::filesystem::path("/usr/share/fonts/TTF") / file);
    return paths;
}

TTF_Font* FontLibrary::Font(bool bold)
{
    const int slot = bold ? 1 : 0;
    if (tried[slot] || !Ttf())
        return fonts[slot];
    tried[slot] = true;
    for (const auto& path : Candidates(bold))
    {
        std::error_code error;
        if (!std::filesystem::exists(path, error))
            continue;
        if (TTF_Font* font = ttf->openFont(path.c_str(), 48))
        {
            // Light hinting keeps the glyphs' shapes at every scale the window gives them.
            ttf->setFontHinting(font, TTF_HINTING_LIGHT);
            fonts[slot] = font;
            return font;
        }
        Log::Error("Font " + path.string() + " cannot be read: " + TTF_GetError());
    }
    if (bold)
        return fonts[1] = Font(false);
    Log::Error("No DejaVu Sans font found (install fonts-dejavu-core); texts are left out");
    return nullptr;
}

SDL_Surface* FontLibrary::Render(const TextKey& key)
{
    // Blank text has nothing to show, and SDL_ttf reports it as an error.
    if (key.text.find_first_not_of(" \t\r\n") == std::string::npos || key.pixelSize <= 0)
        return nullptr;
    TTF_Font* font = Font(key.bold);
    if (!font)
        return nullptr;
    ttf->setFontSize(font, std::min(key.pixelSize, MAX_PIXEL_SIZE));
    switch (static_cast<TextAlign>(key.align))
    {
    case TextAlign::Left:
        ttf->setFontWrappedAlign(font, TTF_WRAPPED_ALIGN_LEFT);
        break;
    case TextAlign::Right:
        ttf->setFontWrappedAlign(font, TTF_WRAPPED_ALIGN_RIGHT);
        break;
    default:
        ttf->setFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
        break;
    }
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface =
        ttf->renderWrapped(font, key.text.c_str(), white, static_cast<Uint32>(std::max(key.wrapWidth, 0)));
    if (!surface)
        Log::Error("Text \"" + key.text + "\" cannot be drawn: " + TTF_GetError());
    return surface;
}

} // namespace engine
