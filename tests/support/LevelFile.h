#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Level files for tests, written the way the shipped levels are: a ten-line JSON header, then one
// line per row of cells (top row first, cells separated by ';').
struct LevelHeader
{
    int star3 = 1;
    int star2 = 2;
    int star1 = 3;
    double cameraSize = 5;
    double cameraHorizontal = 0;
    double cameraVertical = 0;
    int startPositionX = 0;
    int startPositionY = 0;
    // "rules" when not empty ("classic"), written on the last key's line.
    std::string rules = {};
    // "title" and "author" when not empty, written as they are between quotes (no escapes) on the
    // last key's line.
    std::string title = {};
    std::string author = {};
};

class LevelFile
{
public:
    // The header's ten lines, each ended by `lineEnd`.
    static std::string Header(const LevelHeader& header, const std::string& lineEnd = "\n")
    {
        std::ostringstream text;
        text << "{" << lineEnd << "\"star3\": " << header.star3 << "," << lineEnd
             << "\"star2\": " << header.star2 << "," << lineEnd << "\"star1\": " << header.star1 << ","
             << lineEnd << "\"cameraSize\": " << header.cameraSize << "," << lineEnd
             << "\"cameraHorizontal\": " << header.cameraHorizontal << "," << lineEnd
             << "\"cameraVertical\": " << header.cameraVertical << "," << lineEnd
             << "\"startPositionX\": " << header.startPositionX << "," << lineEnd
             << "\"startPositionY\": " << header.startPositionY;
        if (!header.rules.empty())
            text << ", \"rules\": \"" << header.rules << "\"";
        if (!header.title.empty())
            text << ", \"title\": \"" << header.title << "\"";
        if (!header.author.empty())
            text << ", \"author\": \"" << header.author << "\"";
        text << lineEnd << "}" << lineEnd;
        return text.str();
    }

    // The header, then every row ended by `lineEnd`.
    static std::string Text(const LevelHeader& header, const std::vector<std::string>& rows,
                            const std::string& lineEnd = "\n")
    {
        std::string text = Header(header, lineEnd);
        for (const std::string& row : rows)
            text += row + lineEnd;
        return text;
    }

    // Rows written as words separated by spaces, one a cell ("." an empty one, "IL" a blue crate
    // on ice), as rows of cells separated by ';'.
    static std::vector<std::string> FromWords(const std::vector<std::string>& rows)
    {
        std::vector<std::string> lines;
        for (const std::string& row : rows)
        {
            std::istringstream words(row);
            std::string word, line;
            for (bool first = true; words >> word; first = false)
                line += (first ? "" : ";") + (word == "." ? std::string() : word);
            lines.push_back(line);
        }
        return lines;
    }

    // Writes `text` byte for byte (line ends as given) to level_N.txt in `folder`.
    static void Write(const std::filesystem::path& folder, int level, const std::string& text)
    {
        std::ofstream(folder / ("level_" + std::to_string(level) + ".txt"), std::ios::binary) << text;
    }
};
