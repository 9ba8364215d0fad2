/*
 * Drives the game from commands on standard input and answers on standard output. The options
 * choose the settings folder and the levels, the driver runs until the commands are done, and its
 * store is then asked whether saving worked. A thrown error or a failed save gives status 2 and a
 * line on standard error, even when the commands themselves ran.
 */
#include "CommandLine.h"
#include "Commands.h"
#include "app/session/Driver.h"
#include "engine/app/Runtime.h"
#include "engine/core/ErrorText.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

#if __has_include("engine/sdl/render/Screenshot.h")
#include "engine/sdl/render/Screenshot.h"
// Set only when the header is present, so a build without it still compiles and gives the driver
// no screenshot function.
#define CRATESWITCH_HAS_SCREENSHOT 1
#endif

#include <iostream>

int RunDrive(const Arguments& args)
{
    try
    {
        CommandLine line(args, {"--data-dir", "--levels-dir"}, {"--two-file"});
        Driver::Options options;
        options.dataDir = line.Folder("--data-dir", true);
        options.levelsDir = line.Folder("--levels-dir", false);
        options.twoFileLevels = line.TwoFileLevels(options.levelsDir);
        // Standard output carries the commands' answers; information lines would only mix in.
        engine::Log::SetInfoEnabled(false);
        Driver driver(options);
#ifdef CRATESWITCH_HAS_SCREENSHOT
        driver.SetScreenshot([](engine::Runtime& runtime, const std::filesystem::path& file,
                                std::string& error, int width, int height)
                             { return engine::Screenshot::Save(runtime, file, error, width, height); });
#endif
        driver.Run(std::cin, std::cout);
        // The game goes on with a change it could not save; the run as a whole did not succeed.
        const engine::SettingsStore& store = driver.Runtime().Store();
        // Asked only after the run, since the commands are what changes the settings.
        if (!store.WriteProblem().empty())
        {
            std::cerr << "crateswitch drive: the settings could not be saved to " << store.File().string()
                      << " (" << store.WriteProblem() << "), so this run's progress is not kept" << std::endl;
            return 2;
        }
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "crateswitch drive: " << engine::ErrorText::Of(error) << std::endl;
        return 2;
    }
}
