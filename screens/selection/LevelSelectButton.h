#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <optional>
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
// is unlocked and exists and shows its number. A finished level (its best stars stored, or a
// later level unlocked) shows its three star places in a dark well, hollow, and over them as many
// filled stars as the player's best result; so a finish with no star still reads apart from a
// level never played, which shows no stars. The next level to play (the first unlocked one not
// finished) wears its ring. The code only ever unlocks.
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
    // Optional: the dark well behind the stars, and the ring of the next level to play; hidden in
    // the layout.
    engine::Ref<engine::Image> starWell;
    engine::Ref<engine::Image> nextRing;

    void EnableButton();
    void EnableStars();

    // Whether `level` counts as finished: its best stars are stored, or a later level is unlocked.
    static bool IsFinished(int level);
    // The first unlocked level not finished yet, or none when every unlocked level is.
    static std::optional<int> NextToPlay();

    const std::string& Key() const { return key; }

protected:
    void OnStart() override;

private:
    std::string key;
    engine::Ref<engine::Button> button;
};
