#pragma once

#include <string>

// What the game state knows of the level in play beyond its counters: the shipped level it is,
// whose progress lives under the settings keys "Level_N_...", or, for a level of any other source
// (a collection's, the player's own, a shared code), the content key its progress is kept under.
// The level itself, with its text, rule set and titles, is level/LevelInPlay, which is one; the
// game manager holds the one chosen (GameManager::SetLevelInPlay).
class PlayedLevel
{
public:
    virtual ~PlayedLevel() = default;

    // The shipped level's number, 1 and up; 0 for a level of any other source.
    virtual int ShippedNumber() const = 0;
    // The level's content key (level/LevelKey): the same board under the same rules has the same
    // key whatever file, place or code it came from. Empty when the level's text cannot be read.
    virtual const std::string& ContentKey() const = 0;
};
