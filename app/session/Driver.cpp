/*
 * Plays the whole game without a window from lines of text. A line is split, its command looked up
 * and its word count checked, and then it is carried out mostly as a player would do it: fingers,
 * keys and pad buttons go into the game's input, and a headless runner steps the frames that react
 * to them. One session, its runner and a finger that may be held down last from command to
 * command. Answers and "error:" lines go to the caller's stream, and a bad command does not end
 * the run.
 */
#include "app/session/Driver.h"

#include "app/session/CommandWords.h"
#include "app/session/GameSession.h"
#include "app/session/LevelReplay.h"
#include "engine/ads/AdService.h"
#include "engine/ads/AdvertView.h"
#include "engine/app/Platform.h"
#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Picture.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "level/LevelText.h"
#include "screens/controls/Clickable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace
{

// Where a swipe starts (the middle of the board, as a share of the canvas) and how far and in how
// many frames it goes.
constexpr engine::Vec2 SWIPE_START{0.5f, 1000.0f / 1920};
// In canvas units. On a canvas of 1080 by 1920 a swipe to the right starts at (540, 1000) and
// passes x = 640, 740 and 840, one point a frame.
constexpr float SWIPE_LENGTH = 300;
constexpr int SWIPE_FRAMES = 3;

std::filesystem::path MakeTemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "crateswitch-drive-XXXXXX").string();
    // mkdtemp writes the name it chose over the six X in place, so it needs the string's own
    // writable buffer, and the pattern must end with them.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder for the settings");
    return pattern;
}

// A board cell the driver names lies on the grid a level may use.
constexpr int MAX_CELL = TileTool::Data::LevelText::MAX_CELL;

// A canvas length as a player reads it: "1080", "1437.5".
std::string Decimal(float value)
{
    // The stream's default format drops trailing zeros, which std::to_string would keep: 1080
    // prints as "1080", not "1080.000000".
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string Quoted(const std::string& text)
{
    return CommandWords::Quoted(text);
}

void Error(std::ostream& out, const std::string& message)
{
    out << "error: " << message << std::endl;
}

const char* KindOf(const engine::Widget& widget)
{
    // The first cast that succeeds names the widget, so a type derived from another one in this
    // list has to be tested before its base.
    if (dynamic_cast<const engine::Button*>(&widget))
        return "button";
    if (dynamic_cast<const engine::Dropdown*>(&widget))
        return "dropdown";
    if (dynamic_cast<const engine::Image*>(&widget))
        return "image";
    if (dynamic_cast<const engine::Text*>(&widget))
        return "text";
    return "widget";
}

std::string PictureName(const engine::PictureRef& picture)
{
    return picture ? picture->name : std::string();
}

} // namespace

// Brings the game up to its first frame, so that the first command already finds a screen. The
// runner is bound to the session's runtime and therefore made after it. A folder given by the
// caller is used and left in place; without one the driver makes its own and marks it for removal.
Driver::Driver(const Options& options)
{
    if (options.dataDir)
        dataDir = *options.dataDir;
    else
    {
        dataDir = MakeTemporaryFolder();
        temporaryDataDir = true;
    }
    GameSession::Options sessionOptions;
    sessionOptions.dataDir = dataDir;
    sessionOptions.levelsDir = options.levelsDir;
    sessionOptions.twoFileLevels = options.twoFileLevels;
    sessionOptions.paintArt = options.paintArt;
    session = std::make_unique<GameSession>(sessionOptions);
    runner = std::make_unique<engine::HeadlessRunner>(session->Runtime());
    session->Start();
    runner->Step();
}

Driver::~Driver()
{
    // The loop hears of the quit while the session is still whole.
    if (session)
        session->Runtime().Loop().NotifyQuit();
    // The runner works on the session's runtime, so it goes first; the folder is removed last,
    // when the session no longer exists to use it.
    runner.reset();
    session.reset();
    if (temporaryDataDir)
    {
        // The overload with an error code reports failure without throwing, as an exception must
        // not leave a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }
}

engine::Runtime& Driver::Runtime()
{
    return session->Runtime();
}

void Driver::Run(std::istream& in, std::ostream& out)
{
    for (std::string line; CommandWords::ReadLine(in, line);)
    {
        if (!Execute(line, out))
            return;
        // Asked after each command, so the one that made the game want to quit is the last one
        // read.
        if (Runtime().GetPlatform().QuitRequested())
            return;
    }
}

// Collects the answer as text for a caller in code. The result that tells "quit" from other
// commands is dropped, so "quit" gives an empty string here and the driver stays usable.
std::string Driver::Execute(const std::string& line)
{
    std::ostringstream out;
    Execute(line, out);
    return out.str();
}

// Returns false for "quit" alone. Blank lines, lines starting with # and lines in error return
// true, so a script runs on past them.
bool Driver::Execute(const std::string& line, std::ostream& out)
{
    // ReadLine cuts a long line to one byte over the limit, 4097, so it is caught here before its
    // remains could run as a command.
    if (line.size() > CommandWords::MAX_LINE_BYTES)
    {
        Error(out, "a command line is at most " + std::to_string(CommandWords::MAX_LINE_BYTES) +
                       " bytes; this one, " + Quoted(line) + ", is skipped");
        return true;
    }
    Arguments parts = CommandWords::Split(line);
    if (parts.empty() || parts[0].starts_with("#"))
        return true;
    // A copy, not a reference: the erase below moves the other words down over this one.
    const std::string command = parts[0];
    parts.erase(parts.begin());
    return Dispatch(command, parts, out);
}

// Checks the command and its word count, then hands over to a handler. The handlers index args
// without checking the size themselves, so a new command needs both its entry in the table and its
// branch below.
bool Driver::Dispatch(const std::string& command, const Arguments& args, std::ostream& out)
{
    // Commands and how many words follow them.
    static const std::map<std::string, std::pair<std::size_t, std::size_t>> ARITY = {
        {"tap", {1, 2}},        {"touch", {2, 2}},  {"hover", {2, 2}},  {"press", {1, 1}},
        {"release", {1, 1}},    {"swipe", {1, 1}},  {"key", {1, 2}},    {"choose", {2, 2}},
        {"wait", {1, 1}},       {"pause", {0, 0}},  {"resume", {0, 0}}, {"screen", {0, 0}},
        {"dump", {0, 0}},       {"state", {0, 0}},  {"store", {0, 0}},  {"quit", {0, 0}},
        {"screenshot", {1, 3}}, {"advert", {0, 1}}, {"resize", {2, 2}}, {"canvas", {0, 0}},
        {"pad", {1, 2}}};
    auto arity = ARITY.find(command);
    if (arity == ARITY.end())
    {
        Error(out, "unknown command " + Quoted(command));
        return true;
    }
    // The pair is the least and the most: "key" with {1, 2} takes one or two words. A range cannot
    // leave a gap, so "screenshot" with {1, 3} lets two words through and refuses them in its own
    // handler.
    if (args.size() < arity->second.first || args.size() > arity->second.second)
    {
        Error(out, "wrong number of words after " + Quoted(command));
        return true;
    }
    engine::Runtime& runtime = Runtime();
    if (command == "quit")
        return false;
    // What a command reads or touches is where the screen's layout puts it now.
    runtime.Ui().ApplyLayouts();
    // The word count picks the meaning: two words are a board cell, one is the name of a widget.
    // This test has to come before the plain one for "tap".
    if (command == "tap" && args.size() == 2)
        TapCell(args, out);
    else if (command == "tap")
    {
        if (engine::Widget* widget = Target(args[0], out))
            Tap(widget->CanvasRect().Centre());
    }
    else if (command == "hover")
    {
        if (auto point = CellPoint(args, out))
        {
            // Moves the mouse with no finger down, then runs a frame in which the game can notice
            // it.
            runtime.GetInput().SetMousePosition(*point);
            runner->Step();
        }
    }
    else if (command == "touch")
    {
        const engine::Vec2 canvas = runtime.Ui().CanvasSize();
        // The bounds are those of the present canvas, so a point that was accepted may be refused
        // after "resize".
        auto x = CommandWords::Number(args[0], 0, canvas.x);
        auto y = CommandWords::Number(args[1], 0, canvas.y);
        if (!x || !y)
            Error(out, "touch takes a canvas point, x from 0 to " + Decimal(canvas.x) + " and y from 0 to " +
                           Decimal(canvas.y) + ", not " + Quoted(args[0]) + " " + Quoted(args[1]));
        else
            Tap({static_cast<float>(*x), static_cast<float>(*y)});
    }
    else if (command == "resize")
    {
        if (auto size = WindowSize(args, "resize", out))
        {
            // Unlike the fitting done for a screenshot, this one stays, and the frame after it
            // runs on the new canvas.
            runtime.Ui().FitCanvasTo(size->x, size->y);
            runner->Step();
        }
    }
    else if (command == "canvas")
    {
        const engine::Vec2 canvas = runtime.Ui().CanvasSize();
        out << Decimal(canvas.x) << " " << Decimal(canvas.y) << std::endl;
    }
    else if (command == "press")
    {
        if (heldFinger)
            Error(out, "a finger is already down; release it first");
        else if (engine::Widget* widget = Target(args[0], out))
        {
            // The point is kept for "release", which may come many commands later; until then
            // "press" and "swipe" are refused.
            heldFinger = widget->CanvasRect().Centre();
            runner->FingerDown(*heldFinger);
            runner->Step();
        }
    }
    else if (command == "release")
        Release(args[0], out);
    else if (command == "swipe")
        Swipe(args[0], out);
    else if (command == "key")
        Key(args, out);
    else if (command == "pad")
        Pad(args, out);
    else if (command == "choose")
        Choose(args, out);
    else if (command == "wait")
    {
        auto seconds = CommandWords::Number(args[0], 0, MAX_WAIT_SECONDS);
        if (!seconds)
            Error(out, "wait takes a number of seconds from 0 to " +
                           std::to_string(static_cast<int>(MAX_WAIT_SECONDS)) + ", not " + Quoted(args[0]));
        else
            runner->StepSeconds(*seconds);
    }
    else if (command == "pause")
        runtime.Loop().NotifyPause();
    else if (command == "resume")
        runtime.Loop().NotifyResume();
    else if (command == "screen")
        out << runtime.Scenes().CurrentIndex() << " " << runtime.Scenes().CurrentName() << std::endl;
    else if (command == "dump")
    {
        // Lines end in a plain line feed and the stream is flushed once after the last, since a
        // dump can be long.
        for (const auto& line : Dump())
            out << line.dump() << "\n";
        out.flush();
    }
    else if (command == "state")
        State(out);
    else if (command == "store")
        out << runtime.Store().ToJson().dump() << std::endl;
    else if (command == "screenshot")
        TakeScreenshot(args, out);
    else if (command == "advert")
        Advert(args, out);
    return true;
}

// Names need not be unique: the first widget in draw order that is shown wins, and hidden ones of
// the same name are passed over. Gives null when there is none.
engine::Widget* Driver::ShownWidget(const std::string& name) const
{
    for (engine::Widget* widget : session->Runtime().Ui().DrawOrder())
        if (widget->Object().Name() == name && widget->IsShown())
            return widget;
    return nullptr;
}

// Finds the widget or says why not. The second search runs only after a failure and goes through
// the objects of the world, to tell a hidden widget from a name that no widget has.
engine::Widget* Driver::Target(const std::string& name, std::ostream& out) const
{
    if (engine::Widget* widget = ShownWidget(name))
        return widget;
    bool exists = false;
    for (engine::GameObject* object : session->Runtime().World().Objects())
        if (object->Name() == name && object->Get<engine::Widget>())
            exists = true;
    Error(out, exists ? "widget " + Quoted(name) + " is not shown" : "no widget named " + Quoted(name));
    return nullptr;
}

// The finger goes down and up in different frames, so the game sees a press before it sees the
// lift; one more frame follows. A tap thus takes three frames of game time.
void Driver::Tap(engine::Vec2 point)
{
    runner->FingerDown(point);
    runner->Step();
    runner->FingerUp(point);
    runner->Step();
    runner->Step();
}

std::optional<engine::Vec2> Driver::CellPoint(const Arguments& args, std::ostream& out)
{
    auto x = CommandWords::WholeNumber(args[0], -MAX_CELL, MAX_CELL);
    auto y = CommandWords::WholeNumber(args[1], -MAX_CELL, MAX_CELL);
    if (!x || !y)
    {
        Error(out, "a board cell takes two whole numbers, x and y, from " + std::to_string(-MAX_CELL) +
                       " to " + std::to_string(MAX_CELL) + ", not " + Quoted(args[0]) + " " +
                       Quoted(args[1]));
        return std::nullopt;
    }
    // Half a cell is added to aim at the middle: cell (3, -2) becomes the board point (3.5, -1.5).
    auto point = Clickable::CanvasPointOf({static_cast<float>(*x) + 0.5f, static_cast<float>(*y) + 0.5f});
    if (!point)
        Error(out, "no board is on show");
    return point;
}

void Driver::TapCell(const Arguments& args, std::ostream& out)
{
    if (auto point = CellPoint(args, out))
        Tap(*point);
}

void Driver::Release(const std::string& name, std::ostream& out)
{
    if (!heldFinger)
    {
        Error(out, "no finger is down");
        return;
    }
    // Lifting over the widget keeps the press a click; a widget that went away gets the finger
    // lifted where it went down.
    engine::Vec2 point = *heldFinger;
    // Uses ShownWidget and not Target, so a name that is not on show brings no error line and the
    // finger still comes up.
    if (engine::Widget* widget = ShownWidget(name))
        point = widget->CanvasRect().Centre();
    heldFinger.reset();
    runner->FingerUp(point);
    runner->Step();
    runner->Step();
}

void Driver::Swipe(const std::string& direction, std::ostream& out)
{
    static const std::map<std::string, engine::Vec2> DIRECTIONS = {
        {"up", {0, -1}}, {"down", {0, 1}}, {"left", {-1, 0}}, {"right", {1, 0}}};
    auto found = DIRECTIONS.find(direction);
    if (found == DIRECTIONS.end())
    {
        Error(out, "swipe takes up, down, left or right, not " + Quoted(direction));
        return;
    }
    // The driver plays with one finger, and a swipe would put down a second one.
    if (heldFinger)
    {
        Error(out, "a finger is already down; release it first");
        return;
    }
    const engine::Vec2 canvas = Runtime().Ui().CanvasSize();
    const engine::Vec2 start{canvas.x * SWIPE_START.x, canvas.y * SWIPE_START.y};
    runner->FingerDown(start);
    runner->Step();
    engine::Vec2 at = start;
    for (int i = 1; i <= SWIPE_FRAMES; ++i)
    {
        // Reckoned from the start each time and not added up, so the last point lies the full
        // length away: 100, 200, then 300.
        at = start + found->second * (SWIPE_LENGTH * static_cast<float>(i) / SWIPE_FRAMES);
        runner->FingerMove(at);
        runner->Step();
    }
    // Lifted where the last move ended, so the lift adds no distance.
    runner->FingerUp(at);
    runner->Step();
    runner->Step();
}

void Driver::Key(const Arguments& args, std::ostream& out)
{
    const std::string& mode = args[0];
    if (args.size() == 2 && mode != "hold" && mode != "release")
    {
        Error(out, "key takes a key, or hold or release and a key, not " + Quoted(mode));
        return;
    }
    engine::Input& input = Runtime().GetInput();
    // With two words the key only goes down or only comes up, so a held key stays down through
    // later commands until its "key release".
    if (args.size() == 2)
    {
        const std::optional<engine::Key> key = engine::KeyNamed(args[1]);
        if (!key)
            Error(out, "unknown key " + Quoted(args[1]));
        else if (mode == "hold")
            input.KeyDown(*key);
        else
            input.KeyUp(*key);
        if (key)
            runner->Step(2);
        return;
    }
    // A chord ("ctrl+shift+z", "shift+tab"): the modifiers go down first and come up last, as
    // fingers play it.
    std::vector<engine::Key> chord;
    // Cuts the word at each plus; min turns "not found" into the end of the word. "ctrl+shift+z"
    // has pluses at 4 and 10 and a size of 12, so the pieces start at 0, 5 and 11, and the next
    // start, 13, ends the loop. It runs at least once, so the chord has a last key when the loop
    // is done.
    for (std::size_t start = 0; start <= mode.size();)
    {
        const std::size_t plus = std::min(mode.find('+', start), mode.size());
        const std::optional<engine::Key> key = engine::KeyNamed(mode.substr(start, plus - start));
        if (!key)
        {
            // All names are resolved before a key goes down, so a misspelt chord leaves no
            // modifier held.
            Error(out, "unknown key " + Quoted(mode));
            return;
        }
        chord.push_back(*key);
        start = plus + 1;
    }
    for (std::size_t i = 0; i + 1 < chord.size(); ++i)
        input.KeyDown(chord[i]);
    runner->PressAndReleaseKey(chord.back());
    // Starts below the last key and counts down to 0: of three keys it lifts number 1, then number
    // 0. A single key gives no rounds at all.
    for (std::size_t i = chord.size() - 1; i-- > 0;)
        input.KeyUp(chord[i]);
    runner->Step();
}

void Driver::Pad(const Arguments& args, std::ostream& out)
{
    const std::string& mode = args[0];
    if (args.size() == 2 && mode != "hold" && mode != "release")
    {
        Error(out, "pad takes a button, or hold or release and a button, not " + Quoted(mode));
        return;
    }
    // The button is the last word in both forms, "pad NAME" and "pad hold NAME".
    const std::string& name = args.back();
    const std::optional<engine::PadButton> button = engine::PadButtonNamed(name);
    if (!button)
    {
        Error(out, "unknown pad button " + Quoted(name));
        return;
    }
    engine::Input& input = Runtime().GetInput();
    // The driver's controller is plugged in at its first button.
    if (!input.Pad())
        input.SetPad(engine::PadKind::Generic);
    // One word is a full press, with a frame between down and up so that the game sees the button
    // held; "hold" stops after the first half and leaves the button down.
    if (args.size() == 1 || mode == "hold")
        input.PadButtonDown(*button);
    if (args.size() == 1)
    {
        runner->Step();
        input.PadButtonUp(*button);
    }
    else if (mode == "release")
        input.PadButtonUp(*button);
    runner->Step(2);
}

void Driver::Choose(const Arguments& args, std::ostream& out)
{
    engine::Widget* widget = Target(args[0], out);
    if (!widget)
        return;
    auto* list = dynamic_cast<engine::Dropdown*>(widget);
    if (!list)
    {
        Error(out, "widget " + Quoted(args[0]) + " is not a drop-down list");
        return;
    }
    const int count = static_cast<int>(list->Options().size());
    // With an empty list the range is 0 to -1, which no number meets, so nothing is chosen from
    // it.
    const std::optional<int> index = CommandWords::WholeNumber(args[1], 0, count - 1);
    if (!index)
    {
        Error(out,
              "choose takes an entry from 0 to " + std::to_string(count - 1) + ", not " + Quoted(args[1]));
        return;
    }
    // Opened by a tap, as a player does it. A list that is already open is left alone, since
    // another tap on it might close it.
    if (!list->IsOpen())
        Tap(list->CanvasRect().Centre());
    // Asked again because a tap proves nothing: the list may not have taken it, and the entry's
    // place would then be no target.
    if (!list->IsOpen())
    {
        Error(out, "drop-down list " + Quoted(args[0]) + " did not open");
        return;
    }
    Tap(list->OptionRect(*index).Centre());
}

void Driver::State(std::ostream& out) const
{
    nlohmann::ordered_json level = LevelReplay::DescribeLevel(false, runner->SimulatedSeconds());
    if (level.is_null())
        Error(out, "no level is on show");
    else
        out << level.dump() << std::endl;
}

void Driver::Advert(const Arguments& args, std::ostream& out)
{
    engine::AdService& service = Runtime().Ads();
    if (args.empty())
    {
        nlohmann::ordered_json line;
        const engine::AdvertView* view = service.ShownAdvert();
        // With no advert on show the line still has its placement, as null, and the other fields
        // are left out.
        line["placement"] =
            view ? nlohmann::ordered_json(view->Placement()) : nlohmann::ordered_json(nullptr);
        if (view)
        {
            line["kind"] = view->Kind() == engine::AdPlacementKind::Rewarded ? "rewarded" : "interstitial";
            line["canClose"] = view->CanClose();
            line["canSkip"] = view->CanSkip();
        }
        out << line.dump() << std::endl;
        return;
    }
    const bool close = args[0] == "close";
    if (!close && args[0] != "skip")
    {
        Error(out, "advert takes close or skip, not " + Quoted(args[0]));
        return;
    }
    if (!service.ShownAdvert())
    {
        Error(out, "no advert is on show");
        return;
    }
    // As long as the advert could possibly take to offer the button, and a second more.
    const engine::AdService::Settings& settings = service.GetSettings();
    // With 5 seconds to close and 30 to the reward, for example, the wait ends after 31 simulated
    // seconds at the latest.
    const double longest = std::max(settings.closeSeconds, settings.rewardSeconds) + 1;
    auto offered = [&]
    {
        // Fetched anew at each call, since frames run in between and the advert may be gone; that
        // counts as not offered.
        const engine::AdvertView* view = service.ShownAdvert();
        return view && (close ? view->CanClose() : view->CanSkip());
    };
    if (!runner->StepUntil(offered, longest))
    {
        Error(out, std::string("the advert offers no ") + (close ? "close" : "skip") + " button");
        return;
    }
    const char* name = close ? engine::AdvertView::CLOSE_BUTTON : engine::AdvertView::SKIP_BUTTON;
    if (engine::Widget* button = ShownWidget(name))
        Tap(button->CanvasRect().Centre());
}

// Shared by "resize" and "screenshot"; the command's name is used in the error line only. Both
// sides must pass, or no size is given.
std::optional<engine::Vec2> Driver::WindowSize(const Arguments& args, const char* command,
                                               std::ostream& out) const
{
    auto w = CommandWords::WholeNumber(args[0], 1, MAX_SCREENSHOT_SIDE);
    auto h = CommandWords::WholeNumber(args[1], 1, MAX_SCREENSHOT_SIDE);
    if (!w || !h)
    {
        Error(out, std::string(command) + " sizes are whole numbers from 1 to " +
                       std::to_string(MAX_SCREENSHOT_SIDE) + ", not " + Quoted(args[0]) + " " +
                       Quoted(args[1]));
        return std::nullopt;
    }
    return engine::Vec2{static_cast<float>(*w), static_cast<float>(*h)};
}

void Driver::TakeScreenshot(const Arguments& args, std::ostream& out)
{
    if (args.size() == 2)
    {
        Error(out, "screenshot takes a file, or a file, a width and a height");
        return;
    }
    engine::UiSystem& ui = Runtime().Ui();
    const engine::Vec2 canvas = ui.CanvasSize();
    // Without a size the picture is half the canvas each way, 540 by 960 for 1080 by 1920.
    // Rounding keeps the sides whole: 1437.5 gives 719.
    engine::Vec2 size{std::round(canvas.x / 2), std::round(canvas.y / 2)};
    if (args.size() == 3)
    {
        // The file name is left out of the list, as WindowSize reads the first two words it is
        // given.
        const auto asked = WindowSize({args[1], args[2]}, "screenshot", out);
        if (!asked)
            return;
        size = *asked;
    }
    // The function that takes the picture is optional; the test comes before the canvas is
    // touched.
    if (!screenshot)
    {
        Error(out, "screenshots are not available in this build");
        return;
    }
    // Laid out for the picture's shape, then back to the screen's own: a layout is a function of
    // the canvas, so nothing of the game moves.
    ui.FitCanvasTo(size.x, size.y);
    ui.ApplyLayouts();
    std::string problem;
    const bool taken =
        screenshot(Runtime(), args[0], problem, static_cast<int>(size.x), static_cast<int>(size.y));
    // Put back before the result is looked at, so a picture that failed leaves the same canvas as
    // one that succeeded.
    ui.SetCanvasSize(canvas);
    ui.ApplyLayouts();
    if (!taken)
        Error(out, "screenshot " + Quoted(args[0]) + ": " + problem);
}

// One object for each widget in draw order, with no filter on visibility; the "shown" field tells
// which ones a player sees.
std::vector<nlohmann::ordered_json> Driver::Dump() const
{
    std::vector<nlohmann::ordered_json> lines;
    for (const engine::Widget* widget : session->Runtime().Ui().DrawOrder())
        lines.push_back(Describe(*widget));
    return lines;
}

// Writes the same fields for every kind of widget, empty or false where a kind has nothing to say,
// so a reader need not test for missing ones. The ordered JSON type keeps them in the order they
// are set.
nlohmann::ordered_json Driver::Describe(const engine::Widget& widget)
{
    nlohmann::ordered_json line;
    line["name"] = widget.Object().Name();
    line["kind"] = KindOf(widget);
    std::string text;
    bool interactable = false;
    std::string picture;
    if (const auto* label = dynamic_cast<const engine::Text*>(&widget))
        text = label->Displayed();
    else if (const auto* button = dynamic_cast<const engine::Button*>(&widget))
    {
        interactable = button->AcceptsInput();
        picture = PictureName(button->normalPicture);
        // The caption is the first direct child that carries a text; texts deeper down are not
        // looked at.
        for (const engine::GameObject* child : button->Object().Children())
            if (const auto* caption = child->Get<engine::Text>())
            {
                text = caption->Displayed();
                break;
            }
    }
    else if (const auto* list = dynamic_cast<const engine::Dropdown*>(&widget))
    {
        interactable = list->GroupsAcceptInput();
        // A value outside the list leaves the text empty and is not used as an index.
        if (list->Value() >= 0 && list->Value() < static_cast<int>(list->Options().size()))
            text = list->Options()[list->Value()];
    }
    else if (const auto* image = dynamic_cast<const engine::Image*>(&widget))
        picture = PictureName(image->Picture());
    line["text"] = text;
    line["interactable"] = interactable;
    line["shown"] = widget.IsShown();
    // Goes through the current runtime because this function is static and has no session of its
    // own.
    line["focused"] = engine::Runtime::Current().Ui().GetFocus().Focused() == &widget;
    line["picture"] = picture;
    const engine::Rect rect = widget.CanvasRect();
    line["rect"] = {rect.x, rect.y, rect.width, rect.height};
    return line;
}
