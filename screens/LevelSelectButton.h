#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine
{
class Button;
class Image;
class Text;
} // namespace engine

// One level's button on the level-selection screen. The layout shows it locked (not
// interactable, number hidden, no stars); when the screen starts it unlocks itself if its level
// is unlocked and exists, shows its number and three empty stars, and over them as many filled
// stars as the player's best result on the level. The code only ever unlocks.
class LevelSelectButton : public engine::Cloneable<LevelSelectButton>
{
public:
    static constexpr const char* FORMAT = "Level_{0}_StarCount";

    LevelSelectButton() = default;
    LevelSelectButton(const LevelSelectButton&) = default;

    // Set by the layout.
    int level = 0;
    engine::Ref<engine::Text> text;
    std::vector<engine::Ref<engine::Image>> disabledStars;
    std::vector<engine::Ref<engine::Image>> stars;

    void EnableButton();
    void EnableStars();

    const std::string& Key() const { return key; }

protected:
    void OnStart() override;

private:
    std::string key;
    engine::Ref<engine::Button> button;
};
