#pragma once

#include "art/Frame.h"
#include "art/Painter.h"
#include "engine/render/PictureLibrary.h"
#include "engine/tiles/Direction.h"

#include <functional>
#include <vector>

namespace Art
{

// Paints every picture of the game, by the names of ArtNames.h, from nothing on disk. Each picture
// is a design of a fixed size in canvas pixels that can be painted at any size: AddAll puts every
// picture into the library unpainted (instantly), and each is painted at the sizes it is drawn at
// when it is first drawn there; PaintAll also paints them all at their design sizes at once, on
// short-lived threads that are all joined before it returns. Either way the pictures always come
// out the same. Board pictures are drawn on a 128-unit design grid through a Frame, so the logo
// reuses the board's crate and switch at a larger size. The symbol of each crate colour (circle,
// square, triangle, diamond, star) is shared by switches, crates and filled holes.
class ArtPainter
{
public:
    // Every picture, to be painted on demand (engine::Picture::painter), with no pixels yet.
    static void AddAll(engine::PictureLibrary& library);
    // Every picture, painted at its design size now (and able to paint itself at any other).
    static void PaintAll(engine::PictureLibrary& library);

    // The symbol of a crate colour (an index of ArtNames.h), filling about `size` pixels square;
    // an index that names no colour draws nothing.
    static void PaintSymbol(Painter& painter, int colour, Point center, float size, engine::Color color);

    // The game's icon for desktops and launchers, `size` pixels square: a crate locked on its
    // switch on a rounded tile of sky. Painted at the size it is shown, so small icons stay sharp.
    static engine::Picture AppIcon(int size);
    // The same crate on its switch for launchers that cut icons to a shape of their own (a circle,
    // a squircle): the sky fills the whole square and the face keeps inside the middle circle.
    static engine::Picture MaskableIcon(int size);

private:
    // The crate locked on its switch, filling `pad`.
    static void DrawIconFace(Painter& painter, const Frame& pad);

    enum class ButtonState
    {
        Normal,
        Pressed,
        Disabled
    };

    // One picture's design: its name, its size in canvas pixels and how it is drawn, in the units of
    // that size, by a painter of any scale. Designs share nothing, so any thread may paint any of
    // them.
    struct Design
    {
        const char* name;
        int width;
        int height;
        std::function<void(Painter&)> draw;
    };
    using Jobs = std::vector<Design>;
    // Adds the design of a square picture of `size` units drawn with draw(Painter&).
    template <class Draw> static void AddSquareJob(Jobs& jobs, const char* name, int size, Draw draw)
    {
        jobs.push_back({name, size, size, draw});
    }
    static Jobs AllDesigns();
    // The picture of a design: its size and painter, with pixels only when `paint` asks for them.
    static engine::Picture PictureOf(const Design& design, bool paint);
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
    // One piece of an ice sheet: `shape` is an index of IceShapes.
    static void DrawIceSheet(Painter& painter, const Frame& frame, int shape);
    static void DrawArrow(Painter& painter, const Frame& frame, engine::Direction facing);
    static void DrawPit(Painter& painter, const Frame& frame);
    static void DrawSwitch(Painter& painter, const Frame& frame, int colour);
    static void DrawCrate(Painter& painter, const Frame& frame, int colour, bool locked);
    static void DrawSunkCrate(Painter& painter, const Frame& frame, int colour);
    static void DrawCheckBadge(Painter& painter, Point center, float radius);

    // The player, a cell in size; step is -1 for the standing frame, else the walking frame 0..3.
    static void Player(Painter& painter, engine::Direction facing, int step);
    static void DrawPlayerFront(Painter& painter, const Frame& frame, bool facingViewer, int step);
    static void DrawPlayerSide(Painter& painter, const Frame& frame, int step);
    static void Mirror(engine::Picture& picture);

    static void WideButton(Painter& painter, ButtonState state);
    static void RoundButton(Painter& painter, ButtonState state);
    static void LevelButton(Painter& painter, ButtonState state);
    static void PadButton(Painter& painter, engine::Direction facing);
    static void StarPicture(Painter& painter, bool filled);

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

    static void ControlPad(Painter& painter);
    static void ControlSwipe(Painter& painter);
    static void Panel(Painter& painter);
    static void FocusRing(Painter& painter, float width, float height, float radius);
    static void Logo(Painter& painter);
    static void MenuBackground(Painter& painter);
};

} // namespace Art
