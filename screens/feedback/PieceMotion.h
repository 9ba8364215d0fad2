#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/time/Tween.h"

#include <memory>
#include <optional>

namespace engine
{
class Routine;
class SpriteDisplay;
} // namespace engine

// The drawn motion of one board piece (the player or a crate): a quick glide back to where an
// undo put it, a nudge towards what blocked it and back, a settle when it locks on its switch.
// Only the draw offset and draw scale of the sprite on its object change; the piece's position,
// its steps and every rule stay exactly as they are. While anything plays it runs as a routine
// waiting for each next frame, so a resting frame loop keeps drawing until the look is over.
// Times are seconds of game time, distances world units (cells). A piece that has never moved so
// holds no motion at all, so the idle crates of a big board cost a pointer each.
class PieceMotion : public engine::Cloneable<PieceMotion>
{
public:
    PieceMotion() = default;
    PieceMotion(const PieceMotion& other) : Cloneable(other) {}
    ~PieceMotion() override;

    static constexpr float GLIDE_SECONDS = 0.14f;
    static constexpr float BUMP_SECONDS = 0.16f;
    static constexpr float BUMP_DISTANCE = 0.16f;
    static constexpr float SETTLE_SECONDS = 0.3f;
    // How much larger a locking crate is drawn as it starts to settle.
    static constexpr float SETTLE_GROWTH = 0.14f;

    // Drawn as coming from world position `from` to where the piece stands now.
    void Glide(engine::Vec2 from);
    // A nudge of BUMP_DISTANCE along `way` (one cell step) and back.
    void Bump(engine::Vec2 way);
    // Drawn a little large, settling to its size with a small give.
    void Settle();
    // Drawn on the cell centre `target` until the piece stands there (or stops short): a step seen
    // with reduced motion, the piece simply appearing where it goes.
    void DrawAt(engine::Vec2 target);

    bool IsGliding() const;
    bool IsBumping() const;
    bool IsSettling() const;
    bool IsPlaying() const { return IsGliding() || IsBumping() || IsSettling() || IsDrawnAhead(); }

private:
    void EnsurePlaying();
    engine::Routine Play();
    // Writes this moment's look to the sprite; false once nothing plays any more.
    bool Apply();
    engine::Vec2 GlideOffset(double now) const;
    // Drawn at a step's target while the step runs.
    bool IsDrawnAhead() const;

    struct Motion
    {
        engine::Tween glide, bump, settle;
        engine::Vec2 glideStart;
        engine::Vec2 bumpWay;
        std::optional<engine::Vec2> drawnAt;
    };
    // Made with the first look played.
    Motion& Made();

    std::unique_ptr<Motion> motion;
    bool playing = false;
    unsigned playingEpoch = 0;
};
