/*
 * Writes the game's artwork as PNG files under one folder. By default that means the app icons and
 * then three screenshots; one option stops after the icons, another writes sheets of pictures in
 * place of both. Icons and sheets come straight from the painter, while the screenshots come from
 * a driver session that plays a short script on throwaway settings. The helpers signal failure by
 * throwing, and the command turns that into one line and status 2.
 */
#include "CommandLine.h"
#include "Commands.h"
#include "app/session/Driver.h"
#include "art/ArtPainter.h"
#include "art/ContactSheet.h"
#include "engine/core/ErrorText.h"
#include "engine/core/Log.h"
#include "engine/render/PictureLibrary.h"
#include "engine/sdl/render/PictureSurface.h"
#include "engine/sdl/render/Screenshot.h"
#include "engine/store/SettingsStore.h"
#include "game/SettingsKeys.h"

#include <SDL.h>
#include <array>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace
{

// The sizes desktops look for in the hicolor icon theme.
constexpr std::array<int, 10> ICON_SIZES = {16, 22, 24, 32, 48, 64, 128, 192, 256, 512};

// Turns a false result and its message into an exception, so the first failed picture ends the
// export.
void Check(bool written, const std::string& error)
{
    if (!written)
        throw std::runtime_error(error);
}

void WritePicture(const engine::Picture& picture, const std::filesystem::path& file, const std::string& what)
{
    SDL_Surface* surface = engine::PictureSurface::Create(picture);
    if (!surface)
        throw std::runtime_error("cannot paint " + what + ": " + SDL_GetError());
    std::string error;
    const bool written = engine::Screenshot::WritePng(surface, file, error);
    // Freed before the result is checked, because Check throws on failure and would skip the
    // release.
    SDL_FreeSurface(surface);
    Check(written, error);
}

void ExportIcons(const std::filesystem::path& dir)
{
    for (int size : ICON_SIZES)
    {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        // Size 48 goes to icons/hicolor/48x48/apps below the given folder. The file name is the
        // same at each size, so only the folder tells the icons apart.
        std::filesystem::path apps = dir / "icons" / "hicolor" / folder / "apps";
        std::filesystem::create_directories(apps);
        WritePicture(Art::ArtPainter::AppIcon(size), apps / (std::string(CRATESWITCH_APP_ID) + ".png"),
                     "the " + folder + " icon");
    }
}

// Every picture of the game on a few sheets, for a look by eye.
void ExportContactSheets(const std::filesystem::path& dir)
{
    engine::PictureLibrary library;
    Art::ArtPainter::PaintAll(library);
    for (const engine::Picture& sheet : Art::ContactSheet::All(library))
        WritePicture(sheet, dir / (sheet.name + ".png"), "the sheet " + sheet.name);
}

// The store pictures: the main menu, level selection and the first level, as a new player sees them
// on a phone-sized window.
void ExportScreenshots(const std::filesystem::path& dir)
{
    std::filesystem::path shots = dir / "screenshots";
    std::filesystem::path data = dir / "screenshots-settings";
    std::filesystem::create_directories(shots);
    // Settings left by a run that stopped early would change what a new player sees, so the folder
    // starts empty.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    {
        // A player who has seen the tutorial prompt goes straight to the levels.
        engine::SettingsStore store(data / "settings.json");
        // The enclosing block ends this store's life before the driver is made on the same folder.
        store.SetString(SettingsKeys::TUTORIAL, SettingsKeys::FALSE_TEXT);
    }
    Driver::Options options;
    options.dataDir = data;
    Driver driver(options);
    driver.SetScreenshot([](engine::Runtime& runtime, const std::filesystem::path& file, std::string& error,
                            int width, int height)
                         { return engine::Screenshot::Save(runtime, file, error, width, height); });
    // The waits give each screen time to appear before its picture is taken. The touch at 1460
    // lies beyond the pictures' height of 1280, so it is not given in screenshot pixels.
    const std::string script = "wait 3\n"
                               "screenshot " +
                               (shots / "main-menu.png").string() +
                               " 720 1280\n"
                               "touch 540 1460\nwait 1\n"
                               "screenshot " +
                               (shots / "level-select.png").string() +
                               " 720 1280\n"
                               "tap Level1Button\nwait 2\n"
                               "screenshot " +
                               (shots / "level.png").string() + " 720 1280\n";
    std::istringstream commands(script);
    std::ostringstream answers;
    driver.Run(commands, answers);
    // Removed before the answers are checked, so a script with a failed command leaves no settings
    // behind either.
    std::filesystem::remove_all(data);
    if (answers.str().find("error:") != std::string::npos)
        throw std::runtime_error("screenshots failed: " + answers.str());
}

} // namespace

int RunExportArt(const Arguments& args)
{
    try
    {
        const std::string option = args.size() == 2 ? args[1] : "";
        const bool iconsOnly = option == "--icons-only", sheets = option == "--contact-sheets";
        // With no arguments the option is empty and the first half is already true, so args[0] is
        // not read. With two, the second has to be one of the two flags.
        if ((args.size() != 1 && !iconsOnly && !sheets) || args[0].starts_with("-"))
            throw CommandLine::UsageError("takes one folder to write the pictures into, then --icons-only "
                                          "to leave out the screenshots or --contact-sheets for the sheets "
                                          "of every picture instead");
        const std::filesystem::path dir(args[0]);
        std::filesystem::create_directories(dir);
        engine::Log::SetInfoEnabled(false);
        if (sheets)
        {
            ExportContactSheets(dir);
            return 0;
        }
        ExportIcons(dir);
        if (!iconsOnly)
            ExportScreenshots(dir);
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "crateswitch export-art: " << engine::ErrorText::Of(error) << std::endl;
        return 2;
    }
}
