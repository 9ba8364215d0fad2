#include "art/ContactSheet.h"

#include "art/ArtNames.h"
#include "engine/render/PictureLibrary.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace
{

constexpr std::uint32_t RED = 0xD03030FFu;
constexpr std::uint32_t GREEN = 0x30B040FFu;
// The first picture of a grid sheet stands this far in from its top-left corner.
constexpr int GAP = 12;

engine::Picture Solid(const std::string& name, int size, std::uint32_t rgba)
{
    return {name, size, size, std::vector<std::uint32_t>(static_cast<std::size_t>(size) * size, rgba), {}};
}

const engine::Picture& Sheet(const std::vector<engine::Picture>& sheets, const std::string& name)
{
    const auto found =
        std::find_if(sheets.begin(), sheets.end(), [&](const engine::Picture& p) { return p.name == name; });
    static const engine::Picture none;
    return found == sheets.end() ? none : *found;
}

bool Holds(const engine::Picture& sheet, std::uint32_t rgba)
{
    return std::find(sheet.pixels.begin(), sheet.pixels.end(), rgba) != sheet.pixels.end();
}

} // namespace

// Each picture lands on the sheet of its kind, and only there; pictures a sheet asks for that the
// library lacks are left out rather than failing the sheets.
TEST(ContactSheet, EachPictureStandsOnTheSheetOfItsKind)
{
    engine::PictureLibrary library;
    library.Add(Solid(Art::FLOOR, 128, RED));
    library.Add(Solid("icon_test", 64, GREEN));
    const std::vector<engine::Picture> sheets = Art::ContactSheet::All(library);
    for (const char* name :
         {"art_cells", "art_ui", "art_icons", "art_logo", "art_large", "art_screens", "art_board"})
        EXPECT_GT(Sheet(sheets, name).width, 0) << name;

    const engine::Picture& cells = Sheet(sheets, "art_cells");
    ASSERT_GT(cells.height, GAP);
    EXPECT_EQ(cells.At(GAP, GAP), RED);
    EXPECT_FALSE(Holds(cells, GREEN));
    const engine::Picture& icons = Sheet(sheets, "art_icons");
    ASSERT_GT(icons.height, GAP);
    EXPECT_EQ(icons.At(GAP, GAP), GREEN);
    EXPECT_FALSE(Holds(icons, RED));
    EXPECT_TRUE(Holds(Sheet(sheets, "art_board"), RED)) << "the board's floor";
}
