// Board pieces that read without colour: the luminance contrast of ice against the floor and of
// an arrow against its own plate, measured on the painted pictures.
#include "art/ArtNames.h"
#include "art/ArtPainter.h"
#include "engine/render/PictureLibrary.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

double Linear(std::uint32_t channel)
{
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// Relative luminance of one packed pixel (red in the top byte, alpha in the lowest).
double Luminance(std::uint32_t pixel)
{
    return 0.2126 * Linear(pixel >> 24 & 0xFF) + 0.7152 * Linear(pixel >> 16 & 0xFF) +
           0.0722 * Linear(pixel >> 8 & 0xFF);
}

// The mean luminance of a square of the picture, `inset` pixels in from each side.
double MeanLuminance(const engine::Picture& picture, int inset)
{
    double sum = 0;
    int count = 0;
    for (int y = inset; y < picture.height - inset; ++y)
        for (int x = inset; x < picture.width - inset; ++x, ++count)
            sum += Luminance(picture.At(x, y));
    return sum / count;
}

double Contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

class ArtContrast : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        library = new engine::PictureLibrary;
        Art::ArtPainter::PaintAll(*library);
    }
    static void TearDownTestSuite()
    {
        delete library;
        library = nullptr;
    }
    static const engine::Picture& Get(const std::string& name) { return *library->Find(name); }
    static engine::PictureLibrary* library;
};

engine::PictureLibrary* ArtContrast::library = nullptr;

TEST_F(ArtContrast, IceStandsApartFromTheFloorInLuminance)
{
    const double floor = MeanLuminance(Get(Art::FLOOR), 8);
    for (const char* name : Art::ICE_SHEET)
        EXPECT_GE(Contrast(MeanLuminance(Get(name), 16), floor), 2.0) << name;
    EXPECT_GE(Contrast(MeanLuminance(Get(Art::ICE), 8), floor), 2.0) << Art::ICE;
}

TEST_F(ArtContrast, ArrowsStandOutStronglyOnTheirPlate)
{
    struct Glyph
    {
        const char* name;
        int shaftX, shaftY; // a point on the arrow's shaft
    };
    for (const Glyph glyph : {Glyph{Art::ARROW_UP, 64, 86}, Glyph{Art::ARROW_DOWN, 64, 40},
                              Glyph{Art::ARROW_LEFT, 86, 64}, Glyph{Art::ARROW_RIGHT, 40, 64}})
    {
        const engine::Picture& picture = Get(glyph.name);
        const double arrow = Luminance(picture.At(glyph.shaftX, glyph.shaftY));
        // The plate just inside its corner, clear of the arrow.
        const double plate = Luminance(picture.At(24, 24));
        EXPECT_GE(Contrast(arrow, plate), 4.5) << glyph.name;
        // Flat: the plate is one tone from top to bottom, unlike a crate's lit top and shaded lip.
        EXPECT_NEAR(Luminance(picture.At(24, 104)), plate, 0.02) << glyph.name;
    }
}

} // namespace
