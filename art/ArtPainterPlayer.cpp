/*
 * Paints the player for four facings, each with one idle picture and a walk cycle. PlayerJobs only
 * queues the work: each job holds a facing and a step, and calls Player once it is given a
 * painter. Player sends Down and Up to the front drawing and Left and Right to the side drawing,
 * which knows just the left-facing pose, so Right is made by flipping the finished pixels. Both
 * drawings take their motion from Bob and Stride and paint from back to front, so the order of
 * their calls decides what hides what.
 */
#include "art/ArtNames.h"
#include "art/ArtPainter.h"
#include "art/Palette.h"

#include <algorithm>
#include <numbers>

namespace Art
{

namespace
{

constexpr float PI = std::numbers::pi_v<float>;

// Mid-stride frames lift the body a little, which reads as a bounce.
float Bob(int step)
{
    // Heights grow downwards, so -3 raises the body. Steps other than 1 and 3, the idle step -1
    // among them, stay at rest.
    return step == 1 || step == 3 ? -3.0f : 0.0f;
}

// How far the leading foot is ahead in a frame: + on stride 1, - on stride 3.
float Stride(int step)
{
    // An idle picture (step -1) and the walk frames 0 and 2 get 0 here and from Bob, so they come
    // out alike.
    return step == 1 ? 1.0f : step == 3 ? -1.0f : 0.0f;
}

} // namespace

void ArtPainter::PlayerJobs(Jobs& jobs)
{
    struct Pose
    {
        engine::Direction facing;
        const char* idle;
        // Read only while the jobs are being named; the queued lambdas use nothing but the facing.
        const std::array<const char*, PLAYER_WALK_FRAMES>* walk;
    };
    const Pose poses[] = {{engine::Direction::Down, PLAYER_DOWN_IDLE, &PLAYER_DOWN},
                          {engine::Direction::Up, PLAYER_UP_IDLE, &PLAYER_UP},
                          {engine::Direction::Left, PLAYER_LEFT_IDLE, &PLAYER_LEFT},
                          {engine::Direction::Right, PLAYER_RIGHT_IDLE, &PLAYER_RIGHT}};
    for (const auto& pose : poses)
    {
        // The lambda copies the pose, since the local table is gone by the time a job runs later.
        // Step -1 stands for idle.
        AddSquareJob(jobs, pose.idle, CELL_SIZE, [pose](Painter& p) { Player(p, pose.facing, -1); });
        for (int step = 0; step < PLAYER_WALK_FRAMES; ++step)
        {
            AddSquareJob(jobs, (*pose.walk)[step], CELL_SIZE,
                         [pose, step](Painter& p) { Player(p, pose.facing, step); });
        }
    }
}

void ArtPainter::Player(Painter& painter, engine::Direction facing, int step)
{
    Frame frame{0, 0, static_cast<float>(CELL_SIZE)};
    if (facing == engine::Direction::Left || facing == engine::Direction::Right)
    {
        DrawPlayerSide(painter, frame, step);
        // The flip must come last and turns the whole target, so the picture may hold nothing but
        // this player.
        if (facing == engine::Direction::Right)
        {
            Mirror(painter.Target());
        }
    }
    else
    {
        DrawPlayerFront(painter, frame, facing == engine::Direction::Down, step);
    }
}

void ArtPainter::DrawPlayerFront(Painter& painter, const Frame& f, bool facingViewer, int step)
{
    float bob = Bob(step);
    float stride = Stride(step);
    // Seen from behind, the foot that steps forward moves up the picture instead of down.
    float reach = facingViewer ? 5.0f : -5.0f;
    Brush foot = Brush::Solid(Palette::PLAYER_DARK);
    Brush hand = Brush::Solid(Palette::Mix(Palette::PLAYER_DARK, Palette::PLAYER, 0.35f));
    // The shadow and the feet leave out bob: they stay on the ground while the rest of the body
    // rises.
    painter.SoftEllipse(f.P(64, 110), f.L(36), f.L(9), f.L(4), Palette::WithAlpha(Palette::SHADOW, 0.28f));
    // On step 1 facing the viewer, this foot goes to 104 + 5 = 109 and the other to 99; from
    // behind the two heights swap.
    painter.FillEllipse(f.P(47, 104 + reach * stride), f.L(12), f.L(8), foot);
    painter.FillEllipse(f.P(81, 104 - reach * stride), f.L(12), f.L(8), foot);
    // The hands swing by stride alone, the same in both views. On step 1 they sit at 75 - 3 - 4 =
    // 68 and 75 - 3 + 4 = 76.
    painter.FillCircle(f.P(25, 75 + bob - 4 * stride), f.L(9.5f), hand);
    painter.FillCircle(f.P(103, 75 + bob + 4 * stride), f.L(9.5f), hand);
    painter.Line(f.P(64, 30 + bob), f.P(64, 15 + bob), f.L(3.5f), foot);
    painter.FillCircle(f.P(64, 13 + bob), f.L(6.5f), Brush::Solid(Palette::ANTENNA));
    // The body goes over the inner edges of the hands, the tops of the feet and the root of the
    // antenna, so none of them shows a gap. The gradient's ends carry bob as well, or the shading
    // would slide across the body on a stride.
    painter.FillEllipse(
        f.P(64, 66 + bob), f.L(41), f.L(40),
        Brush::Vertical(Palette::PLAYER_LIGHT, Palette::PLAYER, f.P(0, 30 + bob).y, f.P(0, 100 + bob).y));
    painter.FillEllipse(f.P(50, 42 + bob), f.L(12), f.L(7),
                        Brush::Solid(Palette::WithAlpha(Palette::WHITE, 0.22f)));
    if (!facingViewer)
    {
        return;
    }
    painter.FillEllipse(
        f.P(64, 84 + bob), f.L(24), f.L(14),
        Brush::Solid(Palette::WithAlpha(Palette::Mix(Palette::PLAYER_LIGHT, Palette::WHITE, 0.4f), 0.45f)));
    Brush white = Brush::Solid(Palette::WHITE);
    Brush ink = Brush::Solid(Palette::INK);
    // Pupil and glint are shifted the same way in both eyes, so the gaze is parallel and not
    // crossed.
    for (float x : {50.0f, 78.0f})
    {
        painter.FillEllipse(f.P(x, 58 + bob), f.L(10), f.L(12), white);
        painter.FillCircle(f.P(x + 1, 61 + bob), f.L(5.5f), ink);
        painter.FillCircle(f.P(x + 3, 58.5f + bob), f.L(2), white);
    }
    painter.FillEllipse(f.P(37, 73 + bob), f.L(7), f.L(4.5f), Brush::Solid(Palette::CHEEK));
    painter.FillEllipse(f.P(91, 73 + bob), f.L(7), f.L(4.5f), Brush::Solid(Palette::CHEEK));
    // The arc passes through PI / 2, which points down, so it bends into a smile.
    painter.StrokeArc(f.P(64, 70 + bob), f.L(8), 0.45f, PI - 0.45f, f.L(3.2f), ink);
}

void ArtPainter::DrawPlayerSide(Painter& painter, const Frame& f, int step)
{
    // Drawn facing left; facing right is the mirror image.
    float bob = Bob(step);
    float stride = Stride(step);
    Brush nearFoot = Brush::Solid(Palette::PLAYER_DARK);
    Brush farFoot = Brush::Solid(Palette::Mix(Palette::PLAYER_DARK, Palette::INK, 0.35f));
    painter.SoftEllipse(f.P(64, 110), f.L(34), f.L(9), f.L(4), Palette::WithAlpha(Palette::SHADOW, 0.28f));
    // On step 1 the feet are widest apart, far at 88 and near at 40; on step 3 they cross to 60
    // and 68. The near foot is painted second and 2 lower, which puts it in front.
    painter.FillEllipse(f.P(74 + 14 * stride, 103), f.L(12), f.L(8), farFoot);
    painter.FillEllipse(f.P(54 - 14 * stride, 105), f.L(12), f.L(8), nearFoot);
    // The arm swings against the near foot and peeks out from behind the body.
    painter.FillCircle(f.P(stride > 0   ? 98.0f
                           : stride < 0 ? 30.0f
                                        : 97.0f,
                           80 + bob),
                       f.L(9.5f), Brush::Solid(Palette::Mix(Palette::PLAYER_DARK, Palette::PLAYER, 0.35f)));
    painter.Line(f.P(68, 30 + bob), f.P(74, 16 + bob), f.L(3.5f), nearFoot);
    painter.FillCircle(f.P(75, 14 + bob), f.L(6.5f), Brush::Solid(Palette::ANTENNA));
    painter.FillEllipse(
        f.P(64, 66 + bob), f.L(39), f.L(40),
        Brush::Vertical(Palette::PLAYER_LIGHT, Palette::PLAYER, f.P(0, 30 + bob).y, f.P(0, 100 + bob).y));
    painter.FillEllipse(f.P(56, 42 + bob), f.L(12), f.L(7),
                        Brush::Solid(Palette::WithAlpha(Palette::WHITE, 0.22f)));
    Brush white = Brush::Solid(Palette::WHITE);
    Brush ink = Brush::Solid(Palette::INK);
    // Three-quarter view: the far eye is narrower and both look the way the player walks.
    painter.FillEllipse(f.P(62, 58 + bob), f.L(7.5f), f.L(11.5f), white);
    // The pupils sit 3 and 4 left of their eyes' centres, towards the walking direction.
    painter.FillCircle(f.P(59, 61 + bob), f.L(5), ink);
    painter.FillCircle(f.P(60.5f, 58.5f + bob), f.L(1.8f), white);
    painter.FillEllipse(f.P(40, 58 + bob), f.L(9.5f), f.L(12), white);
    painter.FillCircle(f.P(36, 61 + bob), f.L(5.5f), ink);
    painter.FillCircle(f.P(38, 58.5f + bob), f.L(2), white);
    painter.FillEllipse(f.P(31, 73 + bob), f.L(6), f.L(4.5f), Brush::Solid(Palette::CHEEK));
    painter.StrokeArc(f.P(44, 71 + bob), f.L(7), 0.5f, PI - 0.6f, f.L(3.2f), ink);
}

void ArtPainter::Mirror(engine::Picture& picture)
{
    for (int y = 0; y < picture.height; ++y)
    {
        // Rows lie one after another, width pixels each. The cast comes before the product, so the
        // offset is not computed in int.
        auto row = picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width;
        std::reverse(row, row + picture.width);
    }
}

} // namespace Art
