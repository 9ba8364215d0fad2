#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class Text;
}

// A screen title made from the current screen's name, in upper case, on the text widget of its
// own object when its screen starts.
class LevelTextLoader : public engine::Cloneable<LevelTextLoader>
{
public:
    LevelTextLoader() = default;
    LevelTextLoader(const LevelTextLoader&) = default;

protected:
    void OnStart() override;

private:
    engine::Ref<engine::Text> levelText;
};
