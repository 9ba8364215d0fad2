#pragma once

#include "engine/core/Component.h"

// Marks the wall grid: it blocks every move and causes no reaction.
class Wall : public engine::Cloneable<Wall>
{
public:
    Wall() = default;
    Wall(const Wall&) = default;
};
