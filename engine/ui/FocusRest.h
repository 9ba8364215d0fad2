#pragma once

#include "engine/core/Component.h"

namespace engine
{

// How a screen or a dialog rests while no widget has the focus (see Focus). Idle, the default: a
// direction or Tab brings the focus onto its first widget, and a confirm there is the screen's own
// (the main menu's start). Board: the directions belong to the screen (they walk the player, or
// step a watched solution), and Tab makes the rest one more stop between the last widget and the
// first. On a dialog it sits on the object of the backdrop that covers the canvas; for the screen
// itself, on any object without a widget.
class FocusRest : public Cloneable<FocusRest>
{
public:
    enum class Kind
    {
        Idle,
        Board
    };

    FocusRest() = default;
    explicit FocusRest(Kind kind) : kind(kind) {}
    FocusRest(const FocusRest& other) = default;

    Kind RestKind() const { return kind; }

private:
    Kind kind = Kind::Idle;
};

} // namespace engine
