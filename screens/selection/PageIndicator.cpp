#include "screens/selection/PageIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "screens/selection/LevelSelect.h"

void PageIndicator::OnFrame()
{
    auto* text = Object().Get<engine::Text>();
    const LevelSelect* shown = pager.Get();
    if (!text || !shown || pageCount <= 0)
        return;
    text->SetText(std::to_string(shown->ActiveIndex() + 1) + " / " + std::to_string(pageCount));
}
