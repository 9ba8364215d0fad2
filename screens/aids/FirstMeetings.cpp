/*
 * Shows a card for each kind of thing that a level holds and the player has not met yet, one after
 * another. Building the level fills the queue with the unmet kinds, and the next frame opens it.
 * ShowNext takes the front card and records it as met in the settings store; Close moves on to the
 * next card, or hides the panel after the last. The help button takes the same path with all kinds
 * of the level, met or not. A running play-time countdown is paused while cards are up.
 */
#include "screens/aids/FirstMeetings.h"

#include "art/ArtNames.h"
#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/PictureLibrary.h"
#include "engine/store/SettingsStore.h"
#include "engine/tiles/TileLayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/PlayEvents.h"
#include "game/SettingsKeys.h"
#include "rules/Crate.h"
#include "rules/Hole.h"
#include "screens/kept/GameRateManager.h"
#include "screens/panels/WindowHandler.h"

#include <set>
#include <string>

engine::Ref<FirstMeetings> FirstMeetings::instance;

namespace
{
struct CardLook
{
    const char* titleKey;
    const char* textKey;
    // A little row of cells that shows the idea.
    std::array<const char*, FirstMeetings::PICTURE_COUNT> pictures;
};

CardLook LookOf(FirstMeetings::Kind kind)
{
    using Kind = FirstMeetings::Kind;
    switch (kind)
    {
    case Kind::Colours:
        return {"meet_colours_title",
                "meet_colours_text",
                {Art::CRATE_BLUE, Art::SWITCH_BLUE, Art::CRATE_GREEN, Art::SWITCH_GREEN}};
    case Kind::Ice:
        return {
            "meet_ice_title", "meet_ice_text", {Art::PLAYER_RIGHT_IDLE, Art::CRATE_RED, Art::ICE, Art::ICE}};
    case Kind::Holes:
        return {"meet_hole_title",
                "meet_hole_text",
                {Art::CRATE_RED, Art::HOLE, Art::HOLE_RED, Art::PLAYER_LEFT_IDLE}};
    case Kind::Arrows:
        return {"meet_arrow_title",
                "meet_arrow_text",
                {Art::PLAYER_RIGHT_IDLE, Art::CRATE_RED, Art::ARROW_RIGHT, Art::ARROW_RIGHT}};
    case Kind::Goal:
        // Leaves the switch for the shared return below, so the goal card is also the fallback for
        // a value that no case names.
        break;
    }
    return {"tutorial_window4_title",
            "tutorial_window4_text",
            {Art::PLAYER_RIGHT_IDLE, Art::CRATE_RED, Art::FLOOR, Art::SWITCH_RED}};
}

engine::SettingsStore& Store()
{
    return engine::Runtime::Current().Store();
}

bool Met(FirstMeetings::Kind kind)
{
    const char* key = FirstMeetings::StoreKey(kind);
    // A kind without a key, a missing entry and a value that does not parse all count as not met.
    return key && Store().HasKey(key) && SettingsKeys::ParseBool(Store().GetString(key)).value_or(false);
}

bool HasTiles(const engine::Ref<engine::TileLayer>& grid)
{
    const engine::TileLayer* layer = grid.Get();
    return layer && layer->Grid().Count() > 0;
}
} // namespace

const char* FirstMeetings::StoreKey(Kind kind)
{
    switch (kind)
    {
    case Kind::Colours:
        return SettingsKeys::MET_COLOURS;
    case Kind::Ice:
        return SettingsKeys::MET_ICE;
    case Kind::Holes:
        return SettingsKeys::MET_HOLES;
    case Kind::Arrows:
        return SettingsKeys::MET_ARROWS;
    case Kind::Goal:
        break;
    }
    // Null tells callers that this kind is not remembered, so showing the goal card writes nothing
    // to the store.
    return nullptr;
}

void FirstMeetings::OnCreate()
{
    // The first instance keeps the shared slot; a later one does not replace it.
    if (!instance)
        instance = this;
    PlayEvents::Listen(*this);
    // Asked for while the screen is still small, the kinds are kept as the board is built, rather
    // than found by a walk over every piece of a big board once it stands.
    const engine::Scene& world = engine::Runtime::Current().World();
    world.FindComponents<Crate>();
    world.FindComponents<Hole>();
}

std::vector<FirstMeetings::Kind> FirstMeetings::FindKinds() const
{
    const engine::Scene& world = engine::Runtime::Current().World();
    std::vector<Kind> kinds;
    // A set, because different ids matter and not the number of crates: ids 1, 1, 1 give no colour
    // card, ids 1, 1, 2 do.
    std::set<int> colours;
    for (const Crate* crate : world.FindComponents<Crate>())
        colours.insert(crate->id);
    // The order of these checks is the order in which the cards appear.
    if (colours.size() > 1)
        kinds.push_back(Kind::Colours);
    if (HasTiles(iceTilemap))
        kinds.push_back(Kind::Ice);
    if (!world.FindComponents<Hole>().empty())
        kinds.push_back(Kind::Holes);
    if (HasTiles(arrowsTilemap))
        kinds.push_back(Kind::Arrows);
    return kinds;
}

void FirstMeetings::OnLevelBuilt(const StarScore&)
{
    // Counted once, as built: a crate that later falls into a hole still belongs to the level.
    levelKinds = FindKinds();
    queue.clear();
    for (Kind kind : levelKinds)
        if (!Met(kind))
            queue.push_back(kind);
    // The level may be built before the card has hidden itself at the screen's start.
    openPending = !queue.empty();
}

void FirstMeetings::OnFrame()
{
    if (!openPending)
        return;
    // Lowered before opening, so the cards open by themselves only once for each level built.
    openPending = false;
    Open(queue);
}

void FirstMeetings::HelpButtonClicked()
{
    // A click while a card is up is ignored; opening again would overwrite the queue and lose the
    // cards still waiting.
    if (IsOpen())
        return;
    std::vector<Kind> kinds = levelKinds;
    // A level with none of the special kinds still gets an answer, the card about the goal.
    if (kinds.empty())
        kinds.push_back(Kind::Goal);
    Open({kinds.begin(), kinds.end()});
}

void FirstMeetings::Open(std::deque<Kind> kinds)
{
    // The parameter is a copy, so OnFrame can pass the queue itself and have it overwritten here.
    queue = std::move(kinds);
    if (queue.empty())
        return;
    HoldPlayTime(true);
    ShowNext();
}

void FirstMeetings::ShowNext()
{
    // The queue must not be empty, as taking the front of an empty deque is undefined. Open and
    // Close both check before they call.
    const Kind kind = queue.front();
    queue.pop_front();
    showing = kind;
    // Remembered as soon as it is on show: a card seen once is never forced on the player again.
    if (const char* key = StoreKey(kind))
        Store().SetString(key, SettingsKeys::TRUE_TEXT);
    Fill(kind);
    if (WindowHandler* panel = card.Get())
        panel->Show();
}

void FirstMeetings::Close()
{
    if (!IsOpen())
        return;
    // With three cards, the first two calls each bring up the next card and the third hides the
    // panel. Play time stays held in between.
    if (!queue.empty())
    {
        ShowNext();
        return;
    }
    showing.reset();
    if (WindowHandler* panel = card.Get())
        panel->Hide();
    HoldPlayTime(false);
}

void FirstMeetings::Fill(Kind kind)
{
    const CardLook look = LookOf(kind);
    if (engine::Text* heading = title.Get())
        heading->SetLocalisationKey(look.titleKey);
    if (engine::Text* body = text.Get())
        body->SetLocalisationKey(look.textKey);
    for (std::size_t i = 0; i < PICTURE_COUNT; ++i)
    {
        engine::Image* image = pictures[i].Get();
        // A picture slot without a widget is skipped, and the others are still filled.
        if (!image)
            continue;
        image->SetPicture(engine::Runtime::Current().Pictures().Find(look.pictures[i]));
    }
}

void FirstMeetings::HoldPlayTime(bool hold)
{
    GameRateManager* rate = GameRateManager::Instance();
    // Only a countdown that was running is paused, and the flag remembers it. If it was not
    // counting when the cards opened, closing them must not start it.
    if (hold && rate && rate->IsCounting())
    {
        rate->PauseCountdown();
        holdingPlayTime = true;
    }
    else if (!hold && holdingPlayTime)
    {
        // Cleared even when the manager is gone, so a later close cannot start a countdown on the
        // strength of an old pause.
        holdingPlayTime = false;
        if (rate)
            rate->StartCountdown();
    }
}
