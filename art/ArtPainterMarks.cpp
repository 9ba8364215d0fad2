#include "art/ArtNames.h"
#include "art/ArtPainter.h"
#include "art/Palette.h"

#include <numbers>

namespace Art
{

namespace
{

constexpr float PI = std::numbers::pi_v<float>;

void StarWell(Painter& painter)
{
    const Rect well{0, 0, static_cast<float>(STAR_WELL_WIDTH), static_cast<float>(STAR_WELL_HEIGHT)};
    painter.FillRoundedRect(well, well.Height() * 0.5f, Brush::Solid(Palette::STAR_WELL));
    // A thin shade along the top makes it read as sunk into the button's face.
    painter.FillRoundedRect({well.x0 + 10, well.y0 + 3, well.x1 - 10, well.y0 + 14}, 6,
                            Brush::Solid(Palette::WithAlpha(Palette::SHADOW, 0.5f)));
}

// A hollow star: its rim only, so that a star not earned never passes for a gold one, in any light.
void StarOutline(Painter& painter)
{
    const Point center{64, 68};
    painter.FillPolygon(Painter::Star(center, 56, 25, 5, -PI / 2), Brush::Solid(Palette::STAR_OUTLINE), 5);
    painter.SetMode(Painter::Mode::Erase);
    painter.FillPolygon(Painter::Star({center.x, center.y + 1}, 41, 17.5f, 5, -PI / 2),
                        Brush::Solid(Palette::WHITE), 3);
    painter.SetMode(Painter::Mode::Over);
}

void NextRing(Painter& painter)
{
    const float size = LEVEL_BUTTON_SIZE;
    // Round the button's face and lip, just outside them.
    const Rect ring{3, 0, size - 3, size - 10};
    // White on an ink edge, so that it reads on the sky and on the gold face alike.
    painter.StrokeRoundedRect(ring, 46, 12, Brush::Solid(Palette::INK));
    painter.StrokeRoundedRect(ring.Inset(2), 44, 8, Brush::Solid(Palette::NEXT_RING));
    // A play mark where a finished level shows its stars.
    Point play[] = {{88, 124}, {128, 148}, {88, 172}};
    painter.FillPolygon(play, Brush::Solid(Palette::INK), 6);
}

void RestartButton(Painter& painter, bool pressed)
{
    const float size = ROUND_BUTTON_SIZE;
    const float lip = 10;
    const Rect face{10, 6, size - 10, size - 26};
    const float radius = face.Width() * 0.5f;
    if (!pressed)
        painter.SoftRoundedRect(face.Offset(0, lip + 4), radius, 7,
                                Palette::WithAlpha(Palette::SHADOW, 0.25f));
    painter.FillRoundedRect(face.Offset(0, lip), radius, Brush::Solid(Palette::RESTART_LIP));
    // Pressed, the face sinks onto its lip as every round button's does.
    const Rect top = face.Offset(0, pressed ? lip * 0.75f : 0);
    painter.FillRoundedRect(
        top, radius,
        Brush::Vertical(Palette::RESTART_FACE_TOP, Palette::RESTART_FACE_BOTTOM, top.y0, top.y1));
}

} // namespace

void ArtPainter::MarkJobs(Jobs& jobs)
{
    jobs.push_back({STAR_WELL, STAR_WELL_WIDTH, STAR_WELL_HEIGHT, StarWell});
    AddSquareJob(jobs, STAR_OUTLINE, STAR_SIZE, StarOutline);
    AddSquareJob(jobs, LEVEL_NEXT_RING, LEVEL_BUTTON_SIZE, NextRing);
    AddSquareJob(jobs, RESTART_BUTTON, ROUND_BUTTON_SIZE, [](Painter& p) { RestartButton(p, false); });
    AddSquareJob(jobs, RESTART_BUTTON_PRESSED, ROUND_BUTTON_SIZE, [](Painter& p) { RestartButton(p, true); });
    AddSquareJob(jobs, RESTART_BUTTON_DISABLED, ROUND_BUTTON_SIZE,
                 [](Painter& p) { RoundButton(p, ButtonState::Disabled); });
}

} // namespace Art
