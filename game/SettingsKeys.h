#pragma once

#include <optional>
#include <string>
#include <string_view>

// Every key the game keeps in the settings store, with the forms of their values.
// Yes/no values are the texts "True" and "False"; the game writes exactly those and reads them
// back in any letter case, blanks around them ignored.
struct SettingsKeys
{
    static constexpr const char* MAX_LEVEL = "MaxLevel";
    static constexpr const char* STAR_COLLECTED = "StarCollected";
    static constexpr const char* ONSCREEN_CONTROL = "OnscreenControl";
    static constexpr const char* SWIPE_CONTROL = "SwipeControl";
    static constexpr const char* LEVEL_STAR_COUNT_FORMAT = "Level_{0}_StarCount";
    // The fewest pushes the level was ever won with; absent until it is won.
    static constexpr const char* LEVEL_BEST_PUSHES_FORMAT = "Level_{0}_BestPushes";
    // The fewest moves (steps and pushes) the level was ever won with; absent until it is won.
    static constexpr const char* LEVEL_BEST_MOVES_FORMAT = "Level_{0}_BestMoves";
    static constexpr const char* TUTORIAL = "Tutorial";
    static constexpr const char* ADS_COUNT = "AdsCount";
    static constexpr const char* GAME_RATE_COUNTDOWN = "Game_Rate_Countdown";
    static constexpr const char* GAME_RATE_NEVER = "Game_Rate_Never";
    static constexpr const char* LANGUAGE = "Language";
    // "True" once the card that explains that kind of piece has been shown.
    static constexpr const char* MET_COLOURS = "Met_Colours";
    static constexpr const char* MET_ICE = "Met_Ice";
    static constexpr const char* MET_HOLES = "Met_Holes";
    static constexpr const char* MET_ARROWS = "Met_Arrows";
    // Yes/no: the short sounds of play and buttons (the music has a switch of its own).
    static constexpr const char* EFFECTS = "Effects";
    // Yes/no: animations keep only what tells the player something.
    static constexpr const char* REDUCED_MOTION = "ReducedMotion";
    // Yes/no: the music is muted, as the music button last left it.
    static constexpr const char* MUSIC_MUTED = "MusicMuted";
    // The desktop window as the last run left it: its size and place as a window, in the
    // display's points (ints), and whether it filled its display (yes/no). Absent until a run ended
    // with a window; the browser keeps only the last.
    static constexpr const char* WINDOW_WIDTH = "Window_Width";
    static constexpr const char* WINDOW_HEIGHT = "Window_Height";
    static constexpr const char* WINDOW_X = "Window_X";
    static constexpr const char* WINDOW_Y = "Window_Y";
    static constexpr const char* WINDOW_FULLSCREEN = "Window_Fullscreen";

    static constexpr const char* TRUE_TEXT = "True";
    static constexpr const char* FALSE_TEXT = "False";

    // "Level_12_StarCount" for level 12.
    static std::string LevelStarCount(int level);
    // "Level_12_BestPushes" for level 12.
    static std::string LevelBestPushes(int level);
    // "Level_12_BestMoves" for level 12.
    static std::string LevelBestMoves(int level);
    static const char* BoolText(bool value) { return value ? TRUE_TEXT : FALSE_TEXT; }
    // "True" or "False" in any letter case, with blanks around; nothing for any other text.
    static std::optional<bool> ParseBool(std::string_view text);
};
