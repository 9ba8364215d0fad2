#pragma once

#include <atomic>
#include <cstddef>

namespace Solver
{

// How far a search may go: wall-clock seconds, and bytes of memory for the positions it keeps
// (its transposition table, the search tree and the open list). A search that reaches either
// limit stops without an answer and says which one it met (Result::gaveUp).
struct SearchLimits
{
    // About ten million positions of a twenty-crate board.
    static constexpr std::size_t DEFAULT_MAX_BYTES = std::size_t{512} << 20;
    // For the searches the game runs beside play (hints, the solution to watch).
    static constexpr std::size_t IN_GAME_MAX_BYTES = std::size_t{256} << 20;
    static constexpr double DEFAULT_PARTIAL_SHARE = 0.5;

    double maxSeconds = 60;
    std::size_t maxBytes = DEFAULT_MAX_BYTES;
    // Set by the caller when the answer is no longer wanted: the search then gives up as when its
    // time runs out, within the same millisecond or so (see Deadline).
    const std::atomic<bool>* stop = nullptr;
    // The share of maxBytes from which the search expands in parts (see PushSearch): beyond it the
    // positions it files are those it may still expand before a solution.
    double partialShare = DEFAULT_PARTIAL_SHARE;
};

// The search's prunings beyond dead cells and frozen crates, each kept only on the boards where it
// keeps every fewest-push solution's length (see each one's class); switched off one by one, they
// let tests hold each to a search without it.
struct Prunings
{
    bool corrals = true; // CorralPruning
};

} // namespace Solver
