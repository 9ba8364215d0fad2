/*
 * Builds the settings keys that differ from level to level, and turns a stored yes/no text back
 * into a bool.
 */
#include "game/SettingsKeys.h"

#include <cctype>

std::string SettingsKeys::LevelStarCount(int level)
{
    // The pattern is spelled out again here, so it has to stay in step with
    // LEVEL_STAR_COUNT_FORMAT.
    return "Level_" + std::to_string(level) + "_StarCount";
}

std::string SettingsKeys::LevelBestPushes(int level)
{
    return "Level_" + std::to_string(level) + "_BestPushes";
}

std::string SettingsKeys::LevelBestMoves(int level)
{
    return "Level_" + std::to_string(level) + "_BestMoves";
}

std::optional<bool> SettingsKeys::ParseBool(std::string_view text)
{
    // The cast matters, since std::isspace is undefined for a negative char.
    auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    auto equalsIgnoringCase = [&](std::string_view word)
    {
        if (text.size() != word.size())
            return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) !=
                std::tolower(static_cast<unsigned char>(word[i])))
                return false;
        return true;
    };
    if (equalsIgnoringCase(TRUE_TEXT))
        return true;
    if (equalsIgnoringCase(FALSE_TEXT))
        return false;
    // A text that is empty or all blanks is trimmed to nothing and ends here too.
    return std::nullopt;
}
