// Paints the page's home-screen icons from the game's own logo, at build time under Node.js:
//   node crateswitch_icons.js FOLDER    writes FOLDER/icon-160.png and FOLDER/icon-640.png
// (the logo shrunk by whole factors, so it stays as sharp as the art code drew it)
#include "art/ArtNames.h"
#include "art/ArtPainter.h"
#include "engine/render/PictureLibrary.h"
#include "engine/sdl/render/PictureSurface.h"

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
    engine::PictureLibrary pictures;
    Art::ArtPainter::PaintAll(pictures);
    engine::PictureRef logo = pictures.Find(Art::LOGO);
    if (!logo)
    {
        std::fprintf(stderr, "crateswitch_icons: the art has no logo\n");
        return 1;
    }
    for (int side : {160, 640})
    {
        const engine::Picture icon = engine::PictureSurface::Shrink(*logo, side);
        const std::string file = std::string(argv[1]) + "/icon-" + std::to_string(icon.width) + ".png";
        if (icon.width != side || icon.height != side || !WritePng(icon, file))
        {
            std::fprintf(stderr, "crateswitch_icons: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
