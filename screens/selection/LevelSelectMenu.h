#pragma once

#include "engine/core/Component.h"

// One page of the level-selection screen. It only carries the total of collected stars the
// player needs to page forward onto it; the page's level buttons are its object's children.
class LevelSelectMenu : public engine::Cloneable<LevelSelectMenu>
{
public:
    LevelSelectMenu() = default;
    LevelSelectMenu(const LevelSelectMenu&) = default;

    // Set by the layout.
    int starAmmount = 0;

    int StarAmmount() const { return starAmmount; }
};
