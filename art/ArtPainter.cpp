/*
 * Builds one list of drawing jobs, then either registers each picture with a painter that can run
 * later, or paints them all on several threads before registering them. A job draws in its
 * design's own units and the painter scales that to the pixels asked for. Several jobs can run at
 * once, so draw functions must not change shared state. The board drawings work on a 128-unit cell
 * and layer shapes from back to front, so the order of calls inside them matters.
 */
#include "art/ArtPainter.h"

#include "art/ArtNames.h"
#include "art/IceShapes.h"
#include "art/Palette.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <mutex>
#include <numbers>
#include <system_error>
#include <thread>

namespace Art
{

namespace
{

constexpr float PI = std::numbers::pi_v<float>;
constexpr Frame CELL{0, 0, static_cast<float>(CELL_SIZE)};

Brush Solid(engine::Color color)
{
    return Brush::Solid(color);
}

// A vertical gradient over a frame's design rows v0..v1.
Brush Vertical(const Frame& frame, engine::Color top, engine::Color bottom, float v0, float v1)
{
    return Brush::Vertical(top, bottom, frame.P(0, v0).y, frame.P(0, v1).y);
}

// Turns a shape designed pointing up about a centre so it points the given way.
std::vector<Point> Turn(std::initializer_list<Point> points, Point center, float angle)
{
    std::vector<Point> turned;
    float c = std::cos(angle), s = std::sin(angle);
    for (auto p : points)
    {
        // With y growing downwards, a positive angle turns clockwise. The arrow's tip (64, 24)
        // turned by PI / 2 about (64, 62) has dx = 0 and dy = -38, and lands on (102, 62),
        // pointing right.
        float dx = p.x - center.x, dy = p.y - center.y;
        turned.push_back({center.x + dx * c - dy * s, center.y + dx * s + dy * c});
    }
    return turned;
}

} // namespace

ArtPainter::Jobs ArtPainter::AllDesigns()
{
    // PaintAll hands jobs out by index, so the order of these calls is the order in which pictures
    // are started.
    Jobs jobs;
    // Longest first, so the big pictures do not start last and keep everyone waiting.
    ScreenJobs(jobs);
    ButtonJobs(jobs);
    BoardJobs(jobs);
    PlayerJobs(jobs);
    IconJobs(jobs);
    MarkJobs(jobs);
    return jobs;
}

engine::Picture ArtPainter::PictureOf(const Design& design, bool paint)
{
    engine::Picture picture;
    picture.name = design.name;
    picture.width = design.width;
    picture.height = design.height;
    // The painter keeps its own copies of the design's parts, because the job list is gone by the
    // time the library may call it.
    picture.painter = [name = design.name, designWidth = design.width, designHeight = design.height,
                       draw = design.draw](int width, int height)
    {
        engine::Picture canvas = Painter::Blank(name, width, height);
        // Width and height scale separately: a 128 x 128 design asked for at 256 x 192 is drawn at
        // 2 across and 1.5 down.
        Painter painter(canvas, static_cast<float>(width) / static_cast<float>(designWidth),
                        static_cast<float>(height) / static_cast<float>(designHeight));
        draw(painter);
        // Returning a member would copy it, so the pixels are moved out explicitly; the painter is
        // done with the canvas by now.
        return std::move(canvas.pixels);
    };
    // Otherwise the pixels stay unpainted and the picture carries only its sizes and its painter.
    if (paint)
        picture.pixels = picture.painter(design.width, design.height);
    return picture;
}

void ArtPainter::AddAll(engine::PictureLibrary& library)
{
    for (const Design& design : AllDesigns())
        library.Add(PictureOf(design, false));
}

// Each thread draws the next index from a shared counter and writes only to that slot of the
// results, so the slots need no lock. The library is touched by the calling thread alone, after
// the joins and in job order.
void ArtPainter::PaintAll(engine::PictureLibrary& library)
{
    const Jobs jobs = AllDesigns();
    // Sized up front, so no slot moves while the threads are writing.
    std::vector<engine::Picture> results(jobs.size());
    std::atomic<std::size_t> next{0};
    // A helper's failure (memory running out) must not end the program: the first is kept and
    // raised on this thread once every helper is done.
    std::mutex failureLock;
    std::exception_ptr failure;
    auto work = [&]
    {
        try
        {
            // The atomic increment gives each index to one thread; a thread stops when its index
            // is past the end.
            for (std::size_t i = next++; i < jobs.size(); i = next++)
                results[i] = PictureOf(jobs[i], true);
        }
        catch (...)
        {
            // Moves the counter to the end, so the other threads finish the picture they are on
            // and take no more.
            next = jobs.size();
            const std::lock_guard<std::mutex> hold(failureLock);
            if (!failure)
                failure = std::current_exception();
        }
    };
    // The calling thread paints too, hence the minus one: 12 hardware threads give 7 helpers, and
    // 0, which means the count is unknown, is raised to 1 and gives none.
    unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u) - 1;
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < helpers; ++i)
    {
        try
        {
            workers.emplace_back(work);
        }
        catch (const std::system_error&)
        {
            break; // fewer helpers: this thread paints whatever is left
        }
    }
    // Painting failures are caught inside work, so this call still comes back to the joins below.
    // A thread destroyed unjoined would end the program.
    work();
    for (auto& worker : workers)
    {
        worker.join();
    }
    // The helpers are joined, so the failure can be read without the lock. Raising it before the
    // loop below means a failed run adds no picture to the library.
    if (failure)
        std::rethrow_exception(failure);
    for (auto& picture : results)
    {
        library.Add(std::move(picture));
    }
}

// Centre and size are in the caller's mapped units, and each shape takes its own share of half the
// size.
void ArtPainter::PaintSymbol(Painter& painter, int colour, Point center, float size, engine::Color color)
{
    float half = size * 0.5f;
    Brush brush = Solid(color);
    switch (colour)
    {
    case BLUE:
        painter.FillCircle(center, half * 0.9f, brush);
        break;
    case BROWN:
    {
        float side = half * 0.8f;
        painter.FillRoundedRect({center.x - side, center.y - side, center.x + side, center.y + side},
                                half * 0.16f, brush);
        break;
    }
    case GREEN:
    {
        // The centroid sits low in a triangle; nudging it down centres it to the eye.
        float corner = half * 0.1f;
        // Moving a triangle's sides out by one corner width moves its tips out by two, hence the 2
        // * corner taken off. At size 52, half is 26 and corner 2.6, so the radius is 28.08 - 5.2
        // = 22.88.
        auto points = Painter::RegularPolygon({center.x, center.y + half * 0.14f}, half * 1.08f - 2 * corner,
                                              3, -PI / 2);
        painter.FillPolygon(points, brush, corner);
        break;
    }
    case GREY:
    {
        float corner = half * 0.08f;
        // A right-angled tip moves out by only about 1.4 times the corner width, so less is taken
        // off than for the triangle.
        auto points = Painter::RegularPolygon(center, half * 1.0f - 1.4f * corner, 4, -PI / 2);
        painter.FillPolygon(points, brush, corner);
        break;
    }
    case RED:
    {
        float corner = half * 0.05f;
        auto points = Painter::Star({center.x, center.y + half * 0.06f}, half * 1.06f - 2 * corner,
                                    half * 0.46f, 5, -PI / 2);
        painter.FillPolygon(points, brush, corner);
        break;
    }
    // An unknown colour draws no symbol.
    default:
        break;
    }
}

void ArtPainter::BoardJobs(Jobs& jobs)
{
    auto paint = [&](const char* name, auto draw) { AddSquareJob(jobs, name, CELL_SIZE, draw); };
    paint(FLOOR, [](Painter& p) { DrawFloor(p, CELL); });
    paint(WALL, [](Painter& p) { DrawWall(p, CELL); });
    paint(ICE, [](Painter& p) { DrawIce(p, CELL); });
    // The shape is captured by value because the job runs after this loop has ended, perhaps on
    // another thread.
    for (int shape = 0; shape < ICE_SHEET_COUNT; ++shape)
        paint(ICE_SHEET[shape], [shape](Painter& p) { DrawIceSheet(p, CELL, shape); });
    paint(ARROW_UP, [](Painter& p) { DrawArrow(p, CELL, engine::Direction::Up); });
    paint(ARROW_DOWN, [](Painter& p) { DrawArrow(p, CELL, engine::Direction::Down); });
    paint(ARROW_LEFT, [](Painter& p) { DrawArrow(p, CELL, engine::Direction::Left); });
    paint(ARROW_RIGHT, [](Painter& p) { DrawArrow(p, CELL, engine::Direction::Right); });
    paint(HOLE, [](Painter& p) { DrawPit(p, CELL); });
    // One index serves all four name tables and the drawings, so the tables must share one colour
    // order; an entry out of place would put a name on another colour's picture.
    for (int colour = 0; colour < COLOUR_COUNT; ++colour)
    {
        paint(SWITCHES[colour], [colour](Painter& p) { DrawSwitch(p, CELL, colour); });
        paint(CRATES[colour], [colour](Painter& p) { DrawCrate(p, CELL, colour, false); });
        paint(LOCKED_CRATES[colour], [colour](Painter& p) { DrawCrate(p, CELL, colour, true); });
        paint(FILLED_HOLES[colour], [colour](Painter& p) { DrawSunkCrate(p, CELL, colour); });
    }
}

void ArtPainter::DrawFloor(Painter& painter, const Frame& f)
{
    // The full square keeps the cell opaque behind the tile's rounded corners. The tile stops 3
    // units short of each side, so two neighbouring cells show a joint of 6 units.
    painter.FillRect(f.R(0, 0, 128, 128), Solid(Palette::FLOOR));
    painter.FillRoundedRect(f.R(3, 3, 125, 125), f.L(12),
                            Vertical(f, Palette::FLOOR_TILE, Palette::FLOOR_TILE_LOW, 3, 125));
}

void ArtPainter::DrawWall(Painter& painter, const Frame& f)
{
    // The bevels and the face cover nearly all of this; it backs the face's rounded corners.
    painter.FillRect(f.R(0, 0, 128, 128), Solid(Palette::WALL_DARK));
    // Light falls from the top-left: the upper and left bevels catch it.
    painter.FillPolygon(f.Map({{0, 0}, {128, 0}, {112, 16}, {16, 16}, {16, 112}, {0, 128}}),
                        Solid(Palette::WALL_LIGHT));
    // This bevel shares its slanted ends, (128, 0) to (112, 16) and (0, 128) to (16, 112), with
    // the light one, so the two close into a mitred ring 16 units wide.
    painter.FillPolygon(f.Map({{128, 0}, {128, 128}, {0, 128}, {16, 112}, {112, 112}, {112, 16}}),
                        Solid(Palette::WALL));
    painter.FillRoundedRect(f.R(16, 16, 112, 112), f.L(3),
                            Vertical(f, Palette::WALL_FACE_TOP, Palette::WALL_FACE_BOTTOM, 16, 112));
    painter.Line(f.P(22, 21), f.P(106, 21), f.L(2.5f), Solid(Palette::WithAlpha(Palette::WHITE, 0.12f)));
}

void ArtPainter::DrawIce(Painter& painter, const Frame& f)
{
    painter.FillRect(f.R(0, 0, 128, 128), Vertical(f, Palette::ICE_TOP, Palette::ICE_BOTTOM, 0, 128));
    painter.StrokeRoundedRect(f.R(1.5f, 1.5f, 126.5f, 126.5f), f.L(8), f.L(2.5f),
                              Solid(Palette::WithAlpha(Palette::ICE_EDGE, 0.7f)));
    Brush glint = Solid(Palette::WithAlpha(Palette::WHITE, 0.75f));
    // The three glints keep one slant, along u + v = 72, 98 and 184; a moved end point must keep
    // its sum.
    painter.Line(f.P(20, 52), f.P(52, 20), f.L(7), glint);
    painter.Line(f.P(30, 68), f.P(68, 30), f.L(3.5f), Solid(Palette::WithAlpha(Palette::WHITE, 0.55f)));
    painter.Line(f.P(76, 108), f.P(104, 80), f.L(4.5f), Solid(Palette::WithAlpha(Palette::WHITE, 0.45f)));
    auto sparkle = Painter::Star(f.P(98, 34), f.L(11), f.L(2.6f), 4, -PI / 2);
    painter.FillPolygon(sparkle, Solid(Palette::WithAlpha(Palette::WHITE, 0.9f)));
}

void ArtPainter::DrawIceSheet(Painter& painter, const Frame& f, int shape)
{
    const IceShapes::Neighbours joins = IceShapes::JoinsOf(shape);
    // The sheet's outline runs well past every joined side, so only its open sides and the corners
    // between two open sides show: pieces side by side draw one unbroken sheet.
    constexpr float RADIUS = 20, PAST = 40;
    // PAST must stay larger than RADIUS, or the rounding of a joined side would reach into the
    // cell. A piece joined right and down gets a sheet from (0, 0) to (168, 168), so only its
    // top-left corner shows as round.
    const Rect sheet = f.R(joins.left ? -PAST : 0, joins.up ? -PAST : 0, joins.right ? 128 + PAST : 128,
                           joins.down ? 128 + PAST : 128);
    // The slab's lower lip shows along an open bottom side, lighter rim ice along the others.
    painter.FillRoundedRect(sheet, f.L(RADIUS),
                            Solid(Palette::Mix(Palette::ICE_EDGE, Palette::ICE_BOTTOM, 0.3f)));
    Rect top = sheet;
    // With an open bottom the upper face ends at row 119, which leaves the slab's colour in sight
    // as a lip 9 units high. A joined bottom has no lip, or a seam would cross the sheet.
    if (!joins.down)
        top.y1 -= f.L(9);
    painter.FillRoundedRect(top, f.L(RADIUS),
                            Solid(Palette::Mix(Palette::ICE_TOP, Palette::ICE_BOTTOM, 0.45f)));

    // Streaks along lines u + v = c, one set per 128 units, so that they run on from one piece into
    // the next and cross the whole sheet; kept clear of the open sides.
    const float margin = 12;
    // The bottom margin also clears the lip: an open bottom ends the streaks at 128 - 12 - 9 =
    // 107.
    const float u0 = joins.left ? -PAST : margin, u1 = joins.right ? 128 + PAST : 128 - margin;
    const float v0 = joins.up ? -PAST : margin, v1 = joins.down ? 128 + PAST : 128 - margin - 9;
    auto streak = [&](float c, float width, float alpha)
    {
        // One cell to the right or down is the same line one period on, which is why streaks meet
        // across pieces. Inside a cell u + v runs from 0 to 256, and periods 0 and 1 cross it for
        // each c used below.
        for (int period = -1; period <= 2; ++period)
        {
            const float line = c + 128.0f * static_cast<float>(period);
            // As v = line - u must stay within v0..v1, u is held to line - v1..line - v0 as well
            // as u0..u1. On a single cell with c = 44, period 0 runs from (12, 32) to (32, 12),
            // while period -1 gives line = -84 and an empty range, so it is skipped.
            const float from = std::max(u0, line - v1), to = std::min(u1, line - v0);
            if (from < to)
                painter.Line(f.P(from, line - from), f.P(to, line - to), f.L(width),
                             Solid(Palette::WithAlpha(Palette::WHITE, alpha)));
        }
    };
    streak(44, 6, 0.5f);
    streak(60, 2.5f, 0.4f);
    streak(118, 3.5f, 0.3f);

    // Rim: a deeper line round the open outside, a bright one just inside it.
    painter.StrokeRoundedRect(sheet.Inset(f.L(1.5f)), f.L(RADIUS - 1.5f), f.L(3),
                              Solid(Palette::WithAlpha(Palette::ICE_EDGE, 0.95f)));
    // Follows the upper face and not the whole slab, so it stays above the lip. The radius shrinks
    // by the same 6 units as the inset, which keeps the curves concentric.
    painter.StrokeRoundedRect(top.Inset(f.L(6)), f.L(RADIUS - 6), f.L(2.5f),
                              Solid(Palette::WithAlpha(Palette::WHITE, 0.7f)));

    // A sparkle where the light first catches the sheet: its top-left piece.
    if (!joins.up && !joins.left)
    {
        auto sparkle = Painter::Star(f.P(34, 34), f.L(11), f.L(2.6f), 4, -PI / 2);
        painter.FillPolygon(sparkle, Solid(Palette::WithAlpha(Palette::WHITE, 0.9f)));
    }
}

void ArtPainter::DrawArrow(Painter& painter, const Frame& f, engine::Direction facing)
{
    DrawFloor(painter, f);
    // Flat, flush with the floor: a thin edge line and no shadow, so it never looks liftable.
    painter.FillRoundedRect(f.R(10, 10, 118, 118), f.L(18), Solid(Palette::ARROW_PLATE_EDGE));
    painter.FillRoundedRect(f.R(14, 14, 114, 114), f.L(15), Solid(Palette::ARROW_PLATE));
    // The arrow is designed pointing up, so the others are turns from there; a direction not named
    // here is drawn as left.
    float angle = facing == engine::Direction::Up      ? 0
                  : facing == engine::Direction::Right ? PI / 2
                  : facing == engine::Direction::Down  ? PI
                                                       : -PI / 2;
    // The arrow spans rows 24 to 100, so it turns about its own middle, row 62, rather than the
    // cell's centre at 64. It is turned in design units and mapped to the frame afterwards.
    auto arrow =
        Turn({{64, 24}, {99, 60}, {78, 60}, {78, 100}, {50, 100}, {50, 60}, {29, 60}}, {64, 62}, angle);
    std::vector<Point> face;
    for (auto p : arrow)
        face.push_back(f.P(p.x, p.y));
    painter.FillPolygon(face, Solid(Palette::ARROW_INK), f.L(2.5f));
}

void ArtPainter::DrawPit(Painter& painter, const Frame& f)
{
    DrawFloor(painter, f);
    painter.FillRoundedRect(f.R(11, 11, 117, 117), f.L(20), Solid(Palette::PIT_RIM));
    painter.FillRoundedRect(f.R(16, 16, 112, 112), f.L(16), Solid(Palette::PIT_TOP));
    // Seen slightly from the front, the far wall of the pit shows as a lit band at the top.
    painter.FillRoundedRect(f.R(16, 16, 112, 50), f.L(16),
                            Vertical(f, Palette::PIT_BOTTOM, Palette::PIT_TOP, 16, 50));
    // Starts at row 40, above the band's end at 50, so the rounded top corners of the pit's floor
    // lie over the band instead of leaving a gap under it.
    painter.FillRoundedRect(
        f.R(16, 40, 112, 112), f.L(16),
        Vertical(f, Palette::PIT_TOP, Palette::Mix(Palette::PIT_TOP, Palette::PIT_BOTTOM, 0.4f), 40, 112));
}

void ArtPainter::DrawSwitch(Painter& painter, const Frame& f, int colour)
{
    // The colour picks the palette entry with no check here, so it must be a valid colour index.
    const auto& shade = Palette::CRATE[colour];
    // The same pad 3 units lower; once the base covers it, little more than the strip from row 120
    // to 123 is left as an edge.
    painter.FillRoundedRect(f.R(8, 11, 120, 123), f.L(22), Solid(Palette::WithAlpha(shade.dark, 0.45f)));
    painter.FillRoundedRect(f.R(8, 8, 120, 120), f.L(22), Solid(shade.base));
    painter.FillRoundedRect(f.R(16, 16, 112, 112), f.L(15),
                            Vertical(f, Palette::Mix(Palette::FLOOR_TILE, shade.light, 0.45f),
                                     Palette::Mix(Palette::FLOOR_TILE, shade.light, 0.25f), 16, 112));
    painter.FillRoundedRect(f.R(16, 16, 112, 24), f.L(8), Solid(Palette::WithAlpha(shade.dark, 0.18f)));
    PaintSymbol(painter, colour, f.P(64, 65), f.L(52), shade.base);
}

void ArtPainter::DrawCrate(Painter& painter, const Frame& f, int colour, bool locked)
{
    const auto& shade = Palette::CRATE[colour];
    // Glow or shadow goes down before the body, which hides its middle and leaves only the soft
    // border in sight.
    if (locked)
    {
        painter.SoftRoundedRect(f.R(8, 6, 120, 118), f.L(20), f.L(7),
                                Palette::WithAlpha(Palette::LOCK_GLOW, 0.95f));
    }
    else
    {
        painter.SoftRoundedRect(f.R(12, 16, 116, 120), f.L(14), f.L(5), Palette::SHADOW);
    }
    engine::Color light = locked ? Palette::Mix(shade.light, Palette::WHITE, 0.2f) : shade.light;
    engine::Color base = locked ? Palette::Mix(shade.base, shade.light, 0.35f) : shade.base;
    painter.FillRoundedRect(f.R(10, 8, 118, 116), f.L(14), Solid(shade.dark));
    painter.FillRoundedRect(f.R(21, 19, 107, 105), f.L(6), Vertical(f, light, base, 19, 105));
    // Planks of the lid.
    Brush seam = Solid(Palette::WithAlpha(shade.dark, 0.45f));
    painter.Line(f.P(22, 48), f.P(106, 48), f.L(2.5f), seam);
    painter.Line(f.P(22, 77), f.P(106, 77), f.L(2.5f), seam);
    painter.Line(f.P(24, 12), f.P(104, 12), f.L(2.5f), Solid(Palette::WithAlpha(Palette::WHITE, 0.25f)));
    Brush bolt = Solid(Palette::Mix(shade.dark, Palette::WHITE, 0.3f));
    // Each bolt sits halfway across the 11-unit frame between the body's edge and the lid: (10 +
    // 21) / 2 = 15.5 across and (8 + 19) / 2 = 13.5 down.
    for (auto p : {f.P(15.5f, 13.5f), f.P(112.5f, 13.5f), f.P(15.5f, 110.5f), f.P(112.5f, 110.5f)})
    {
        painter.FillCircle(p, f.L(2.8f), bolt);
    }
    // A dark copy 2.5 units lower goes first, so that the white symbol over it looks raised.
    PaintSymbol(painter, colour, f.P(64, 64.5f), f.L(46), Palette::WithAlpha(shade.dark, 0.55f));
    PaintSymbol(painter, colour, f.P(64, 62), f.L(46), Palette::WithAlpha(Palette::WHITE, 0.95f));
    if (locked)
    {
        // The outline comes after the lid, and the badge after the outline it overlaps. With
        // radius 17 the badge reaches 101 + 17 = 118 and 99 + 17 = 116, just the body's right and
        // bottom edges.
        painter.StrokeRoundedRect(f.R(10, 8, 118, 116), f.L(14), f.L(3), Solid(Palette::LOCK_GLOW));
        DrawCheckBadge(painter, f.P(101, 99), f.L(17));
    }
}

void ArtPainter::DrawSunkCrate(Painter& painter, const Frame& f, int colour)
{
    const auto& shade = Palette::CRATE[colour];
    DrawFloor(painter, f);
    // Rim and opening use the same rectangles as DrawPit, so a hole does not shift or change size
    // on the board when a crate fills it.
    painter.FillRoundedRect(f.R(11, 11, 117, 117), f.L(20), Solid(Palette::PIT_RIM));
    painter.FillRoundedRect(f.R(16, 16, 112, 112), f.L(16),
                            Solid(Palette::Mix(shade.dark, Palette::PIT_TOP, 0.2f)));
    engine::Color lid = Palette::Mix(shade.base, shade.dark, 0.3f);
    // The lid is 80 units wide here against 86 on a standing crate, which makes it look further
    // down.
    painter.FillRoundedRect(f.R(24, 24, 104, 104), f.L(6), Solid(lid));
    Brush seam = Solid(Palette::WithAlpha(shade.dark, 0.6f));
    painter.Line(f.P(25, 51), f.P(103, 51), f.L(2.5f), seam);
    painter.Line(f.P(25, 77), f.P(103, 77), f.L(2.5f), seam);
    PaintSymbol(painter, colour, f.P(64, 65), f.L(40), Palette::WithAlpha(Palette::WHITE, 0.5f));
    // The rim shades the sunk lid from above.
    painter.FillRoundedRect(f.R(16, 16, 112, 40), f.L(16),
                            Vertical(f, Palette::WithAlpha(Palette::PIT_TOP, 0.55f),
                                     Palette::WithAlpha(Palette::PIT_TOP, 0), 16, 40));
}

// Takes a centre and radius already mapped by the caller, unlike the drawings that take a frame;
// every measure is a share of the radius, so the badge keeps its look at any size.
void ArtPainter::DrawCheckBadge(Painter& painter, Point center, float radius)
{
    painter.SoftCircle({center.x, center.y + radius * 0.12f}, radius, radius * 0.18f, Palette::SHADOW);
    painter.FillCircle(center, radius, Solid(Palette::WHITE));
    // Short stroke, then long: at radius 10 the check starts 4.6 left and 0.2 below the centre,
    // dips to 1.2 left and 3.6 below, and ends 4.8 right and 3.4 above.
    Point check[] = {{center.x - radius * 0.46f, center.y + radius * 0.02f},
                     {center.x - radius * 0.12f, center.y + radius * 0.36f},
                     {center.x + radius * 0.48f, center.y - radius * 0.34f}};
    painter.Polyline(check, radius * 0.3f, Solid(Palette::CHECK));
}

} // namespace Art
