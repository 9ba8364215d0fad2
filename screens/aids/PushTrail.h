#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tiles/Direction.h"
#include "game/PlayListener.h"
#include "rules/PushPreview.h"

#include <optional>
#include <utility>
#include <vector>

namespace engine
{
class SpriteDisplay;
}
class Crate;
class Player;

// The push preview on the level screen: a faint trail of dots to where a crate would come to rest
// if pushed (PushPreview), with a mark on that cell for resting, locking on its switch or falling
// into a hole. It shows while a direction is held on the pad and a crate stands next to the
// player that way (and, once that push starts, until the crate has stopped), or while the mouse
// rests on a crate next to the player on the desktop. It never changes play. It hides under a
// dialog and after the finish, and asks the desktop loop for a frame whenever the trail changes.
class PushTrail : public engine::Cloneable<PushTrail>, public PlayListener
{
public:
    PushTrail() = default;
    PushTrail(const PushTrail&);

    // Set by the layout. The dot is a template, copied as a trail needs more dots (inactive).
    engine::Ref<Player> player;
    engine::Ref<engine::SpriteDisplay> dotTemplate;
    engine::Ref<engine::SpriteDisplay> restMark;
    engine::Ref<engine::SpriteDisplay> lockMark;
    engine::Ref<engine::SpriteDisplay> fallMark;

    // The trail on show, if any.
    const std::optional<PushPreview::Trail>& Shown() const { return shown; }

    void OnCratePushed(Crate& crate) override;
    void OnLevelFinished() override;
    // Whatever moves a piece makes the trail foreseen before stale.
    void OnPlayerStepped() override { ++boardChanges; }
    void OnCrateFell(Crate&) override { ++boardChanges; }
    void OnCrateSlid(Crate&) override { ++boardChanges; }
    void OnCrateRode(Crate&) override { ++boardChanges; }
    void OnCrateLocked(Crate&) override { ++boardChanges; }
    void OnUndone() override { ++boardChanges; }
    void OnRedone() override { ++boardChanges; }
    void OnMovesChanged(int) override { ++boardChanges; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    using Target = std::pair<Crate*, engine::Direction>;

    // The crate the held pad direction or the resting mouse points at, with the way it would go.
    std::optional<Target> HeldTarget(const Player& walker) const;
    std::optional<Target> HoverTarget(const Player& walker) const;
    // Whether a dialog or panel covers the screen.
    static bool Covered();
    void Show(const std::optional<PushPreview::Trail>& trail);
    void Place(engine::SpriteDisplay* mark, engine::Cell cell);
    engine::SpriteDisplay* Dot(std::size_t index);
    void HideAll();

    std::optional<PushPreview::Trail> shown;
    // The crate of a push under way whose trail stays while it moves, and the held way it went.
    engine::Ref<Crate> pushed;
    engine::Direction pushedWay = engine::Direction::Up;
    std::vector<engine::Ref<engine::SpriteDisplay>> dots;
    bool finished = false;
    // The board's moves told so far, and the target and count the trail on show was foreseen for:
    // a frame with neither changed shows the same trail without foreseeing it again.
    unsigned long boardChanges = 0;
    engine::Ref<Crate> foreseenCrate;
    engine::Direction foreseenWay = engine::Direction::Up;
    unsigned long foreseenAt = 0;
};
