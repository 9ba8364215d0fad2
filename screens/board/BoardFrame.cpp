/*
 * Chooses which part of the portrait design the board camera shows and where on the canvas it
 * lands. Placement and the per-frame call both end in Apply, which asks Roomy and boardExtent to
 * pick one of two static framings. Both are measured against LEVEL_AREA, so the scale of the room
 * framing is bounded by the one the level framing gives.
 */
#include "screens/board/BoardFrame.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/render/CameraView.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/GameManager.h"
#include "screens/panels/WindowHandler.h"

#include <algorithm>

namespace
{
// How much a design area is scaled to fit a target, as Camera::Frame fits it.
float FitScale(const engine::Rect& area, const engine::Rect& target)
{
    return std::min(target.width / area.width, target.height / area.height);
}
} // namespace

engine::Camera::Frame BoardFrame::LevelFraming(const engine::Rect& levelTarget)
{
    return {engine::Canvas::PORTRAIT, LEVEL_AREA, levelTarget};
}

engine::Camera::Frame BoardFrame::RoomFraming(const Extent& board, engine::Vec2 centre, float size,
                                              const engine::Rect& target, const engine::Rect& levelTarget)
{
    // The board with its margin as the level's camera draws it on the portrait design.
    const engine::CameraView designed(centre, size, engine::Canvas::PORTRAIT);
    // Canvas y runs down while world y runs up, so the board's top edge gives the low corner;
    // swapping them would make the height negative.
    const engine::Vec2 low = designed.WorldToCanvas({board.left - MARGIN_CELLS, board.top + MARGIN_CELLS});
    const engine::Vec2 high =
        designed.WorldToCanvas({board.right + MARGIN_CELLS, board.bottom - MARGIN_CELLS});
    const engine::Rect drawn{low.x, low.y, high.x - low.x, high.y - low.y};
    const float level = FitScale(LEVEL_AREA, levelTarget);
    // With a level scale of 0.8 and a fit of 1.5, the scale stops at 0.8 * 1.25 = 1.0, and a
    // target 600 wide shows 600 design units. A fit of 0.5 is raised to 0.8, so that board runs
    // past the target.
    const float scale = std::clamp(FitScale(drawn, target), level, level * MAX_GROWTH);
    // The part of the design that fills the target at that scale, around the board's middle.
    const engine::Vec2 middle = drawn.Centre();
    const engine::Vec2 shown{target.width / scale, target.height / scale};
    return {
        engine::Canvas::PORTRAIT, {middle.x - shown.x / 2, middle.y - shown.y / 2, shown.x, shown.y}, target};
}

bool BoardFrame::Roomy() const
{
    if (engine::Canvas::ShapeOf(engine::Runtime::Current().Ui().CanvasSize()) == engine::Shape::Landscape)
        return true;
    const GameManager* manager = GameManager::Instance();
    const WindowHandler* panel = padRoomPanel.Get();
    return manager && manager->IsSwipeControl() && !(panel && panel->IsActive());
}

void BoardFrame::Apply()
{
    engine::Camera* view = camera.Get();
    const engine::Widget* level = levelBox.Get();
    if (!view || !level)
        return;
    const engine::Rect levelTarget = level->CanvasRect();
    std::optional<Extent> board = Roomy() && boardExtent ? boardExtent() : std::nullopt;
    const engine::Vec3 at = view->Object().Position();
    const engine::Camera::Frame frame =
        board ? RoomFraming(*board, at.XY(), view->OrthographicSize(), CanvasRect(), levelTarget)
              : LevelFraming(levelTarget);
    // The camera's own frame is compared too, so one set elsewhere is replaced. Without this
    // return, each OnFrame would request another frame.
    if (applied == frame && view->GetFrame() == frame)
        return;
    applied = frame;
    view->SetFrame(frame);
    engine::Runtime::Current().Loop().RequestFrame();
}

void BoardFrame::OnFrame()
{
    Apply();
}
