#pragma once

#include "engine/core/Vector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

#include <optional>
#include <vector>

namespace engine
{

class GameObject;

// One layout of widget trees on a canvas, top down: each widget gets its place from its Layout
// (or keeps its own rectangle) in the box of the widget above it, a row, column or grid above it
// first giving it its slot; objects without a widget pass their box through to their children.
// Every widget on an object is placed alike, and hears OnPlaced once it is.
class LayoutPass
{
public:
    static void Apply(const std::vector<GameObject*>& roots, Vec2 canvasSize);

private:
    // What the children of a widget are laid out in: its box in its own design units, and the
    // canvas units one of them measures.
    struct Box
    {
        Vec2 size;
        float scale = 1;
    };
    explicit LayoutPass(Shape shape) : shape(shape) {}
    void Visit(GameObject& object, const Box& parent, const std::optional<Rect>& slot) const;
    void VisitChildren(GameObject& object, const Box& inside) const;

    Shape shape;
};

} // namespace engine
