#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class LevelSelect;

// A look for the level-selection screen: the text widget on its object shows which page of
// `pager` is on show, as "page / pages", counting from 1 ("first–last / pages" for several).
class PageIndicator : public engine::Cloneable<PageIndicator>
{
public:
    PageIndicator() = default;
    PageIndicator(const PageIndicator&) = default;

    // Set by the layout.
    engine::Ref<LevelSelect> pager;
    int pageCount = 0;

    // Shows the pages in view now (the pager calls it when they change).
    void Refresh();

protected:
    void OnFrame() override { Refresh(); }
};
