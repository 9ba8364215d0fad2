#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"

class LevelSelect;

// The box the level-selection pages lie in: whenever the layout places it, it works out how many
// pages fit side by side at a size a player can read and hit (a level button at least
// LEAST_BUTTON canvas units across, its number no smaller than the letterboxed portrait screen drew
// it), tells the pager, and gives `row` (its child laid out as a row of the pages) that many pages'
// room, scaled down uniformly where the box is smaller.
class PageSpread : public engine::Cloneable<PageSpread, engine::Widget>
{
public:
    PageSpread() = default;
    PageSpread(const PageSpread&) = default;

    // 44 pixels on a phone 360 pixels across: the smallest target a finger hits.
    static constexpr float LEAST_BUTTON = 132;

    // Set by the layout.
    engine::Ref<LevelSelect> pager;
    engine::Ref<engine::Widget> row;
    // A page as each shape lays it out, the gap between two pages and a level button's side, in
    // design units.
    engine::Vec2 portraitPage, landscapePage;
    float gap = 0;
    float buttonSide = 0;

    struct Fit
    {
        int pages = 1;
        // The room the row is laid out on: the pages and their gaps.
        engine::Vec2 room;
    };
    // The most pages, of `page` each, that fit in a box of `box` design units (of `scale` canvas
    // units each) at the sizes above, at most `available`; always one at least. `reference` is the
    // canvas's Canvas::ReferenceScale. Pure, for the tests too.
    Fit FitIn(engine::Vec2 box, float scale, float reference, engine::Vec2 page, int available) const;

protected:
    void OnPlaced() override;
};
