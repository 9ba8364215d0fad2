#pragma once

#include "engine/core/Component.h"

// Shows the player's total of collected stars against the most the levels can give, as
// "collected / three times the level count", on the text widget of its own object when its
// screen starts.
class StarCounterLoader : public engine::Cloneable<StarCounterLoader>
{
public:
    static constexpr const char* FORMAT = "{0} / {1}";

    StarCounterLoader() = default;
    StarCounterLoader(const StarCounterLoader&) = default;

protected:
    void OnStart() override;
};
