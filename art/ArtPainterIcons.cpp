/*
 * Draws the white icons, the preview marks and the two launcher icons as lines, arcs and polygons
 * laid out on a 128-unit square. IconJobs paints nothing itself: it stores a named callback per
 * picture in the job list, and the shapes appear when a callback is later run with a painter.
 * Order matters within a callback, since later shapes cover earlier ones and holes are cut by
 * switching the painter to Erase and then back to Over. AppIcon and MaskableIcon bypass the list
 * and return a painted picture, sharing DrawIconFace.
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
constexpr float STROKE = 13;

Brush White()
{
    return Brush::Solid(Palette::WHITE);
}

// An ellipse turned by an angle, as a polygon fine enough for icon sizes.
std::vector<Point> TurnedEllipse(Point center, float radiusX, float radiusY, float angle)
{
    std::vector<Point> points;
    constexpr int CORNERS = 40;
    float c = std::cos(angle), s = std::sin(angle);
    for (int i = 0; i < CORNERS; ++i)
    {
        float t = 2 * PI * static_cast<float>(i) / CORNERS;
        float x = radiusX * std::cos(t), y = radiusY * std::sin(t);
        // Turns the offset about the centre. With y pointing down, a negative angle lifts the
        // right end: for radius 17 and angle -0.4 the first point lies 15.7 right of the centre
        // and 6.6 above it.
        points.push_back({center.x + x * c - y * s, center.y + x * s + y * c});
    }
    return points;
}

} // namespace

void ArtPainter::IconJobs(Jobs& jobs)
{
    // The helper may hold the job list by reference because it is called only in here. The draw
    // callbacks are kept in the list and run later, so they must capture locals by value, as
    // `edge` is below.
    auto paint = [&](const char* name, auto draw) { AddSquareJob(jobs, name, ICON_SIZE, draw); };
    paint(ICON_MUSIC_ON, [](Painter& p) { DrawMusicNote(p); });
    paint(ICON_MUSIC_OFF,
          [](Painter& p)
          {
              DrawMusicNote(p);
              // Cuts a band 27 wide out of the note for a slash 13 wide, which leaves 7 clear
              // units on each side. Over has to be back before the slash is drawn, or the slash
              // would erase as well.
              p.SetMode(Painter::Mode::Erase);
              p.Line({16, 16}, {112, 112}, STROKE + 14, White());
              p.SetMode(Painter::Mode::Over);
              p.Line({18, 18}, {110, 110}, STROKE, White());
          });
    paint(ICON_UNDO, [](Painter& p) { DrawUndo(p); });
    paint(ICON_REDO, [](Painter& p) { DrawRedo(p); });
    paint(ICON_HINT, [](Painter& p) { DrawHint(p); });
    paint(HINT_RING, [](Painter& p) { p.StrokeArc({64, 64}, 54, 0, 2 * PI, 9, White()); });
    // Pointing up, down, left and right on the canvas (y down).
    paint(HINT_WAY_UP, [](Painter& p) { DrawWay(p, -PI / 2); });
    paint(HINT_WAY_DOWN, [](Painter& p) { DrawWay(p, PI / 2); });
    paint(HINT_WAY_LEFT, [](Painter& p) { DrawWay(p, PI); });
    paint(HINT_WAY_RIGHT, [](Painter& p) { DrawWay(p, 0); });
    // Light marks edged in ink, so that they read on floor, ice, arrows and pits alike.
    const Brush edge = Brush::Solid(Palette::INK);
    paint(PREVIEW_DOT,
          [edge](Painter& p)
          {
              p.FillCircle({64, 64}, 46, edge);
              p.FillCircle({64, 64}, 32, White());
          });
    paint(PREVIEW_REST,
          [edge](Painter& p)
          {
              p.StrokeCircle({64, 64}, 42, 20, edge);
              p.StrokeCircle({64, 64}, 42, 9, White());
          });
    paint(PREVIEW_LOCK,
          [edge](Painter& p)
          {
              p.StrokeCircle({64, 64}, 46, 18, edge);
              p.StrokeCircle({64, 64}, 46, 8, White());
              Point check[] = {{40, 66}, {57, 83}, {89, 47}};
              p.Polyline(check, 22, edge);
              p.Polyline(check, 11, White());
          });
    paint(PREVIEW_FALL,
          [edge](Painter& p)
          {
              Point head[] = {{42, 50}, {64, 74}, {86, 50}};
              // All the ink goes down before any white, so the ink edge of the head cannot cut
              // across the white shaft where the two meet.
              p.Line({64, 16}, {64, 68}, 22, edge);
              p.Polyline(head, 22, edge);
              p.FillEllipse({64, 100}, 40, 15, edge);
              p.Line({64, 16}, {64, 68}, 11, White());
              p.Polyline(head, 11, White());
              p.FillEllipse({64, 100}, 32, 9, White());
          });
    paint(ICON_RELOAD, [](Painter& p) { DrawReload(p); });
    paint(ICON_LEVELS, [](Painter& p) { DrawLevels(p); });
    paint(ICON_HOME, [](Painter& p) { DrawHome(p); });
    paint(ICON_NEXT,
          [](Painter& p)
          {
              // The mean x of the corners is (46 + 100 + 46) / 3 = 64, so the triangle balances on
              // the middle of the icon. ICON_PREVIOUS is its mirror image, each x being 128 minus
              // the one here.
              Point play[] = {{46, 28}, {100, 64}, {46, 100}};
              p.FillPolygon(play, White(), 8);
          });
    paint(ICON_PREVIOUS,
          [](Painter& p)
          {
              Point back[] = {{82, 28}, {28, 64}, {82, 100}};
              p.FillPolygon(back, White(), 8);
          });
    paint(ICON_LOCK, [](Painter& p) { DrawLock(p); });
    paint(ICON_OPTIONS, [](Painter& p) { DrawGear(p); });
    paint(ICON_CLOSE,
          [](Painter& p)
          {
              p.Line({36, 36}, {92, 92}, STROKE + 3, White());
              p.Line({92, 36}, {36, 92}, STROKE + 3, White());
          });
    paint(ICON_QUIT, [](Painter& p) { DrawPower(p); });
    paint(ICON_SWITCH_ON,
          [](Painter& p)
          {
              p.FillRoundedRect({14, 14, 114, 114}, 22, White());
              p.SetMode(Painter::Mode::Erase);
              Point tick[] = {{36, 66}, {56, 86}, {94, 42}};
              p.Polyline(tick, STROKE + 4, White());
              p.SetMode(Painter::Mode::Over);
          });
    paint(ICON_SWITCH_OFF, [](Painter& p) { p.StrokeRoundedRect({18, 18, 110, 110}, 20, STROKE, White()); });
}

void ArtPainter::DrawMusicNote(Painter& painter)
{
    painter.FillPolygon(TurnedEllipse({41, 96}, 17, 12.5f, -0.4f), White());
    painter.FillPolygon(TurnedEllipse({91, 84}, 17, 12.5f, -0.4f), White());
    painter.Line({53.5f, 92}, {53.5f, 30}, 9, White());
    painter.Line({103.5f, 80}, {103.5f, 18}, 9, White());
    // The beam spans the outer edges of the two 9-wide stems, 53.5 - 4.5 = 49 to 103.5 + 4.5 =
    // 108, and covers their upper ends.
    Point beam[] = {{49, 22}, {108, 10}, {108, 32}, {49, 44}};
    painter.FillPolygon(beam, White(), 1);
}

// Builds a triangle whose base lies `length` behind `tip`, seen along `angle`. For length 36 the
// rounding is 3.6, the front corner sits 7.2 behind the tip, the base another 28.8 back, and the
// base corners 24.5 to either side. Callers place their line's end by that base so that the head
// covers it: in DrawUndo the base is at x 52 and the line starts at 48.
void ArtPainter::DrawArrowHead(Painter& painter, Point tip, float angle, float length, const Brush& brush)
{
    float dx = std::cos(angle), dy = std::sin(angle);
    float corner = length * 0.1f;
    // Pull the tip in by the rounding so the rounded head still ends at `tip`.
    Point sharp{tip.x - dx * corner * 2, tip.y - dy * corner * 2};
    Point back{sharp.x - dx * (length - corner * 2), sharp.y - dy * (length - corner * 2)};
    float spread = (length - corner * 2) * 0.85f;
    Point head[] = {
        sharp, {back.x - dy * spread, back.y + dx * spread}, {back.x + dy * spread, back.y - dx * spread}};
    painter.FillPolygon(head, brush, corner);
}

void ArtPainter::DrawUndo(Painter& painter)
{
    painter.Line({48, 40}, {76, 40}, STROKE, White());
    painter.StrokeArc({76, 68}, 28, -PI / 2, PI / 2, STROKE, White());
    painter.Line({76, 96}, {40, 96}, STROKE, White());
    DrawArrowHead(painter, {16, 40}, PI, 36, White());
}

// Mirrors DrawUndo: each x is 128 minus its counterpart there, and the arc takes the left half
// instead of the right. A change to one needs the same change in the other.
void ArtPainter::DrawRedo(Painter& painter)
{
    painter.Line({80, 40}, {52, 40}, STROKE, White());
    painter.StrokeArc({52, 68}, 28, PI / 2, 3 * PI / 2, STROKE, White());
    painter.Line({52, 96}, {88, 96}, STROKE, White());
    DrawArrowHead(painter, {112, 40}, 0, 36, White());
}

void ArtPainter::DrawWay(Painter& painter, float angle)
{
    const float dx = std::cos(angle), dy = std::sin(angle);
    // The head is 52 long with its tip 52 ahead of the centre, so its base lies on the centre. The
    // shaft runs 10 units past that, which hides its end inside the head.
    painter.Line({64 - dx * 44, 64 - dy * 44}, {64 + dx * 10, 64 + dy * 10}, STROKE + 4, White());
    DrawArrowHead(painter, {64 + dx * 52, 64 + dy * 52}, angle, 52, White());
}

void ArtPainter::DrawHint(Painter& painter)
{
    painter.FillEllipse({64, 50}, 30, 30, White());
    Point neck[] = {{48, 68}, {80, 68}, {76, 90}, {52, 90}};
    painter.FillPolygon(neck, White(), 2);
    painter.Line({52, 100}, {76, 100}, STROKE, White());
    painter.Line({56, 112}, {72, 112}, STROKE, White());
}

void ArtPainter::DrawReload(Painter& painter)
{
    Point center{64, 66};
    float radius = 38;
    // Clockwise from the upper right round to the top, where the head points into the gap.
    float start = -PI / 2 + 1.05f;
    // The arc is a full turn less 1.05 + 0.2 = 1.25 radians, which keeps about 72 degrees open for
    // the head.
    float end = 3 * PI / 2 - 0.2f;
    painter.StrokeArc(center, radius, start, end, STROKE, White());
    // The head carries on along the arc, clockwise.
    Point tail{center.x + radius * std::cos(end), center.y + radius * std::sin(end)};
    // Turned a little towards the centre, so the head follows the curve instead of leaving it.
    float heading = end + PI / 2 + 0.3f;
    float length = 34;
    // With the tip 0.75 * 34 = 25.5 ahead of the arc's end, the base of the head lies 8.5 units
    // behind that end and covers it.
    Point tip{tail.x + std::cos(heading) * length * 0.75f, tail.y + std::sin(heading) * length * 0.75f};
    DrawArrowHead(painter, tip, heading, length, White());
}

void ArtPainter::DrawLevels(Painter& painter)
{
    // Three squares and two gaps take 3 * 28 + 2 * 9 = 102 units, which leaves a margin of 13 on
    // each side; the squares begin at 13, 50 and 87.
    constexpr float SIDE = 28, GAP = 9, START = (128 - 3 * SIDE - 2 * GAP) / 2;
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            float x = START + static_cast<float>(column) * (SIDE + GAP);
            float y = START + static_cast<float>(row) * (SIDE + GAP);
            painter.FillRoundedRect({x, y, x + SIDE, y + SIDE}, 7, White());
        }
    }
}

void ArtPainter::DrawHome(Painter& painter)
{
    Point house[] = {{64, 16}, {114, 60}, {100, 60}, {100, 110}, {28, 110}, {28, 60}, {14, 60}};
    painter.FillPolygon(house, White(), 4);
    painter.FillRoundedRect({84, 22, 98, 50}, 3, White());
    painter.SetMode(Painter::Mode::Erase);
    // The door reaches y 116, past the wall's bottom at 110 and its rounding of 4, so the cut
    // opens through the lower edge instead of leaving a strip below it.
    painter.FillRoundedRect({53, 76, 75, 116}, 5, White());
    painter.SetMode(Painter::Mode::Over);
}

void ArtPainter::DrawLock(Painter& painter)
{
    // The half circle ends at x 64 - 24 = 40 and 64 + 24 = 88, where the legs take over. They run
    // to y 62, into the body that starts at 58, so no gap shows.
    painter.StrokeArc({64, 50}, 24, PI, 2 * PI, STROKE, White());
    painter.Line({40, 50}, {40, 62}, STROKE, White());
    painter.Line({88, 50}, {88, 62}, STROKE, White());
    painter.FillRoundedRect({24, 58, 104, 114}, 13, White());
    painter.SetMode(Painter::Mode::Erase);
    painter.FillCircle({64, 81}, 8.5f, White());
    painter.FillRoundedRect({59.5f, 82, 68.5f, 99}, 3, White());
    painter.SetMode(Painter::Mode::Over);
}

void ArtPainter::DrawGear(Painter& painter)
{
    Point center{64, 64};
    constexpr int TEETH = 8;
    for (int i = 0; i < TEETH; ++i)
    {
        float angle = 2 * PI * static_cast<float>(i) / TEETH;
        float c = std::cos(angle), s = std::sin(angle);
        // Maps a distance out along the tooth and a distance sideways from its middle to the
        // canvas. For i = 2, a quarter turn, at(50, 7.5) gives (64 - 7.5, 64 + 50) = (56.5, 114).
        auto at = [&](float along, float across) -> Point {
            return {center.x + c * along - s * across, center.y + s * along + c * across};
        };
        Point tooth[] = {at(30, -11), at(50, -7.5f), at(50, 7.5f), at(30, 11)};
        painter.FillPolygon(tooth, White(), 3);
    }
    // The teeth start at radius 30, beneath this disc of 38, so they join it without a seam. The
    // hub is cut last, or the disc would fill it again.
    painter.FillCircle(center, 38, White());
    painter.SetMode(Painter::Mode::Erase);
    painter.FillCircle(center, 15, White());
    painter.SetMode(Painter::Mode::Over);
}

void ArtPainter::DrawPower(Painter& painter)
{
    painter.StrokeArc({64, 68}, 38, -PI / 2 + 0.7f, 3 * PI / 2 - 0.7f, STROKE, White());
    painter.Line({64, 16}, {64, 62}, STROKE, White());
}

engine::Picture ArtPainter::AppIcon(int size)
{
    engine::Picture picture = Painter::Blank("app_icon", size, size);
    Painter painter(picture);
    Frame frame{0, 0, static_cast<float>(size)};
    Rect tile = frame.R(4, 4, 124, 124);
    // Below 32 pixels a shadow and a rim would only blur the outline.
    const bool small = size < 32;
    if (!small)
        painter.SoftRoundedRect(tile.Offset(0, frame.L(2)), frame.L(24), frame.L(3), Palette::SHADOW);
    painter.FillRoundedRect(tile, frame.L(24),
                            Brush::Vertical(Palette::SKY_TOP, Palette::SKY_BOTTOM, tile.y0, tile.y1));
    if (!small)
        painter.StrokeRoundedRect(tile.Inset(frame.L(3)), frame.L(21), frame.L(2.5f),
                                  Brush::Solid(Palette::WithAlpha(Palette::WHITE, 0.85f)));
    DrawIconFace(painter, Frame{frame.x + frame.L(18), frame.y + frame.L(18), frame.L(92)});
    return picture;
}

engine::Picture ArtPainter::MaskableIcon(int size)
{
    engine::Picture picture = Painter::Blank("maskable_icon", size, size);
    Painter painter(picture);
    const float side = static_cast<float>(size);
    painter.FillRect({0, 0, side, side}, Brush::Vertical(Palette::SKY_TOP, Palette::SKY_BOTTOM, 0, side));
    // The launcher may cut away everything outside the middle circle of 80% of the side; the
    // switch's corners stay inside it.
    const float face = side * 0.55f;
    // Half the diagonal of the face is 0.55 * 0.707 = 0.389 of the side, just under the circle's
    // radius of 0.4. At size 512 that is 199 pixels against 204.8, so there is little room to
    // enlarge it.
    DrawIconFace(painter, Frame{(side - face) / 2, (side - face) / 2, face});
    return picture;
}

// The switch goes first so that the crate covers it. The crate takes 96 of the pad's 128 units,
// with 16 free at each side, 12 above and 20 below. Logo places its crate by the same numbers.
void ArtPainter::DrawIconFace(Painter& painter, const Frame& pad)
{
    DrawSwitch(painter, pad, BROWN);
    DrawCrate(painter, Frame{pad.x + pad.L(16), pad.y + pad.L(12), pad.size * 0.75f}, BROWN, true);
}

} // namespace Art
