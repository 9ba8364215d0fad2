#pragma once

#include "engine/core/Vector.h"

namespace engine
{

// The shape a canvas is laid out for: portrait (taller than wide, and square) or landscape.
enum class Shape
{
    Portrait,
    Landscape
};

// The canvas the widgets and the board are laid out on, in design units. Its short side is always
// SHORT_SIDE units and its long side follows the shape of the output it is shown on (window,
// browser page, screenshot), so a design unit is as large on a landscape screen as on a portrait
// one of the same height, and nothing is ever drawn smaller than on the portrait canvas the game
// was first designed on. Outputs longer than MAX_ASPECT to one keep that shape, with bars beyond.
class Canvas
{
public:
    static constexpr float SHORT_SIDE = 1080;
    // The canvas of a 9:16 portrait output: the reference the first screens, the level cameras and
    // the level checker's board area are measured on.
    static constexpr Vec2 PORTRAIT{1080, 1920};
    static constexpr float MAX_ASPECT = 2.4f;

    // The canvas for an output of that many pixels (the portrait reference for an empty one).
    static Vec2 SizeFor(float outputWidth, float outputHeight);
    static Shape ShapeOf(Vec2 canvasSize);
    // How much the portrait reference would have been scaled to show, letterboxed, on an output
    // of this canvas's shape, against one design unit of this canvas: 1 on the reference itself,
    // 0.5625 on 16:9. Laid out no smaller than this, a text is never smaller than it was.
    static float ReferenceScale(Vec2 canvasSize);
};

} // namespace engine
