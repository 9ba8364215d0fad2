#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/PlayListener.h"

#include <array>
#include <deque>
#include <optional>
#include <vector>

namespace engine
{
class Image;
class Text;
} // namespace engine
namespace engine
{
class TileLayer;
}
class WindowHandler;

// The level screen's first meetings: the first time a level has a kind of piece the player has
// not met (crates of more than one colour, ice, holes, arrows), a card with a small picture and a
// sentence explains it, one card after another when a level brings several. Each kind's card is
// shown once, remembered in the settings store; the "?" button shows the cards of the level's
// kinds again (or the goal, on a level with none). A tap anywhere or the back key closes a card.
// While a card is up the board cannot be reached and the rate prompt's countdown of play time
// waits.
class FirstMeetings : public engine::Cloneable<FirstMeetings>, public PlayListener
{
public:
    FirstMeetings() = default;
    FirstMeetings(const FirstMeetings&) = default;

    enum class Kind
    {
        Colours,
        Ice,
        Holes,
        Arrows,
        // Only for the "?" button on a level without any of the kinds above.
        Goal
    };
    static constexpr std::size_t PICTURE_COUNT = 4;

    // The component of the level on show, or nothing.
    static FirstMeetings* Instance() { return instance.Get(); }
    // The settings key that remembers the kind was met; nothing for the goal.
    static const char* StoreKey(Kind kind);

    // Set by the layout: the board's ice and arrow grids, the card panel, its title and text, and
    // its row of pictures.
    engine::Ref<engine::TileLayer> iceTilemap;
    engine::Ref<engine::TileLayer> arrowsTilemap;
    engine::Ref<WindowHandler> card;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> text;
    std::array<engine::Ref<engine::Image>, PICTURE_COUNT> pictures;

    // The kinds the level on show had when it was built, in the order their cards come.
    const std::vector<Kind>& KindsOnBoard() const { return levelKinds; }
    bool IsOpen() const { return showing.has_value(); }
    std::optional<Kind> Showing() const { return showing; }

    // Bound to the card (a tap anywhere on it) and called by the back key: the next card, if any.
    void Close();
    // Bound to the "?" button.
    void HelpButtonClicked();

    void OnLevelBuilt(const StarScore& score) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Open(std::deque<Kind> kinds);
    void ShowNext();
    void Fill(Kind kind);
    void HoldPlayTime(bool hold);
    std::vector<Kind> FindKinds() const;

    static engine::Ref<FirstMeetings> instance;
    std::vector<Kind> levelKinds;
    std::deque<Kind> queue;
    std::optional<Kind> showing;
    // Cards to open once every panel of the screen has taken its start-up look.
    bool openPending = false;
    bool holdingPlayTime = false;
};
