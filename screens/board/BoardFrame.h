#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <optional>

class WindowHandler;

// The board's box on the level screen: whenever the layout places it, and in each frame for what
// changes without a layout (the level built, a solution watched, the control scheme), the board
// camera's picture is framed in it. A level's camera is set for the portrait design; its own
// framing shows what the camera shows of that design's board area (LEVEL_AREA) fitted into
// `levelBox`, the board's place beside the pad. The room framing fits the board itself into this
// box, centred, no smaller than the level's own framing would draw it there and at most MAX_GROWTH
// times that. The room framing applies on a landscape canvas, and with swipes while `padRoomPanel`
// (controls laid out in the pad's room) is not shown; otherwise the level's own framing does.
class BoardFrame : public engine::Cloneable<BoardFrame, engine::Widget>
{
public:
    BoardFrame() = default;
    BoardFrame(const BoardFrame&) = default;

    // The board's cells in world units: x from left to right, y from bottom to top.
    struct Extent
    {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    // The board area of the portrait design that level cameras frame their boards in.
    static constexpr engine::Rect LEVEL_AREA{24, 372, 1032, 980};
    // How much larger the board may be drawn than the level's own framing.
    static constexpr float MAX_GROWTH = 1.25f;
    // Floor left round the board, in cells.
    static constexpr float MARGIN_CELLS = 0.25f;

    // Set by the layout.
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Widget> levelBox;
    engine::Ref<WindowHandler> padRoomPanel;
    // The board's extent once the level is built; none before, or when it cannot be told.
    std::function<std::optional<Extent>()> boardExtent;

    // The level's own framing shown in `levelTarget` (canvas units).
    static engine::Camera::Frame LevelFraming(const engine::Rect& levelTarget);
    // The frame that shows `board`, seen by a camera of `size` at `centre` as the level sets it, in
    // `target`, scaled against the level's own framing in `levelTarget`; pure, for the tests too.
    static engine::Camera::Frame RoomFraming(const Extent& board, engine::Vec2 centre, float size,
                                             const engine::Rect& target, const engine::Rect& levelTarget);

    // Frames the camera as the screen stands now.
    void Apply();

protected:
    void OnPlaced() override { Apply(); }
    void OnFrame() override;

private:
    bool Roomy() const;

    std::optional<engine::Camera::Frame> applied;
};
