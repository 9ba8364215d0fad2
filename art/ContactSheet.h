#pragma once

#include "engine/render/Picture.h"

#include <vector>

namespace engine
{
class PictureLibrary;
}

namespace Art
{

class Painter;

// Sheets of the game's pictures for a look by eye (crateswitch export-art DIR --contact-sheets):
// the board's cells, the other small pictures, the icons, the logo and the large pictures shrunk
// by half, each on a checkerboard that shows their transparency; two screens put together as the
// layouts might (the main menu and a finished level); and a small board of every kind of tile.
class ContactSheet
{
public:
    // Every sheet, painted from the pictures of `library`; each is named for its file
    // ("art_cells", "art_ui", "art_icons", "art_logo", "art_large", "art_screens", "art_board").
    // A picture missing from the library is left out.
    static std::vector<engine::Picture> All(const engine::PictureLibrary& library);

private:
    template <class Wanted>
    static engine::Picture Grid(const engine::PictureLibrary& library, const char* name, Wanted wanted,
                                int width, int shrink);
    static engine::Picture Screens(const engine::PictureLibrary& library);
    static engine::Picture Board(const engine::PictureLibrary& library);
    // Copies a picture onto a sheet, shrunk by a whole factor, over what is already there.
    static void Place(Painter& sheet, const engine::Picture& picture, int left, int top, int shrink);
    // Copies a picture multiplied by a tint, as the engine's image widgets draw it.
    static void PlaceTinted(Painter& sheet, const engine::Picture& picture, int left, int top,
                            engine::Color tint);
    static engine::Picture Checkerboard(const char* name, int width, int height);
};

} // namespace Art
