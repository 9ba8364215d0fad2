/*
 * Resets a level's header record and writes it as one line of text for people to read.
 */
#include "level/LevelData.h"

#include <charconv>

namespace TileTool::Data
{

namespace
{

// The shortest text that reads back as the same float: 8 gives "8", 2.5 gives "2.5".
std::string FloatText(float value)
{
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the range up to `end`.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // The fallback gives six decimals, so 8 would read "8.000000".
    if (error != std::errc())
        return std::to_string(value);
    return std::string(buffer, end);
}

} // namespace

void LevelData::Reset()
{
    // Each field is cleared by hand, so a new header field needs a line here too, or it keeps the
    // previous level's value.
    star3 = 0;
    star2 = 0;
    star1 = 0;
    cameraSize = 0;
    cameraHorizontal = 0;
    cameraVertical = 0;
    startPositionX = 0;
    startPositionY = 0;
    countX = 0;
    countY = 0;
    rules = RuleSet::Own;
    title.clear();
    author.clear();
}

std::string LevelData::ToString() const
{
    return "[star3:" + std::to_string(star3) + ",star2:" + std::to_string(star2) +
           ",star1:" + std::to_string(star1) + ",cameraSize:" + FloatText(cameraSize) +
           ",cameraHorizontal:" + FloatText(cameraHorizontal) +
           ",cameraVertical:" + FloatText(cameraVertical) +
           ",startPositionX:" + std::to_string(startPositionX) +
           ",startPositionY:" + std::to_string(startPositionY) + "]";
}

} // namespace TileTool::Data
