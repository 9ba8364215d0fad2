#pragma once

#include "engine/sdl/render/TextCache.h"

#include <filesystem>
#include <string>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine
{

struct TtfFunctions;

// DejaVu Sans, regular and bold, rendered with SDL_ttf. SDL_ttf is loaded and started on the first
// text, and each face opened on the first text in it, so a frame without text never waits for
// them; a font that cannot be found is reported once and its texts are left out.
class FontLibrary
{
public:
    FontLibrary() = default;
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The key's text in white with its coverage as alpha, wrapped and lined up as the key says, as a
    // new surface the caller frees; null when it cannot be rendered (no font, empty text).
    SDL_Surface* Render(const TextKey& key);
    // Where the font files are looked for, in order: the game's assets, then the system's fonts.
    static std::vector<std::filesystem::path> Candidates(bool bold);

private:
    // SDL_ttf started, or null when it cannot be (reported once).
    const TtfFunctions* Ttf();
    TTF_Font* Font(bool bold);

    const TtfFunctions* ttf = nullptr;
    bool ttfTried = false;
    TTF_Font* fonts[2] = {nullptr, nullptr};
    bool tried[2] = {false, false};
};

} // namespace engine
