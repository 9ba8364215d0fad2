/*
 * Chooses how many level pages stand side by side and sizes the row to hold them. OnPlaced
 * measures the box, takes a count from FitIn and hands it to the pager, then writes one layout
 * rule for both shapes. The pager gets its count even when the row has no Layout.
 */
#include "screens/selection/PageSpread.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSystem.h"
#include "screens/selection/LevelSelect.h"

#include <algorithm>

PageSpread::Fit PageSpread::FitIn(engine::Vec2 box, float scale, float reference, engine::Vec2 page,
                                  int available) const
{
    // Counts down so that the largest fit wins; a single page is the fallback and is not held to
    // the size limits.
    for (int pages = std::max(available, 1); pages > 1; --pages)
    {
        const engine::Vec2 room{static_cast<float>(pages) * page.x + static_cast<float>(pages - 1) * gap,
                                page.y};
        // With pages 700 by 1000, a gap of 100 and a box 1500 by 1000, three pages need 2300
        // across and shrink to about 0.65. A button of side 200 at scale 1 then comes to about
        // 130, under LEAST_BUTTON, so two pages are tried next.
        const float shrink = std::min({1.0f, box.x / room.x, box.y / room.y});
        const float canvas = shrink * scale;
        if (buttonSide * canvas >= LEAST_BUTTON && canvas >= reference)
            return {pages, room};
    }
    return {1, page};
}

void PageSpread::OnPlaced()
{
    LevelSelect* select = pager.Get();
    engine::Widget* pages = row.Get();
    if (!select || !pages)
        return;
    const engine::Vec2 canvas = engine::Runtime::Current().Ui().CanvasSize();
    const bool landscape = engine::Canvas::ShapeOf(canvas) == engine::Shape::Landscape;
    const Fit fit = FitIn(LocalRect().Size(), Scale(), engine::Canvas::ReferenceScale(canvas),
                          landscape ? landscapePage : portraitPage, select->PageCount());
    select->SetPagesShown(fit.pages);
    engine::Layout* layout = pages->Object().Get<engine::Layout>();
    if (!layout)
        return;
    const engine::Layout::Rule rule{engine::Place::Scaled(fit.room), engine::Arrangement::Row(gap)};
    // An unchanged rule is not written again, so repeated placements leave the layout alone.
    if (!(layout->For(engine::Shape::Portrait) == rule) || !(layout->For(engine::Shape::Landscape) == rule))
        layout->Portrait(rule.place, rule.arrangement).Landscape(rule.place, rule.arrangement);
}
