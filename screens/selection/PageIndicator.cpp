/*
 * Rewrites the page label from the pager's current view, and leaves the old text alone while the
 * widget, the pager or the page count is missing.
 */
#include "screens/selection/PageIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "screens/selection/LevelSelect.h"

#include <algorithm>

void PageIndicator::Refresh()
{
    auto* text = Object().Get<engine::Text>();
    const LevelSelect* shown = pager.Get();
    if (!text || !shown || pageCount <= 0)
        return;
    // With several pages side by side, the first and last in view.
    const int first = shown->ViewStart() + 1;
    // From page 2 with two shown of five this gives 3; from page 5 the cap keeps it at 5.
    const int last = std::min(first + shown->PagesShown() - 1, pageCount);
    const std::string pages =
        first == last ? std::to_string(first) : std::to_string(first) + "–" + std::to_string(last);
    text->SetText(pages + " / " + std::to_string(pageCount));
}
