/*
 * Turns a parsed level back into text by plain string building. Text writes the header and then
 * each row in the order given; the JSON keys are laid out by hand, because the reader counts lines
 * and the header must fill exactly ten.
 */
#include "level/LevelWriter.h"

#include "level/Tiles.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace TileTool::Data
{

namespace
{

// The shortest text that reads back as the same float.
std::string FloatText(float value)
{
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

std::string Quoted(const std::string& text)
{
    // Line breaks and quotes in the text come out escaped, so the ninth line stays one line; bytes
    // that are not valid UTF-8 are replaced instead of making dump throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

std::string LevelWriter::Header(const LevelData& data)
{
    std::string text = "{\n";
    text += "    \"star3\": " + std::to_string(data.star3) + ",\n";
    text += "    \"star2\": " + std::to_string(data.star2) + ",\n";
    text += "    \"star1\": " + std::to_string(data.star1) + ",\n";
    text += "    \"cameraSize\": " + FloatText(data.cameraSize) + ",\n";
    text += "    \"cameraHorizontal\": " + FloatText(data.cameraHorizontal) + ",\n";
    text += "    \"cameraVertical\": " + FloatText(data.cameraVertical) + ",\n";
    text += "    \"startPositionX\": " + std::to_string(data.startPositionX) + ",\n";
    // No line feed yet: the optional keys below must join this ninth line to keep the count at
    // ten.
    text += "    \"startPositionY\": " + std::to_string(data.startPositionY);
    if (data.rules != RuleSet::Own)
        text += std::string(", \"rules\": \"") + RuleSetName(data.rules) + "\"";
    if (!data.title.empty())
        text += ", \"title\": " + Quoted(data.title);
    if (!data.author.empty())
        text += ", \"author\": " + Quoted(data.author);
    text += "\n}\n";
    return text;
}

std::string LevelWriter::Row(const std::vector<std::string>& cells)
{
    // Only the empty cells at the end go: "#", "", "A", "" becomes "#;;A".
    std::size_t used = cells.size();
    while (used > 0 && cells[used - 1].empty())
        --used;
    if (used == 0)
        return Tiles::SEPARATOR;
    std::string line = cells[0];
    for (std::size_t cell = 1; cell < used; ++cell)
        line += Tiles::SEPARATOR_CHAR + cells[cell];
    return line;
}

std::string LevelWriter::Text(const ParsedLevel& level)
{
    std::string text = Header(level.data);
    for (const auto& row : level.rows)
        text += Row(row) + "\n";
    return text;
}

} // namespace TileTool::Data
