#include "CommandLine.h"
#include "Commands.h"
#include "app/session/LevelReplay.h"
#include "engine/core/ErrorText.h"

#include <iostream>

int RunReplay(const Arguments& args)
{
    try
    {
        CommandLine line(args,
                         {"--level", "--moves", "--levels-dir", "--data-dir", "--scheme", "--collection"},
                         {"--two-file"});
        LevelReplay::Options options;
        line.Required("--level");
        options.level = *line.Int("--level", 1, 1000000);
        options.moves = line.Required("--moves");
        options.collection = line.Value("--collection");
        if (options.collection && (line.Has("--levels-dir") || line.Has("--two-file")))
            throw CommandLine::UsageError("option --collection plays a level of its file; it takes no "
                                          "--levels-dir or --two-file");
        options.levelsDir = line.Folder("--levels-dir", false);
        options.dataDir = line.Folder("--data-dir", true);
        std::string scheme = line.Value("--scheme").value_or("swipe");
        if (scheme != "swipe" && scheme != "pad")
            throw CommandLine::UsageError("option --scheme takes swipe or pad, not \"" + scheme + "\"");
        options.padScheme = scheme == "pad";
        options.twoFile = line.TwoFileLevels(options.levelsDir);
        std::cout << LevelReplay::Run(options).dump() << std::endl;
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "crateswitch replay: " << engine::ErrorText::Of(error) << std::endl;
        return 2;
    }
}
