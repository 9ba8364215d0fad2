/*
 * Plays one level headless from a string of moves and writes its report to standard output.
 * Options that contradict each other are refused first, then everything is gathered in one
 * LevelReplay::Options for Play, whose result writes itself. A std::exception on the way, usage
 * errors included, becomes one line on standard error and status 2.
 */
#include "CommandLine.h"
#include "Commands.h"
#include "app/session/LevelReplay.h"
#include "engine/core/ErrorText.h"
#include "level/share/ShareCode.h"

#include <iostream>

int RunReplay(const Arguments& args)
{
    try
    {
        CommandLine line(
            args, {"--level", "--share", "--moves", "--levels-dir", "--data-dir", "--scheme", "--collection"},
            {"--two-file"});
        LevelReplay::Options options;
        // The two answers are equal when both options are given or neither is, so this one test
        // refuses both cases.
        if (line.Has("--share") == line.Has("--level"))
            throw CommandLine::UsageError("give either --level N or --share CODE");
        if (line.Has("--share") && line.Has("--collection"))
            throw CommandLine::UsageError(
                "option --share plays the level of its code; it takes no --collection");
        if (auto code = line.Value("--share"))
        {
            if (line.Has("--levels-dir") || line.Has("--two-file"))
                throw CommandLine::UsageError("--levels-dir and --two-file go with --level N only");
            options.levelInPlay = std::make_shared<const TileTool::Data::LevelInPlay>(
                TileTool::Data::LevelInPlay::Origin::Shared, TileTool::Share::ShareCode::Read(*code), "");
        }
        else
            options.level = *line.Int("--level", 1, 1000000);
        options.moves = line.Required("--moves");
        options.collection = line.Value("--collection");
        // The same two options are refused with --share above, so they remain only for a plain
        // --level N.
        if (options.collection && (line.Has("--levels-dir") || line.Has("--two-file")))
            throw CommandLine::UsageError("option --collection plays a level of its file; it takes no "
                                          "--levels-dir or --two-file");
        options.levelsDir = line.Folder("--levels-dir", false);
        options.dataDir = line.Folder("--data-dir", true);
        std::string scheme = line.Value("--scheme").value_or("swipe");
        if (scheme != "swipe" && scheme != "pad")
            throw CommandLine::UsageError("option --scheme takes swipe or pad, not \"" + scheme + "\"");
        options.padScheme = scheme == "pad";
        // Needs levelsDir, so it comes after the folder has been read.
        options.twoFile = line.TwoFileLevels(options.levelsDir);
        // The report is written as it is read, crate by crate, once the board is gone.
        LevelReplay::Play(options).Write(std::cout);
        std::cout << std::endl;
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "crateswitch replay: " << engine::ErrorText::Of(error) << std::endl;
        return 2;
    }
}
