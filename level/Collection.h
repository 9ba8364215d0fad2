#pragma once

#include <string>
#include <utility>
#include <vector>

namespace TileTool::Data
{

// One level of a collection file as the reader found it: where it stands, its titles and notes,
// and either the level it makes (in the single-file form, under classic rules) or why it cannot be
// played. A refused level keeps its place, so the numbers of the others never shift.
struct CollectionLevel
{
    // Its place among the boards of the file: 1 is the first.
    int number = 0;
    // The line of the file its board begins on (1 is the first).
    int line = 0;
    std::string title;
    std::string author;
    // The level's other notes, one a line, as written.
    std::vector<std::string> notes;

    int width = 0;
    int height = 0;
    int crates = 0;

    // Why the level cannot be played; empty when it can.
    std::string problem;
    // The level in the single-file form, and its content key (empty when refused).
    std::string text;
    std::string key;

    // The stored solutions that solve it, as move letters (upper case for a push), in the order
    // written, and the fewest pushes among them (0 when none does).
    std::vector<std::string> solutions;
    int bestPushes = 0;
    // How many solutions were stored, and why each of the others does not solve it.
    int solutionsStored = 0;
    std::vector<std::string> solutionProblems;

    bool Playable() const { return problem.empty(); }
};

// A collection file read: the collection's title and author, the keys of its header notes, and
// its levels in order (refused ones among them, with their reasons).
struct Collection
{
    std::string title;
    std::string author;
    std::vector<std::pair<std::string, std::string>> keys;
    std::vector<CollectionLevel> levels;
    // What is wrong with the file as a whole (more boards than are read), or nothing.
    std::string problem;

    int PlayableCount() const
    {
        int count = 0;
        for (const CollectionLevel& level : levels)
            count += level.Playable();
        return count;
    }
};

} // namespace TileTool::Data
