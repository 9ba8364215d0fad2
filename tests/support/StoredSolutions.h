#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>

// The shipped levels' stored fewest-push solutions: level number -> moves, from the lines
// "N MOVES" of tests/tools/solutions.txt ("#" starts a comment line).
inline const std::map<int, std::string>& StoredSolutions()
{
    static const std::map<int, std::string> solutions = []
    {
        std::map<int, std::string> found;
        std::ifstream lines(std::string(CRATESWITCH_TEST_DATA) + "/tools/solutions.txt");
        for (std::string line; std::getline(lines, line);)
        {
            std::istringstream words(line);
            int level = 0;
            std::string moves;
            if (!line.empty() && line[0] != '#' && words >> level >> moves)
                found[level] = moves;
        }
        return found;
    }();
    return solutions;
}
