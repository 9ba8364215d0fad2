#pragma once

#include "engine/core/Component.h"

// Marks its object, when its screen starts, to survive every later screen load.
class DontDestroy : public engine::Cloneable<DontDestroy>
{
public:
    DontDestroy() = default;
    DontDestroy(const DontDestroy&) = default;

protected:
    void OnStart() override;
};
