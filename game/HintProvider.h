#pragma once

#include "engine/tiles/Cell.h"
#include "engine/tiles/Direction.h"
#include "game/BoardPosition.h"
#include "game/Installable.h"

#include <memory>

// The next push of a solution with the fewest pushes from a position, or why there is none.
struct Hint
{
    enum class Kind
    {
        Push,       // push the crate on `crate` one cell towards `direction`
        Unsolvable, // no sequence of pushes wins from here any more
        Unknown     // the search gave up (time, a board it cannot model)
    };
    Kind kind = Kind::Unknown;
    engine::Cell crate;
    engine::Direction direction = engine::Direction::Up;
    // Pushes of the whole solution from here, this one included (for Push).
    int pushesLeft = 0;
};

// Finds hints. The game's core knows only this face; the application installs the solver behind
// it when it starts. NextPush runs on a worker thread: an implementation keeps no state shared
// with the game and may take up to about a second.
class HintProvider : public Installable<HintProvider>
{
public:
    virtual ~HintProvider() = default;
    virtual Hint NextPush(const BoardPosition& position) = 0;
};
