#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class Text;
}

// A screen title on the text widget of its own object when its screen starts: the localised text
// "title_" + the screen's name in lower case with underscores for blanks, or, where the texts
// have none, the screen's name in upper case.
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
