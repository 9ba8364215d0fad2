#pragma once

#include "app/session/ReplayReport.h"
#include "level/LevelInPlay.h"

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

// Plays one level in the real level screen on the fixed clock and reports where everything ended:
// the engine behind the `replay` command, the stored-solution checks and the rule tests.
// Moves: u d l r (either case) one step or push each, z one press of the undo button; white space
// is ignored. A collection's level takes its moves as players write them (MoveText: counts and
// groups too, but no undo). Before each move and after the last, it waits until nothing moves, then 0.6 s
// more (a crate waiting on an arrow tries again), until calm; a wait longer than 120 simulated seconds gives
// up and marks the run unsettled.
class LevelReplay
{
public:
    // Bad input (moves, a level that does not build); the message is one line for the user.
    class Error : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    struct Options
    {
        // The shipped level (or the one of `levelsDir`) to play, unless `levelInPlay` is given.
        int level = 1;
        // A level of another source (a share code's, say), played in place of level `level`; the
        // report's "level" is then null.
        std::shared_ptr<const TileTool::Data::LevelInPlay> levelInPlay;
        std::string moves;
        std::optional<std::filesystem::path> levelsDir;
        // Nothing: a fresh store in memory, so a replay never touches a player's progress.
        std::optional<std::filesystem::path> dataDir;
        // The on-screen pad instead of swipes (in memory only, never stored).
        bool padScheme = false;
        // The level in the two-file form (see GameSession::Options).
        bool twoFile = false;
        // Level `level` of this collection file (1 is its first board) instead of a shipped level.
        std::optional<std::filesystem::path> collection;
    };

    static constexpr double SETTLE_SECONDS = 0.6;
    static constexpr double MAX_WAIT_SECONDS = 120;
    // The move letter of one undo, in either case; the four steps are the direction letters.
    static constexpr char UNDO_LETTER = 'z';

    // Throws Error naming the first character that is not a move, and its offset.
    static void ValidateMoves(const std::string& moves);
    // Runs the replay; throws Error when the level cannot be played, or when the settings folder
    // of `dataDir` did not take the last change of the run.
    static ReplayReport Play(const Options& options);
    // The report of Play as one JSON value.
    static nlohmann::ordered_json Run(const Options& options);
    // The report of the level screen now on show (null when no level screen is on show).
    static nlohmann::ordered_json DescribeLevel(bool unsettled, double simulatedSeconds);
    // Whether the player or a crate of the level on show is still on its way (false off the level).
    static bool LevelMoving();
};
