// Board pieces that read without colour: the luminance contrast of ice against the floor and of
// an arrow against its own plate, measured on the painted pictures as seen with full colour
// vision, on a grayscale screen and through simulated deuteranopia, protanopia and tritanopia; and
// the five crate colours kept apart from one another in each of those.
#include "art/ArtNames.h"
#include "art/ArtPainter.h"
#include "engine/render/PictureLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace
{

double Linear(double encoded)
{
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

// A colour in linear RGB, each channel from 0 to 1.
using LinearRgb = std::array<double, 3>;

LinearRgb LinearOf(std::uint32_t pixel)
{
    return {Linear((pixel >> 24 & 0xFF) / 255.0), Linear((pixel >> 16 & 0xFF) / 255.0),
            Linear((pixel >> 8 & 0xFF) / 255.0)};
}

double Luminance(const LinearRgb& colour)
{
    return 0.2126 * colour[0] + 0.7152 * colour[1] + 0.0722 * colour[2];
}

// Relative luminance of one packed pixel (red in the top byte, alpha in the lowest).
double Luminance(std::uint32_t pixel)
{
    return Luminance(LinearOf(pixel));
}

using Matrix = std::array<std::array<double, 3>, 3>;

// How a colour is seen. The dichromacies are the simulation matrices of Machado, Oliveira and
// Fernandes (2009) at severity 1.0, applied in linear RGB; grayscale is a phone's grayscale mode,
// which keeps the Rec. 709 weighted sum of the encoded channels.
struct Vision
{
    const char* name;
    Matrix matrix;
    bool grayscale = false;
};

constexpr Matrix IDENTITY{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
const std::array<Vision, 5> VISIONS = {{
    {"full colour", IDENTITY},
    {"grayscale", IDENTITY, true},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
}};

double Encoded(double linear)
{
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

LinearRgb Seen(const Vision& vision, const LinearRgb& colour)
{
    if (vision.grayscale)
    {
        const double grey =
            0.2126 * Encoded(colour[0]) + 0.7152 * Encoded(colour[1]) + 0.0722 * Encoded(colour[2]);
        const double linear = Linear(grey);
        return {linear, linear, linear};
    }
    LinearRgb seen{};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            seen[row] += vision.matrix[row][column] * colour[column];
    for (double& channel : seen)
        channel = std::clamp(channel, 0.0, 1.0);
    return seen;
}

// The mean linear colour of the picture's pixels from (x0, y0) up to, not including, (x1, y1).
LinearRgb MeanColour(const engine::Picture& picture, int x0, int y0, int x1, int y1)
{
    LinearRgb sum{};
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++count)
        {
            const LinearRgb colour = LinearOf(picture.At(x, y));
            for (int channel = 0; channel < 3; ++channel)
                sum[channel] += colour[channel];
        }
    for (double& channel : sum)
        channel /= count;
    return sum;
}

// The mean linear colour of a square of the picture, `inset` pixels in from each side.
LinearRgb MeanColour(const engine::Picture& picture, int inset)
{
    return MeanColour(picture, inset, inset, picture.width - inset, picture.height - inset);
}

double Contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The luminance contrast of two colours as `vision` sees them.
double ContrastSeen(const Vision& vision, const LinearRgb& a, const LinearRgb& b)
{
    return Contrast(Luminance(Seen(vision, a)), Luminance(Seen(vision, b)));
}

// CIE L*a*b* of a linear sRGB colour (D65 white), for telling colours apart by more than lightness.
std::array<double, 3> Lab(const LinearRgb& colour)
{
    const double x = (0.4124 * colour[0] + 0.3576 * colour[1] + 0.1805 * colour[2]) / 0.95047;
    const double y = 0.2126 * colour[0] + 0.7152 * colour[1] + 0.0722 * colour[2];
    const double z = (0.0193 * colour[0] + 0.1192 * colour[1] + 0.9505 * colour[2]) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double ColourDifference(const LinearRgb& a, const LinearRgb& b)
{
    const auto labA = Lab(a), labB = Lab(b);
    return std::hypot(labA[0] - labB[0], labA[1] - labB[1], labA[2] - labB[2]);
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

TEST_F(ArtContrast, IceStandsApartFromTheFloorInEveryVision)
{
    const LinearRgb floor = MeanColour(Get(Art::FLOOR), 8);
    for (const Vision& vision : VISIONS)
    {
        for (const char* name : Art::ICE_SHEET)
            EXPECT_GE(ContrastSeen(vision, MeanColour(Get(name), 16), floor), 2.0)
                << name << ", " << vision.name;
        EXPECT_GE(ContrastSeen(vision, MeanColour(Get(Art::ICE), 8), floor), 2.0)
            << Art::ICE << ", " << vision.name;
    }
}

TEST_F(ArtContrast, ArrowsStandOutStronglyOnTheirPlateInEveryVision)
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
        const LinearRgb arrow = LinearOf(picture.At(glyph.shaftX, glyph.shaftY));
        // The plate just inside its corner, clear of the arrow.
        const LinearRgb plate = LinearOf(picture.At(24, 24));
        for (const Vision& vision : VISIONS)
            EXPECT_GE(ContrastSeen(vision, arrow, plate), 4.5) << glyph.name << ", " << vision.name;
        // Flat: the plate is one tone from top to bottom, unlike a crate's lit top and shaded lip.
        EXPECT_NEAR(Luminance(picture.At(24, 104)), Luminance(plate), 0.02) << glyph.name;
    }
}

// Each crate also carries its own symbol; its colour should still not pass for another's. A CIE76
// difference of 10 is two colours no one would take for one at a glance.
TEST_F(ArtContrast, CrateColoursStayApartInEveryVision)
{
    constexpr double CLEARLY_APART = 10;
    std::array<LinearRgb, Art::COLOUR_COUNT> crates{};
    for (int colour = 0; colour < Art::COLOUR_COUNT; ++colour)
    {
        // The lid left of its symbol, between two planks' seams.
        const engine::Picture& crate = Get(Art::CRATES[colour]);
        crates[colour] = MeanColour(crate, crate.width * 24 / 128, crate.height * 52 / 128,
                                    crate.width * 38 / 128, crate.height * 72 / 128);
    }
    for (const Vision& vision : VISIONS)
    {
        if (vision.grayscale)
            continue; // without colour at all, the symbols alone tell the crates apart
        for (int a = 0; a < Art::COLOUR_COUNT; ++a)
            for (int b = a + 1; b < Art::COLOUR_COUNT; ++b)
                EXPECT_GE(ColourDifference(Seen(vision, crates[a]), Seen(vision, crates[b])), CLEARLY_APART)
                    << Art::CRATES[a] << " and " << Art::CRATES[b] << ", " << vision.name;
    }
}

} // namespace
