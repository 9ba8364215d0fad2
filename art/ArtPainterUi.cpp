/*
 * Draws the buttons, stars, focus rings, panel, control pictures, logo and menu background.
 * ButtonJobs and ScreenJobs only store named callbacks in the job list; painting happens when a
 * callback is run with a painter. A button's state travels from its callback through WideButton,
 * RoundButton or LevelButton into DrawRaised, which takes colours and shadow strength from LookOf
 * and stacks shadow, lip, face and shine from the back forwards. The pad buttons have no state and
 * paint their own layers, sharing DrawTriangle with the control pad picture. The logo and
 * background build on the board's symbols, and the logo on its crate and switch too.
 */
#include "art/ArtNames.h"
#include "art/ArtPainter.h"
#include "art/Palette.h"

#include <cmath>
#include <numbers>

namespace Art
{

namespace
{

constexpr float PI = std::numbers::pi_v<float>;

struct Look
{
    engine::Color top, bottom, lip;
    float shadow;
};

// Disabled wins when both flags are set. Its shadow of 0 makes DrawRaised leave the shadow out,
// while a pressed button keeps a weaker one than a raised button.
Look LookOf(bool pressed, bool disabled)
{
    if (disabled)
    {
        return {Palette::DISABLED_FACE, Palette::DISABLED_FACE, Palette::DISABLED_LIP, 0};
    }
    if (pressed)
    {
        return {Palette::BUTTON_PRESSED_TOP, Palette::BUTTON_PRESSED_BOTTOM, Palette::BUTTON_LIP, 0.15f};
    }
    return {Palette::BUTTON_FACE_TOP, Palette::BUTTON_FACE_BOTTOM, Palette::BUTTON_LIP, 0.25f};
}

// A raised face on a lip; pressing sinks the face onto the lip.
void DrawRaised(Painter& painter, Rect face, float radius, float lipDepth, bool pressed, bool disabled)
{
    Look look = LookOf(pressed, disabled);
    // A pressed face moves three quarters of the way down: with a lip of 12 it sinks 9 and leaves
    // 3 units of lip in view. Lip and shadow stay put, so only the face seems to move.
    float sink = pressed ? lipDepth * 0.75f : 0;
    if (look.shadow > 0)
    {
        painter.SoftRoundedRect(face.Offset(0, lipDepth + 4), radius, 7,
                                Palette::WithAlpha(Palette::SHADOW, look.shadow));
    }
    painter.FillRoundedRect(face.Offset(0, lipDepth), radius, Brush::Solid(look.lip));
    Rect top = face.Offset(0, sink);
    // The gradient runs between the edges of the moved face, so it sinks along with the face when
    // pressed.
    painter.FillRoundedRect(top, radius, Brush::Vertical(look.top, look.bottom, top.y0, top.y1));
    if (!disabled)
    {
        // Starts half a radius in from each side to stay clear of the rounded corners. On a face
        // 200 tall it runs from 6 to 84 below the top, and half its height of 78 as the radius
        // gives it fully round ends.
        Rect shine{top.x0 + radius * 0.5f, top.y0 + 6, top.x1 - radius * 0.5f, top.y0 + top.Height() * 0.42f};
        painter.FillRoundedRect(shine, shine.Height() * 0.5f,
                                Brush::Solid(Palette::WithAlpha(Palette::WHITE, 0.12f)));
    }
}

void DrawTriangle(Painter& painter, Point center, float radius, float angle, const Brush& brush)
{
    // Moving the sides of an equilateral triangle out by some distance moves its corners out by
    // twice that, hence the two corners taken off the radius. For radius 46 the rounding is 6.44
    // and the bare triangle has radius 33.12; with the rounding added, its sides lie where those
    // of a sharp triangle of radius 46 would.
    float corner = radius * 0.14f;
    auto points = Painter::RegularPolygon(center, radius - 2 * corner, 3, angle);
    painter.FillPolygon(points, brush, corner);
}

// The way the pad's triangle points, in the painter's angles (y downwards).
float AngleOf(engine::Direction facing)
{
    switch (facing)
    {
    case engine::Direction::Up:
        return -PI / 2;
    case engine::Direction::Down:
        return PI / 2;
    case engine::Direction::Left:
        return PI;
    case engine::Direction::Right:
        // Right leaves the switch for the final return, which also gives a result for a value
        // outside the four directions.
        break;
    }
    return 0;
}

} // namespace

void ArtPainter::ButtonJobs(Jobs& jobs)
{
    // These helpers are used only during this call, so they may hold `jobs` by reference. The
    // callbacks they store run later and therefore copy the state, direction or flag. The name is
    // stored as a bare pointer, so its text must outlive the job list.
    auto wide = [&](const char* name, ButtonState state) {
        jobs.push_back({name, BUTTON_WIDTH, BUTTON_HEIGHT, [state](Painter& p) { WideButton(p, state); }});
    };
    auto round = [&](const char* name, ButtonState state)
    { AddSquareJob(jobs, name, ROUND_BUTTON_SIZE, [state](Painter& p) { RoundButton(p, state); }); };
    auto level = [&](const char* name, ButtonState state)
    { AddSquareJob(jobs, name, LEVEL_BUTTON_SIZE, [state](Painter& p) { LevelButton(p, state); }); };
    auto pad = [&](const char* name, engine::Direction facing)
    { AddSquareJob(jobs, name, PAD_BUTTON_SIZE, [facing](Painter& p) { PadButton(p, facing); }); };
    auto star = [&](const char* name, bool filled)
    { AddSquareJob(jobs, name, STAR_SIZE, [filled](Painter& p) { StarPicture(p, filled); }); };
    wide(BUTTON, ButtonState::Normal);
    wide(BUTTON_PRESSED, ButtonState::Pressed);
    wide(BUTTON_DISABLED, ButtonState::Disabled);
    round(ROUND_BUTTON, ButtonState::Normal);
    round(ROUND_BUTTON_PRESSED, ButtonState::Pressed);
    round(ROUND_BUTTON_DISABLED, ButtonState::Disabled);
    level(LEVEL_BUTTON, ButtonState::Normal);
    level(LEVEL_BUTTON_PRESSED, ButtonState::Pressed);
    level(LEVEL_BUTTON_DISABLED, ButtonState::Disabled);
    pad(PAD_UP, engine::Direction::Up);
    pad(PAD_DOWN, engine::Direction::Down);
    pad(PAD_LEFT, engine::Direction::Left);
    pad(PAD_RIGHT, engine::Direction::Right);
    star(STAR_FILLED, true);
    star(STAR_EMPTY, false);
}

void ArtPainter::FocusRing(Painter& painter, float width, float height, float radius)
{
    // The stroke is centred on its path: the ink reaches 5 units to either side and the white edge
    // 3 more. The inset of 10 therefore leaves 2 units to the picture's border, and a wider band
    // or edge needs a larger inset.
    constexpr float INSET = 10;
    constexpr float INK_BAND = 10;
    constexpr float WHITE_EDGE = 3;
    const Rect outer{INSET, INSET, width - INSET, height - INSET};
    painter.StrokeRoundedRect(outer, radius, INK_BAND, Brush::Solid(Palette::INK));
    // White on both sides of the ink, so the ring reads on the darkest and the lightest ground.
    painter.StrokeRoundedRect(outer.Inset(-INK_BAND / 2 - WHITE_EDGE / 2), radius + INK_BAND / 2, WHITE_EDGE,
                              Brush::Solid(Palette::WHITE));
    // Half the ink plus half the white, 6.5 units in, makes this edge touch the ink without
    // overlapping it. The radius shrinks with the path so that the corners stay parallel.
    painter.StrokeRoundedRect(outer.Inset(INK_BAND / 2 + WHITE_EDGE / 2), radius - INK_BAND / 2, WHITE_EDGE,
                              Brush::Solid(Palette::WHITE));
}

void ArtPainter::ScreenJobs(Jobs& jobs)
{
    jobs.push_back({FOCUS_RING_ROUND, FOCUS_RING_ROUND_WIDTH, FOCUS_RING_ROUND_HEIGHT, [](Painter& painter) {
                        FocusRing(painter, FOCUS_RING_ROUND_WIDTH, FOCUS_RING_ROUND_HEIGHT, 86);
                    }});
    jobs.push_back({FOCUS_RING_WIDE, FOCUS_RING_WIDE_WIDTH, FOCUS_RING_WIDE_HEIGHT, [](Painter& painter) {
                        FocusRing(painter, FOCUS_RING_WIDE_WIDTH, FOCUS_RING_WIDE_HEIGHT, 76);
                    }});
    jobs.push_back({FOCUS_RING_SQUARE, FOCUS_RING_SQUARE_WIDTH, FOCUS_RING_SQUARE_HEIGHT,
                    [](Painter& painter)
                    { FocusRing(painter, FOCUS_RING_SQUARE_WIDTH, FOCUS_RING_SQUARE_HEIGHT, 54); }});
    jobs.push_back({MENU_BACKGROUND, BACKGROUND_WIDTH, BACKGROUND_HEIGHT, MenuBackground});
    jobs.push_back({PANEL, PANEL_WIDTH, PANEL_HEIGHT, Panel});
    jobs.push_back({LOGO, LOGO_SIZE, LOGO_SIZE, Logo});
    jobs.push_back({CONTROL_PAD, CONTROL_ICON_SIZE, CONTROL_ICON_SIZE, ControlPad});
    jobs.push_back({CONTROL_SWIPE, CONTROL_ICON_SIZE, CONTROL_ICON_SIZE, ControlSwipe});
}

void ArtPainter::WideButton(Painter& painter, ButtonState state)
{
    // The space below the face is for its lip and shadow: DrawRaised puts the shadow 12 + 4 = 16
    // units lower, which leaves 10 of the 26 units for its soft edge, the same as at the sides.
    Rect face{10, 6, BUTTON_WIDTH - 10.0f, BUTTON_HEIGHT - 26.0f};
    DrawRaised(painter, face, 64, 12, state == ButtonState::Pressed, state == ButtonState::Disabled);
}

void ArtPainter::RoundButton(Painter& painter, ButtonState state)
{
    float size = ROUND_BUTTON_SIZE;
    Rect face{10, 6, size - 10, size - 26};
    DrawRaised(painter, face, face.Width() * 0.5f, 10, state == ButtonState::Pressed,
               state == ButtonState::Disabled);
}

void ArtPainter::LevelButton(Painter& painter, ButtonState state)
{
    float size = LEVEL_BUTTON_SIZE;
    // NextRing in ArtPainterMarks.cpp is laid out around this face and lip, so the two have to
    // move together.
    DrawRaised(painter, {10, 6, size - 10, size - 26}, 40, 12, state == ButtonState::Pressed,
               state == ButtonState::Disabled);
}

void ArtPainter::PadButton(Painter& painter, engine::Direction facing)
{
    float size = PAD_BUTTON_SIZE;
    Rect face{12, 8, size - 12, size - 24};
    painter.SoftRoundedRect(face.Offset(0, 14), 44, 8, Palette::WithAlpha(Palette::SHADOW, 0.22f));
    painter.FillRoundedRect(face.Offset(0, 10), 44, Brush::Solid(Rgb(0xC3CCD8, 0.95f)));
    painter.FillRoundedRect(
        face, 44,
        Brush::Vertical(Palette::WithAlpha(Palette::WHITE, 0.96f), Rgb(0xEEF2F7, 0.96f), face.y0, face.y1));
    // Centred on the face, which lies 8 units above the middle of the picture because of the room
    // kept for lip and shadow below.
    DrawTriangle(painter, face.Center(), 46, AngleOf(facing), Brush::Solid(Palette::INK));
}

void ArtPainter::StarPicture(Painter& painter, bool filled)
{
    // The centre is below 64 because a star standing on two points reaches 56 up but only 56 * cos
    // 36° = 45 down, so it spans 12 to 113. StarOutline uses the same centre and outer radii,
    // which lets the stars replace one another in place.
    Point center{64, 68};
    auto outer = Painter::Star(center, 56, 25, 5, -PI / 2);
    auto inner = Painter::Star({center.x, center.y + 1}, 44, 19.5f, 5, -PI / 2);
    if (filled)
    {
        painter.FillPolygon(outer, Brush::Solid(Palette::STAR_RIM), 5);
        painter.FillPolygon(inner, Brush::Vertical(Palette::STAR_LIGHT, Palette::STAR, 24, 110), 3);
    }
    else
    {
        painter.FillPolygon(outer, Brush::Solid(Palette::STAR_EMPTY_RIM), 5);
        painter.FillPolygon(inner, Brush::Solid(Palette::STAR_EMPTY), 3);
    }
}

void ArtPainter::ControlPad(Painter& painter)
{
    Brush ink = Brush::Solid(Palette::INK);
    painter.FillRoundedRect({94, 24, 162, 232}, 18, ink);
    painter.FillRoundedRect({24, 94, 232, 162}, 18, ink);
    painter.FillCircle({128, 128}, 22, Brush::Solid(Palette::Mix(Palette::INK, Palette::WHITE, 0.2f)));
    Brush white = Brush::Solid(Palette::WHITE);
    // Each triangle sits 68 units from the centre at (128, 128) and points outwards along its arm.
    DrawTriangle(painter, {128, 60}, 20, -PI / 2, white);
    DrawTriangle(painter, {128, 196}, 20, PI / 2, white);
    DrawTriangle(painter, {60, 128}, 20, PI, white);
    DrawTriangle(painter, {196, 128}, 20, 0, white);
}

void ArtPainter::ControlSwipe(Painter& painter)
{
    Brush ink = Brush::Solid(Palette::INK);
    Brush white = Brush::Solid(Palette::WHITE);
    // The stroke of the swipe, with a head at each end.
    painter.Line({64, 40}, {192, 40}, 10, ink);
    // A head 30 long with its tip at 34 has its base at 64, where the line begins; on the right,
    // 222 - 30 = 192 matches the line's other end.
    DrawArrowHead(painter, {34, 40}, PI, 30, ink);
    DrawArrowHead(painter, {222, 40}, 0, 30, ink);
    // A hand pointing up: the index finger, three folded fingers, the thumb and the palm.
    painter.FillRoundedRect({104, 70, 140, 176}, 18, ink);
    painter.FillRoundedRect({138, 126, 166, 184}, 14, ink);
    painter.FillRoundedRect({162, 136, 188, 190}, 13, ink);
    painter.FillRoundedRect({184, 148, 208, 198}, 12, ink);
    painter.Line({92, 190}, {68, 150}, 28, ink);
    painter.FillRoundedRect({84, 150, 206, 238}, 40, ink);
    Brush seam = Brush::Solid(Palette::WithAlpha(Palette::WHITE, 0.85f));
    // The fingers overlap in the same ink and would merge into one shape, so these seams part
    // them. They run down past the palm's top edge at 150 and must be drawn after it.
    painter.Line({140, 134}, {140, 156}, 4, seam);
    painter.Line({164, 144}, {164, 164}, 4, seam);
    painter.Line({187, 156}, {187, 174}, 4, seam);
    painter.FillRoundedRect({112, 78, 132, 98}, 8, white);
}

void ArtPainter::Panel(Painter& painter)
{
    // The margin has to hold the shadow, which is dropped 14 units and softened by 26, so it needs
    // the most room below the body.
    float margin = PANEL_SHADOW_MARGIN;
    Rect body{margin, margin, PANEL_WIDTH - margin, PANEL_HEIGHT - margin};
    painter.SoftRoundedRect(body.Offset(0, 14), 56, 26, Palette::WithAlpha(Palette::SHADOW, 0.4f));
    painter.FillRoundedRect(body, 56,
                            Brush::Vertical(Palette::PANEL,
                                            Palette::Mix(Palette::PANEL, Palette::PANEL_EDGE, 0.5f), body.y0,
                                            body.y1));
    // Inset by half its width of 4, the border ends exactly on the body's edge; the radius is
    // smaller by the same 2 units.
    painter.StrokeRoundedRect(body.Inset(2), 54, 4, Brush::Solid(Palette::PANEL_EDGE));
}

void ArtPainter::Logo(Painter& painter)
{
    Point center{320, 320};
    painter.SoftCircle({center.x, center.y + 12}, 296, 16, Palette::WithAlpha(Palette::SHADOW, 0.35f));
    painter.FillCircle(center, 300, Brush::Vertical(Palette::SKY_TOP, Palette::SKY_BOTTOM, 20, 620));
    painter.StrokeCircle(center, 286, 12, Brush::Solid(Palette::WithAlpha(Palette::WHITE, 0.9f)));
    // The five colours with their symbols, in an arc over a crate locked on its switch.
    for (int colour = 0; colour < COLOUR_COUNT; ++colour)
    {
        // Runs from -2 to 2 over the five colours, so the chips stand at x 152, 236, 320, 404 and
        // 488 and at y 202, 157, 142, 157 and 202. Another number of colours would need a new
        // middle index and spacing.
        float offset = static_cast<float>(colour - 2);
        Point chip{center.x + offset * 84, 142 + offset * offset * 15};
        painter.SoftCircle({chip.x, chip.y + 5}, 34, 6, Palette::SHADOW);
        painter.FillCircle(chip, 36, Brush::Solid(Palette::WHITE));
        PaintSymbol(painter, colour, chip, 40, Palette::CRATE[colour].base);
    }
    Rect stage{172, 262, 468, 558};
    painter.SoftRoundedRect(stage.Offset(0, 12), 44, 12, Palette::WithAlpha(Palette::SHADOW, 0.4f));
    painter.FillRoundedRect(stage, 44,
                            Brush::Vertical(Palette::FLOOR_TILE, Palette::FLOOR, stage.y0, stage.y1));
    // Leaves 10 units of the stage free on all sides: 182 + 276 = 458 against the stage's edge at
    // 468.
    Frame pad{182, 272, 276};
    DrawSwitch(painter, pad, BROWN);
    DrawCrate(painter, Frame{pad.x + pad.L(16), pad.y + pad.L(12), pad.size * 0.75f}, BROWN, true);
}

void ArtPainter::MenuBackground(Painter& painter)
{
    float width = BACKGROUND_WIDTH, height = BACKGROUND_HEIGHT;
    painter.FillRect({0, 0, width, height},
                     Brush::Vertical(Palette::SKY_TOP, Palette::SKY_BOTTOM, 0, height));
    // A faint staggered pattern of crate faces and symbols, each drawn once and stamped about.
    constexpr int STAMP = 104;
    engine::Picture crate = painter.Layer("crate", STAMP, STAMP);
    {
        // The layer is painted at the same scale as the background, so the stamp is designed in
        // the same units as the picture it goes into.
        Painter stamp(crate, painter.ScaleX(), painter.ScaleY());
        Rect face{6, 6, STAMP - 6.0f, STAMP - 6.0f};
        Brush plank = Brush::Solid(Palette::WithAlpha(Palette::WHITE, 0.06f));
        stamp.StrokeRoundedRect(face, 12, 6, Brush::Solid(Palette::WithAlpha(Palette::WHITE, 0.09f)));
        stamp.StrokeRoundedRect(face.Inset(13), 4, 4, plank);
        stamp.Line({face.x0 + 17, face.y1 - 17}, {face.x1 - 17, face.y0 + 17}, 5, plank);
    }
    std::vector<engine::Picture> symbols;
    for (int colour = 0; colour < COLOUR_COUNT; ++colour)
    {
        symbols.push_back(painter.Layer("symbol", STAMP, STAMP));
        // The painter works on the picture inside the vector and lasts for one pass only, because
        // the next push_back may move the pictures.
        Painter stamp(symbols.back(), painter.ScaleX(), painter.ScaleY());
        PaintSymbol(stamp, colour, {STAMP / 2.0f, STAMP / 2.0f}, 56,
                    Palette::WithAlpha(Palette::WHITE, 0.08f));
    }
    constexpr float STEP = 180;
    // Goes one step beyond the far edges so that the pattern has no bare border. Odd rows start
    // half a step, 90 units, further right.
    for (int row = 0; row * STEP < height + STEP; ++row)
    {
        for (int column = 0; column * STEP < width + STEP; ++column)
        {
            float x = column * STEP + static_cast<float>(row % 2) * STEP * 0.5f;
            float y = 60 + row * STEP;
            // Every third place along a row holds a symbol, shifted by one place from row to row,
            // and the rest hold crates. Row 0 has symbols 0, 3 and 1 at columns 0, 3 and 6; row 1
            // has symbols 4 and 2 at columns 2 and 5.
            const engine::Picture& stamp =
                (row + column) % 3 == 0 ? symbols[static_cast<std::size_t>((row * 2 + column) % COLOUR_COUNT)]
                                        : crate;
            // Draw takes the top left corner, so half a stamp is taken off the centre; at x = 0
            // the stamp starts at -52 and only its right half shows.
            painter.Draw(stamp, static_cast<int>(x) - STAMP / 2, static_cast<int>(y) - STAMP / 2);
        }
    }
}

} // namespace Art
