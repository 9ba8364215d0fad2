#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine
{
class Camera;
class Widget;
} // namespace engine

class WindowHandler;

// The level screen without its pad: while swipes are the control scheme, the widgets below the
// board move to the places the layout gives them for swipes (one row along the bottom) when the
// screen starts, and once the level is built the camera frames the board again in the larger room
// that leaves. The board grows by at most MAX_GROWTH and never shrinks below the level's own
// framing; it is centred in the room. While `padRoomPanel` is shown (controls laid out in the
// pad's room), the level's own framing comes back. With the on-screen pad nothing changes.
class SwipeRoom : public engine::Cloneable<SwipeRoom>
{
public:
    SwipeRoom() = default;
    SwipeRoom(const SwipeRoom&) = default;

    // The board's cells in world units: x from left to right, y from bottom to top.
    struct Extent
    {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    struct Place
    {
        engine::Ref<engine::Widget> widget;
        // Where the widget goes with swipes, in its parent's coordinates.
        engine::Rect swipeRect;
    };

    // How much larger the board may be drawn than the level's own framing.
    static constexpr float MAX_GROWTH = 1.25f;
    // Floor left round the board, in cells.
    static constexpr float MARGIN_CELLS = 0.25f;

    // Set by the layout.
    std::vector<Place> places;
    engine::Ref<engine::Camera> camera;
    // The canvas area (pixels, y down) the board may take with swipes.
    engine::Rect swipeArea;
    // Optional: a panel whose controls need the pad's room while it is shown.
    engine::Ref<WindowHandler> padRoomPanel;
    // The board's extent once the level is built; none before, or when it cannot be told.
    std::function<std::optional<Extent>()> boardExtent;

    // The camera (size, centre x, centre y) that frames `board` in `area`, starting from the level's
    // own camera size; pure, for the layout's tests as well.
    struct Framing
    {
        float size, x, y;
    };
    static Framing Frame(const Extent& board, const engine::Rect& area, float levelSize);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Apply(bool roomy);

    bool swipes = false;
    bool framed = false;
    bool roomy = false;
    // The level's own camera, kept when the board is first framed again.
    Framing level{};
    Framing room{};
};
