#pragma once

#include "art/Frame.h"
#include "art/Painter.h"
#include "engine/render/PictureLibrary.h"
#include "engine/tiles/Direction.h"

#include <functional>
#include <vector>

namespace Art
{

// Paints every picture of the game, by the names of ArtNames.h, at start-up, from nothing on disk.
// The groups of pictures are painted side by side on short-lived threads that are all joined before
// PaintAll returns, so the set is ready in a few milliseconds and always comes out the same. Board pictures
// are drawn on a 128-unit design grid through a Frame, so the logo reuses the board's crate and switch at a
// larger size. The symbol of each crate colour (circle, square, triangle, diamond, star) is shared by
// switches, crates and filled holes.
class ArtPainter
{
public:
    static void PaintAll(engine::PictureLibrary& library);

    // The symbol of a crate colour (an index of ArtNames.h), filling about `size` pixels square;
    // an index that names no colour draws nothing.
    static void PaintSymbol(Painter& painter, int colour, Point center, float size, engine::Color color);

    // The game's icon for desktops and launchers, `size` pixels square: a crate locked on its
    // switch on a rounded tile of sky. Painted at the size it is shown, so small icons stay sharp.
    static engine::Picture AppIcon(int size);

private:
    enum class ButtonState
    {
        Normal,
        Pressed,
        Disabled
    };

    // One job paints one picture; jobs share nothing, so any thread may run any of them.
    using Jobs = std::vector<std::function<engine::Picture()>>;
    // Adds the job that paints a square picture of `size` pixels with draw(Painter&).
    template <class Draw> static void AddSquareJob(Jobs& jobs, const char* name, int size, Draw draw)
    {
        jobs.push_back(
            [name, size, draw]
            {
                engine::Picture picture = Painter::Blank(name, size, size);
                Painter painter(picture);
                draw(painter);
                return picture;
            });
    }
    static void BoardJobs(Jobs& jobs);
    static void PlayerJobs(Jobs& jobs);
    static void ButtonJobs(Jobs& jobs);
    static void IconJobs(Jobs& jobs);
    static void ScreenJobs(Jobs& jobs);
    // The level-selection marks and the restart button (ArtPainterMarks.cpp).
    static void MarkJobs(Jobs& jobs);

    // Board pieces in a frame.
    static void DrawFloor(Painter& painter, const Frame& frame);
    static void DrawWall(Painter& painter, const Frame& frame);
    static void DrawIce(Painter& painter, const Frame& frame);
    // One piece of an ice sheet: `shape` is an index of TileTool::Data::IceShapes.
    static void DrawIceSheet(Painter& painter, const Frame& frame, int shape);
    static void DrawArrow(Painter& painter, const Frame& frame, engine::Direction facing);
    static void DrawPit(Painter& painter, const Frame& frame);
    static void DrawSwitch(Painter& painter, const Frame& frame, int colour);
    static void DrawCrate(Painter& painter, const Frame& frame, int colour, bool locked);
    static void DrawSunkCrate(Painter& painter, const Frame& frame, int colour);
    static void DrawCheckBadge(Painter& painter, Point center, float radius);

    // The player; step is -1 for the standing frame, else the walking frame 0..3.
    static engine::Picture Player(const char* name, engine::Direction facing, int step);
    static void DrawPlayerFront(Painter& painter, const Frame& frame, bool facingViewer, int step);
    static void DrawPlayerSide(Painter& painter, const Frame& frame, int step);
    static void Mirror(engine::Picture& picture);

    static engine::Picture WideButton(const char* name, ButtonState state);
    static engine::Picture RoundButton(const char* name, ButtonState state);
    static engine::Picture LevelButton(const char* name, ButtonState state);
    static engine::Picture PadButton(const char* name, engine::Direction facing);
    static engine::Picture StarPicture(const char* name, bool filled);

    static void DrawMusicNote(Painter& painter);
    static void DrawUndo(Painter& painter);
    // The undo arrow turned the other way.
    static void DrawRedo(Painter& painter);
    // A light bulb.
    static void DrawHint(Painter& painter);
    // A short thick arrow through the centre, heading `angle` (radians, clockwise from +x).
    static void DrawWay(Painter& painter, float angle);
    static void DrawReload(Painter& painter);
    static void DrawLevels(Painter& painter);
    static void DrawHome(Painter& painter);
    static void DrawLock(Painter& painter);
    static void DrawGear(Painter& painter);
    static void DrawPower(Painter& painter);
    static void DrawArrowHead(Painter& painter, Point tip, float angle, float length, const Brush& brush);

    static engine::Picture ControlPad();
    static engine::Picture ControlSwipe();
    static engine::Picture Panel();
    static engine::Picture Logo();
    static engine::Picture MenuBackground();
};

} // namespace Art
