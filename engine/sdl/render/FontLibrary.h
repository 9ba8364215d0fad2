#pragma once

#include "engine/sdl/render/TextCache.h"

#include <filesystem>
#include <string>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine
{

// DejaVu Sans, regular and bold, rendered with SDL_ttf. The fonts are opened on the first text, so
// a frame without text never waits for them; a font that cannot be found is reported once and its
// texts are left out.
class FontLibrary
{
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The key's text in white with its coverage as alpha, wrapped and lined up as the key says, as a
    // new surface the caller frees; null when it cannot be rendered (no font, empty text).
    SDL_Surface* Render(const TextKey& key);
    // Where the font files are looked for, in order: the game's assets, then the system's fonts.
    static std::vector<std::filesystem::path> Candidates(bool bold);

private:
    TTF_Font* Font(bool bold);

    bool ttfReady = false;
    TTF_Font* fonts[2] = {nullptr, nullptr};
    bool tried[2] = {false, false};
};

} // namespace engine
