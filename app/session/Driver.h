#pragma once

#include "engine/app/HeadlessRunner.h"
#include "engine/core/Vector.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class Runtime;
class Widget;
} // namespace engine

class GameSession;

// Plays the whole game headless on the fixed clock (1/60 s a frame), one command line at a time:
// the engine behind `crateswitch drive` and the end-to-end flow tests. Commands:
//   tap NAME            a finger down and up on the centre of the shown widget NAME
//   tap X Y             the same on the centre of the board cell (X, Y) (x right, y up)
//   hover X Y           the mouse comes to rest over the centre of the board cell (X, Y)
//   touch X Y           a finger down and up at a canvas point (from 0 to the canvas's width and
//                       height, y down; 1080 x 1920 until resized)
//   press NAME          a finger down on NAME, held          release NAME   that finger up
//   swipe up|down|left|right   a quick drag across the middle of the board's part of the canvas
//   key KEY             a key pressed and released: escape (or back), up, down, left, right, w, a,
//                       s, d, enter, space, z, y, r, h, tab, pageup, pagedown, f1, f11, ctrl,
//                       shift, alt; a chord joins keys with "+" (shift+tab, ctrl+shift+z), the
//                       keys before the last held round it
//   key hold KEY        a key down, held         key release KEY   that key up
//   pad BUTTON          a game controller's button pressed and released, by SDL's names: a, b,
//                       x, y, back, guide, start, leftstick, rightstick, leftshoulder,
//                       rightshoulder, dpup, dpdown, dpleft, dpright, lefttrigger, righttrigger,
//                       and the left stick's ways stickup, stickdown, stickleft, stickright
//   pad hold BUTTON     a button down, held      pad release BUTTON   that button up
//   choose NAME INDEX   opens the drop-down list NAME and taps its entry INDEX (from 0)
//   wait SECONDS        lets game time pass, at most MAX_WAIT_SECONDS at a time
//   pause, resume       the app goes to the background and comes back
//   screen              the build index and name of the screen on show
//   dump                one JSON line per widget on show or hidden in a shown screen ("focused":
//                       true on the one the keyboard's and controller's focus is on)
//   state               the level on show, as JSON          store   the settings store, as JSON
//   advert close|skip   waits until the advert on show offers its close (or skip) button, then taps it
//   advert              the advert on show, as JSON ({"placement": null} when there is none)
//   resize WIDTH HEIGHT the window becomes WIDTH x HEIGHT pixels: the canvas takes its shape
//                       (see engine::Canvas), the screen lays itself out again, one frame runs
//   canvas              the canvas's width and height
//   screenshot FILE [WIDTH HEIGHT]   a PNG of the screen as a window of WIDTH x HEIGHT pixels shows
//                       it, laid out for that shape (half the canvas's size when not given); the
//                       screen keeps its own shape afterwards
//   quit
// Input commands run the frames their input needs plus one, so a screen change they cause has
// taken place when the next command runs. A bad command, a number that is not finite or not in
// its range, a line longer than CommandWords::MAX_LINE_BYTES or a missing widget prints one line
// starting with "error: " (quoting what it got only as a short, printable excerpt) and the driver
// goes on.
class Driver
{
public:
    struct Options
    {
        // Folder of the settings file; nothing means a fresh temporary folder, removed at the end.
        std::optional<std::filesystem::path> dataDir;
        std::optional<std::filesystem::path> levelsDir;
        // Levels in the two-file form (see GameSession::Options).
        bool twoFileLevels = false;
        bool paintArt = true;
    };
    // Renders the screen on show into a PNG file; false with a reason when it could not.
    using Screenshot = std::function<bool(engine::Runtime&, const std::filesystem::path& file,
                                          std::string& error, int width, int height)>;

    // Game time one wait may let pass: an hour, far more than any flow waits for, runs in a
    // fraction of a second, where a wait of days would hold the driver for minutes.
    static constexpr double MAX_WAIT_SECONDS = 3600;
    static constexpr int MAX_SCREENSHOT_SIDE = 8192;

    explicit Driver(const Options& options);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Runs commands until quit, the end of the input or the game quitting itself.
    void Run(std::istream& in, std::ostream& out);
    // Runs one command line; false once the driver is told to quit.
    bool Execute(const std::string& line, std::ostream& out);
    // Runs one command line and gives back what it printed.
    std::string Execute(const std::string& line);

    void SetScreenshot(Screenshot save) { screenshot = std::move(save); }

    engine::Runtime& Runtime();
    engine::HeadlessRunner& Runner() { return *runner; }
    const std::filesystem::path& DataDir() const { return dataDir; }

    // The widget on the object named `name` that is shown now, or nothing.
    engine::Widget* ShownWidget(const std::string& name) const;
    // The widgets of the screen on show, in drawing order, as the dump prints them.
    std::vector<nlohmann::ordered_json> Dump() const;
    // One widget as the dump prints it: name, kind, text, interactable, shown, focused, picture,
    // canvas rect.
    static nlohmann::ordered_json Describe(const engine::Widget& widget);

private:
    using Arguments = std::vector<std::string>;

    bool Dispatch(const std::string& command, const Arguments& args, std::ostream& out);
    engine::Widget* Target(const std::string& name, std::ostream& out) const;
    void Tap(engine::Vec2 point);
    // The canvas point of the centre of the board cell named by two words, or nothing (told).
    std::optional<engine::Vec2> CellPoint(const Arguments& args, std::ostream& out);
    void TapCell(const Arguments& args, std::ostream& out);
    void Swipe(const std::string& direction, std::ostream& out);
    void Key(const Arguments& args, std::ostream& out);
    void Pad(const Arguments& args, std::ostream& out);
    void Choose(const Arguments& args, std::ostream& out);
    void Release(const std::string& name, std::ostream& out);
    void State(std::ostream& out) const;
    void Advert(const Arguments& args, std::ostream& out);
    void TakeScreenshot(const Arguments& args, std::ostream& out);
    // A window size from two words (1 to MAX_SCREENSHOT_SIDE each), or nothing (told).
    std::optional<engine::Vec2> WindowSize(const Arguments& args, const char* command,
                                           std::ostream& out) const;

    std::filesystem::path dataDir;
    bool temporaryDataDir = false;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<engine::HeadlessRunner> runner;
    Screenshot screenshot;
    std::optional<engine::Vec2> heldFinger;
};
