#pragma once

#include "game/LevelProof.h"
#include "game/ProofProvider.h"

#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace TileTool::Draft
{

// The proof of a level while it is drawn. Each edit hands in the level's new text; once the pen
// has rested QUIET_SECONDS of game time the provider proves it on a worker thread, so drawing never
// waits on the solver. An edit meanwhile stops the running proof (it would answer for a board that
// is gone) and waits for the pen to rest again. The game time comes from the caller, so the
// deterministic clock of the tests drives it as the frame loop drives the screen.
class LiveProof
{
public:
    static constexpr double QUIET_SECONDS = 0.4;

    enum class State
    {
        // No provider is installed: nothing is ever proven.
        Unavailable,
        // An edit waits for the pen to rest.
        Waiting,
        Proving,
        // The proof on show is of the level as it stands.
        Proven
    };

    explicit LiveProof(std::shared_ptr<ProofProvider> provider);
    // A proof still running is stopped and left to end on its own thread.
    ~LiveProof();
    LiveProof(const LiveProof&) = delete;
    LiveProof& operator=(const LiveProof&) = delete;

    // The level's text after an edit made at `now` (seconds of game time). The same text as the
    // one proven or being proven changes nothing (an edit undone before its proof began).
    void Edited(const std::string& levelText, double now);
    // Once a frame: starts the proof when the pen has rested, takes in a proof that has answered.
    // Returns whether a new proof was taken in.
    bool Update(double now);
    // Starts the waiting proof at once and blocks until it answers (the tests' way to wait, in
    // place of the clock). Returns whether a new proof was taken in.
    bool Finish();

    State GetState() const;
    // The last proof taken in; it is of the level as it stands only in the Proven state.
    const std::optional<LevelProof>& Proof() const { return proof; }
    // How many proofs were taken in, so that a screen can tell a new one from the one it shows.
    int Taken() const { return taken; }

private:
    void Start();
    void Stop();
    bool TakeAnswer();

    std::shared_ptr<ProofProvider> provider;
    // The text the next proof is of, and when it last changed.
    std::string pending;
    double editedAt = 0;
    bool waiting = false;
    // The running proof, its text and its stop flag (shared with the worker, which may outlive us).
    std::future<LevelProof> answer;
    std::string proving;
    std::shared_ptr<std::atomic<bool>> stop;
    std::string proven;
    std::optional<LevelProof> proof;
    int taken = 0;
};

} // namespace TileTool::Draft
