#include "screens/controls/SwipeRoom.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "game/GameManager.h"
#include "screens/panels/WindowHandler.h"

#include <algorithm>

void SwipeRoom::OnStart()
{
    const GameManager* manager = GameManager::Instance();
    swipes = manager && manager->IsSwipeControl();
    if (!swipes)
        return;
    for (const Place& place : places)
        if (engine::Widget* widget = place.widget.Get())
            widget->SetRect(place.swipeRect);
}

void SwipeRoom::OnFrame()
{
    if (!swipes || !boardExtent)
        return;
    engine::Camera* view = camera.Get();
    if (!view)
        return;
    if (!framed)
    {
        const std::optional<Extent> board = boardExtent();
        if (!board)
            return;
        framed = true;
        const engine::Vec3 at = view->Object().Position();
        level = {view->OrthographicSize(), at.x, at.y};
        room = Frame(*board, swipeArea, level.size);
        Apply(true);
    }
    const WindowHandler* panel = padRoomPanel.Get();
    const bool wantsRoom = !(panel && panel->IsActive());
    if (wantsRoom != roomy)
        Apply(wantsRoom);
}

void SwipeRoom::Apply(bool roomyFraming)
{
    roomy = roomyFraming;
    engine::Camera* view = camera.Get();
    if (!view)
        return;
    const Framing& framing = roomy ? room : level;
    view->SetOrthographicSize(framing.size);
    view->Object().SetPosition({framing.x, framing.y, view->Object().Position().z});
}

SwipeRoom::Framing SwipeRoom::Frame(const Extent& board, const engine::Rect& area, float levelSize)
{
    // Canvas pixels per world unit: the camera shows 2 * size units over the canvas height.
    const float levelScale = engine::Canvas::PORTRAIT.y / (2 * levelSize);
    const float width = board.right - board.left + 2 * MARGIN_CELLS;
    const float height = board.top - board.bottom + 2 * MARGIN_CELLS;
    const float fits = std::min(area.width / width, area.height / height);
    const float scale = std::clamp(fits, levelScale, levelScale * MAX_GROWTH);
    // The board's centre lands on the area's centre (canvas y runs down, world y up).
    const engine::Vec2 centre = area.Centre();
    const float boardX = (board.left + board.right) / 2;
    const float boardY = (board.bottom + board.top) / 2;
    return {engine::Canvas::PORTRAIT.y / (2 * scale),
            boardX - (centre.x - engine::Canvas::PORTRAIT.x / 2) / scale,
            boardY + (centre.y - engine::Canvas::PORTRAIT.y / 2) / scale};
}
