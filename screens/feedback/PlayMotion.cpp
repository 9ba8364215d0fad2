/*
 * Play events come in here and go out either to the PieceMotion of the piece concerned or to a new
 * GhostSprite in the world. Reduced motion is asked for at each event, so a change of the setting
 * counts from the next one. The one state kept is the list of sinking ghosts, which lets an undo
 * find the ghost lying where the crate came from. Pieces without a PieceMotion are passed over.
 */
#include "screens/feedback/PlayMotion.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteDisplay.h"
#include "game/GameManager.h"
#include "game/PlayEvents.h"
#include "rules/Crate.h"
#include "screens/feedback/GhostSprite.h"
#include "screens/feedback/PieceMotion.h"

#include <algorithm>
#include <cmath>

namespace
{
// Drawn above the hole and below every crate; the flash above the crates, below the player.
constexpr int SINK_SORTING_ORDER = 15;
constexpr int FLASH_SORTING_ORDER = 25;

engine::Scene& World()
{
    return engine::Runtime::Current().World();
}
} // namespace

void PlayMotion::OnCreate()
{
    PlayEvents::Listen(*this);
}

bool PlayMotion::Still()
{
    const GameManager* manager = GameManager::Instance();
    return manager && manager->ReducedMotion();
}

void PlayMotion::OnPlayerBlocked(engine::GameObject& player, engine::Vec2 way)
{
    if (Still() || !player.CompareTag("Player"))
        return;
    if (auto* motion = player.Get<PieceMotion>())
        motion->Bump(way);
}

void PlayMotion::OnCrateLocked(Crate& crate)
{
    Lock(crate.Object());
}

void PlayMotion::OnTutorialCrateLocked(engine::GameObject& crate)
{
    Lock(crate);
}

// Serves both the level's and the tutorial's crates, which is why it takes the plain object. The
// flash is drawn even when the crate has no PieceMotion.
void PlayMotion::Lock(engine::GameObject& crate)
{
    if (Still())
        return;
    if (auto* motion = crate.Get<PieceMotion>())
        motion->Settle();
    GhostSprite::Look look;
    look.seconds = FLASH_SECONDS;
    look.sizeFrom = 0.95f;
    look.sizeTo = 1.45f;
    look.tintFrom = {1, 1, 1, 0.8f};
    look.tintTo = {1, 1, 1, 0};
    GhostSprite::Spawn(World(), LOCK_FLASH, crate.Position().XY(), FlashPicture(), FLASH_SORTING_ORDER, look);
}

void PlayMotion::OnCrateFell(Crate& crate)
{
    if (Still())
        return;
    const auto* sprite = crate.Object().Get<engine::SpriteDisplay>();
    if (!sprite)
        return;
    // The crate drops below the floor: smaller, darker, gone into the filled hole beneath it.
    GhostSprite::Look look;
    look.seconds = SINK_SECONDS;
    // The ghost copies size and picture from the crate's own sprite, so it starts out looking like
    // the crate it stands for.
    look.sizeFrom = sprite->Size();
    look.sizeTo = sprite->Size() * 0.45f;
    look.tintFrom = {1, 1, 1, 1};
    look.tintTo = {0.35f, 0.35f, 0.4f, 0};
    // Ghosts destroy themselves, so their empty references are cleared here before another is
    // added; otherwise the list would grow with each fall.
    std::erase_if(sinking, [](const engine::Ref<GhostSprite>& ghost) { return !ghost; });
    sinking.emplace_back(&GhostSprite::Spawn(World(), SINKING_CRATE, crate.Object().Position().XY(),
                                             sprite->Picture(), SINK_SORTING_ORDER, look));
}

void PlayMotion::OnPieceStepping(engine::GameObject& piece, engine::Vec2 target)
{
    // The reverse of the other handlers' test: this look is for reduced motion alone.
    if (!Still())
        return;
    if (auto* motion = piece.Get<PieceMotion>())
        motion->DrawAt(target);
}

// The ghosts are searched before reduced motion is checked, so one that began sinking before the
// setting was turned on is removed too.
void PlayMotion::OnPieceTakenBack(engine::GameObject& piece, engine::Vec2 from)
{
    // A crate taken back out of its hole while still sinking into it is one crate, not two.
    std::erase_if(sinking,
                  [from](const engine::Ref<GhostSprite>& ghost)
                  {
                      GhostSprite* alive = ghost.Get();
                      if (alive && !alive->Object().Position().XY().NearlyEquals(from))
                          return false;
                      if (alive)
                          World().Destroy(alive->Object());
                      // Drops the entry both for a ghost just destroyed and for one that had
                      // already ended.
                      return true;
                  });
    if (Still())
        return;
    if (auto* motion = piece.Get<PieceMotion>())
        motion->Glide(from);
}

engine::PictureRef PlayMotion::FlashPicture()
{
    // Painted on the first call and shared by later flashes.
    static const engine::PictureRef picture = []
    {
        constexpr int SIZE = 64;
        auto flash = std::make_shared<engine::Picture>();
        flash->name = "lock_flash";
        flash->width = SIZE;
        flash->height = SIZE;
        flash->pixels.resize(static_cast<std::size_t>(SIZE) * SIZE);
        // Brightest in the middle, fading to nothing at the rim, with rounded corners.
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x)
            {
                // Distance of the pixel's centre from the middle, as a share of the half width:
                // 0.984 for column 0 and 0.016 for column 32.
                const float dx = std::fabs((x + 0.5f) / SIZE * 2 - 1);
                const float dy = std::fabs((y + 0.5f) / SIZE * 2 - 1);
                // The fourth powers give a rounded square: 0.5 along one axis reaches 0.5, while
                // 0.5 along both reaches about 0.59.
                const float reach = std::pow(std::pow(dx, 4.0f) + std::pow(dy, 4.0f), 0.25f);
                // Near the corners the reach passes 1, so without the clamp the square root below
                // would get a negative number.
                const float alpha = std::clamp(1 - reach, 0.0f, 1.0f);
                // The root lifts the faint part: 0.25 becomes 0.5, stored as 128.
                const auto a = static_cast<std::uint32_t>(std::lround(std::sqrt(alpha) * 255));
                flash->pixels[static_cast<std::size_t>(y) * SIZE + x] = 0xFFFFFF00u | a;
            }
        return engine::PictureRef(flash);
    }();
    return picture;
}
