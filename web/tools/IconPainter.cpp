// Paints the page's home-screen icons from the game's own icon, the same picture the desktop
// shows, at build time under Node.js:
//   node crateswitch_icons.js FOLDER    writes FOLDER/icon-192.png, icon-512.png and
//                                       icon-maskable-512.png (for launchers that cut icons to shape)
#include "art/ArtPainter.h"
#include "engine/render/Picture.h"

#include <cstdio>
#include <string>

// In IconLibrary.js: Node's zlib makes the PNG.
extern "C" int crateswitch_write_png(int width, int height, const unsigned char* rgba, const char* file);

namespace
{

// The pixels go across as straight RGBA rows.
bool WritePng(const engine::Picture& picture, const std::string& file)
{
    std::vector<unsigned char> rgba;
    rgba.reserve(picture.pixels.size() * 4);
    for (std::uint32_t pixel : picture.pixels)
    {
        rgba.push_back(static_cast<unsigned char>(pixel >> 24));
        rgba.push_back(static_cast<unsigned char>(pixel >> 16));
        rgba.push_back(static_cast<unsigned char>(pixel >> 8));
        rgba.push_back(static_cast<unsigned char>(pixel));
    }
    return crateswitch_write_png(picture.width, picture.height, rgba.data(), file.c_str()) != 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: crateswitch_icons FOLDER\n");
        return 2;
    }
    struct Icon
    {
        const char* name;
        engine::Picture picture;
    };
    const Icon icons[] = {{"icon-192.png", Art::ArtPainter::AppIcon(192)},
                          {"icon-512.png", Art::ArtPainter::AppIcon(512)},
                          {"icon-maskable-512.png", Art::ArtPainter::MaskableIcon(512)}};
    for (const Icon& icon : icons)
    {
        const std::string file = std::string(argv[1]) + "/" + icon.name;
        if (!WritePng(icon.picture, file))
        {
            std::fprintf(stderr, "crateswitch_icons: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
