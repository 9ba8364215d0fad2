#include "level/LevelText.h"

#include "engine/resources/JsonReader.h"
#include "level/Tiles.h"

#include <algorithm>

namespace TileTool::Data
{

std::vector<std::string> LevelText::SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start <= text.size())
    {
        auto end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> LevelText::SplitCells(const std::string& row)
{
    std::vector<std::string> cells;
    std::string::size_type start = 0;
    while (true)
    {
        auto end = row.find(Tiles::SEPARATOR_CHAR, start);
        if (end == std::string::npos)
        {
            cells.push_back(row.substr(start));
            return cells;
        }
        cells.push_back(row.substr(start, end - start));
        start = end + 1;
    }
}

int LevelText::CountTiles(const std::string& line)
{
    return static_cast<int>(std::count(line.begin(), line.end(), Tiles::SEPARATOR_CHAR)) + 1;
}

LevelData LevelText::ReadHeader(const std::vector<std::string>& lines)
{
    if (lines.size() < HEADER_LINES)
        throw LevelFormatError("level text has " + std::to_string(lines.size()) +
                               " non-empty lines; a level needs a ten-line header");
    std::string header;
    for (int i = 0; i < HEADER_LINES; ++i)
        header += lines[i];
    LevelData data;
    try
    {
        engine::JsonReader::FromJson(header, data);
    }
    catch (const engine::JsonError& error)
    {
        throw LevelFormatError(
            std::string("level header (its first ten non-empty lines) is not a usable JSON "
                        "object: ") +
            error.what());
    }
    return data;
}

ParsedLevel LevelText::Parse(const std::string& text)
{
    const auto lines = SplitLines(text);
    ParsedLevel level;
    level.data = ReadHeader(lines);
    for (std::size_t i = HEADER_LINES; i < lines.size(); ++i)
    {
        level.rows.push_back(SplitCells(lines[i]));
        level.data.countX = std::max(level.data.countX, CountTiles(lines[i]));
    }
    level.data.countY = static_cast<int>(level.rows.size());
    return level;
}

} // namespace TileTool::Data
