/*
 * Runs the game in a desktop window, from the command's options to the process's exit status.
 * Options are parsed before a window exists, so a usage error ends with 2 and one line. The
 * session supplies the runtime, whose store yields the window's last placement and receives the
 * new one after the main loop. An exception thrown while the session is built or runs is reported
 * and ends with 1.
 */
#include "CommandLine.h"
#include "Commands.h"
#include "app/session/GameSession.h"
#include "app/session/WindowMemory.h"
#include "engine/app/Runtime.h"
#include "engine/core/ErrorText.h"
#include "engine/render/PictureLibrary.h"
#include "engine/sdl/DesktopApp.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlWindow.h"

#include <chrono>
#include <iomanip>
#include <iostream>
#include <memory>

int RunDesktop(const Arguments& args)
{
    // Taken before anything else, so the first-frame time printed at the end includes option
    // parsing and opening the window.
    const auto started = std::chrono::steady_clock::now();
    engine::DesktopApp::Options appOptions;
    GameSession::Options sessionOptions;
    try
    {
        CommandLine line(args, {"--data-dir", "--levels-dir", "--exit-after-frames"}, {"--two-file"});
        // The option accepts 1 and up, which leaves 0 free to mean that it was not given.
        appOptions.exitAfterFrames = line.Int("--exit-after-frames", 1, 100000000).value_or(0);
        sessionOptions.dataDir = line.Folder("--data-dir", true);
        sessionOptions.levelsDir = line.Folder("--levels-dir", false);
        sessionOptions.twoFileLevels = line.TwoFileLevels(sessionOptions.levelsDir);
    }
    catch (const CommandLine::UsageError& error)
    {
        std::cerr << "crateswitch: " << error.what() << std::endl;
        return 2;
    }

    // Hidden until the settings say where it was.
    engine::SdlWindow window("Crate Switch", true);
    if (!window.IsOpen())
    {
        std::cerr << "crateswitch: cannot open a window: " << window.Error()
                  << "; try 'crateswitch drive' for the headless game" << std::endl;
        return 1;
    }
    try
    {
        GameSession session(sessionOptions);
        engine::Runtime& runtime = session.Runtime();
        // Has to follow the session's construction, because the remembered placement is read from
        // the runtime's store.
        window.Show(WindowMemory::Recall(runtime.Store()));
        // The platform is handed the window's address; the window is declared before the session
        // and so outlives it.
        runtime.SetPlatform(std::make_unique<engine::SdlPlatform>(&window));
        appOptions.icon = runtime.Pictures().Find("logo");
        session.Start();
        engine::DesktopApp app(runtime, window, appOptions);
        const int status = app.Run();
        WindowMemory::Keep(runtime.Store(), window.Placement());
        if (appOptions.exitAfterFrames > 0 && app.FramesPresented() > 0)
        {
            const std::chrono::duration<double, std::milli> firstFrame = app.FirstFrameTime() - started;
            const long frames = app.FramesPresented();
            std::cout << "crateswitch: " << frames << (frames == 1 ? " frame" : " frames")
                      << " presented, the first " << std::fixed << std::setprecision(1) << firstFrame.count()
                      << " ms after start" << std::endl;
        }
        return status;
    }
    catch (const std::exception& error)
    {
        std::cerr << "crateswitch: " << engine::ErrorText::Of(error) << std::endl;
        return 1;
    }
}
