#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Place.h"

#include <optional>
#include <vector>

namespace engine
{
class Widget;
} // namespace engine

// The level screen without its pad: while swipes are the control scheme, the widgets the layout
// names take the places it gives them for swipes (in portrait, one row along the bottom, and the
// board's room down to it) when the screen starts; the board's framing follows its room (see
// BoardFrame). With the on-screen pad nothing changes.
class SwipeRoom : public engine::Cloneable<SwipeRoom>
{
public:
    SwipeRoom() = default;
    SwipeRoom(const SwipeRoom&) = default;

    struct Place
    {
        engine::Ref<engine::Widget> widget;
        // Where the widget goes with swipes, in portrait and, when given, in landscape.
        engine::Place portrait;
        std::optional<engine::Place> landscape;
    };

    // Set by the layout.
    std::vector<Place> places;

protected:
    void OnStart() override;
};
