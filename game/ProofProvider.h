#pragma once

#include "game/Installable.h"
#include "game/LevelProof.h"

#include <atomic>
#include <string>

// Proves levels being made in the editor. The game's core knows only this face; the application
// installs the level checker behind it. Prove runs on a worker thread, within a limit of time and
// memory of its own, and gives up soon once `stop` is set (the level changed meanwhile, or the
// editor was left); it keeps no state shared with the game, and a new proof may begin before a
// stopped one has ended.
class ProofProvider : public Installable<ProofProvider>
{
public:
    virtual ~ProofProvider() = default;
    // `levelText` in the single-file form; its star limits are not read but proven.
    virtual LevelProof Prove(const std::string& levelText, const std::atomic<bool>& stop) = 0;
};
