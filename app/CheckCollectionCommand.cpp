/*
 * Reads one collection file, writes a summary line and then one line per level to standard output,
 * and turns the outcome into an exit status. Standard output stays empty until the file has been
 * read and found to hold at least one level. What is wrong with a level stays in that level's
 * line, while trouble with the file as a whole goes to standard error.
 */
#include "CommandLine.h"
#include "Commands.h"
#include "level/CollectionReader.h"

#include <iostream>

namespace
{

std::string Plural(int count, const char* one, const char* many)
{
    // Only a count of 1 takes the singular, so 0 gives "0 crates".
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// "level 3 "Title": 9 x 7, 3 crates, playable; stored solutions: 1 of 2 solve it (12 pushes); ..."
std::string Line(const TileTool::Data::CollectionLevel& level)
{
    std::string line = "level " + std::to_string(level.number);
    if (!level.title.empty())
        line += " \"" + level.title + "\"";
    line += ": " + std::to_string(level.width) + " x " + std::to_string(level.height) + ", " +
            Plural(level.crates, "crate", "crates") + ", ";
    // A refused level ends its line here, so its stored solutions are not mentioned.
    if (!level.Playable())
        return line + "refused: " + level.problem;
    line += "playable; stored solutions: ";
    if (level.solutionsStored == 0)
        return line + "none";
    // With three stored and two of them in `solutions`, this reads "2 of 3 solve it".
    line +=
        std::to_string(level.solutions.size()) + " of " + std::to_string(level.solutionsStored) + " solve it";
    if (!level.solutions.empty())
        line += " (the fewest: " + Plural(level.bestPushes, "push", "pushes") + ")";
    for (const std::string& problem : level.solutionProblems)
        line += "; " + problem;
    return line;
}

} // namespace

int RunCheckCollection(const Arguments& args)
{
    // The count is tested first, so args[0] is read only when it exists.
    if (args.size() != 1 || args[0].starts_with("--"))
    {
        std::cerr
            << "crateswitch check-collection: give one collection file: crateswitch check-collection FILE"
            << std::endl;
        return 2;
    }
    const std::string& file = args[0];
    std::string problem;
    const auto collection = TileTool::Data::CollectionReader::ReadFile(file, problem);
    if (!collection)
    {
        std::cerr << "crateswitch check-collection: cannot read " << file << ": it " << problem << std::endl;
        return 2;
    }
    if (collection->levels.empty())
    {
        std::cerr << "crateswitch check-collection: " << file << " holds no board" << std::endl;
        return 2;
    }
    std::cout << "\"" << collection->title << "\"";
    if (!collection->author.empty())
        std::cout << " by " << collection->author;
    std::cout << ": " << Plural(static_cast<int>(collection->levels.size()), "level", "levels") << ", "
              << collection->PlayableCount() << " playable" << std::endl;
    for (const TileTool::Data::CollectionLevel& level : collection->levels)
        std::cout << Line(level) << std::endl;
    if (!collection->problem.empty())
        std::cerr << "crateswitch check-collection: " << file << ": " << collection->problem << std::endl;
    // Five levels of which four are playable give status 2, after all five lines have been
    // printed.
    const bool refused = collection->PlayableCount() < static_cast<int>(collection->levels.size());
    return refused || !collection->problem.empty() ? 2 : 0;
}
