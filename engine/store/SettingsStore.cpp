/*
 * Keeps typed settings in a map and mirrors them to one JSON file, each value tagged with its kind
 * so that it reads back as that kind. The constructor fills the map through Load, which turns to
 * the backup when the file is damaged or missing. Setters and imports change the map first, then
 * write it whole through Flush or, while a Batch is open, leave a pending mark that the outermost
 * Batch turns into one write. A change clears fileHoldsValues, a clean read or durable write sets
 * it, and Set relies on it to skip needless writes.
 */
#include "engine/store/SettingsStore.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

namespace engine
{

namespace fs = std::filesystem;

namespace
{

// A file whose content is not what this store writes.
class ShapeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

std::string Quoted(const fs::path& path)
{
    return "\"" + path.string() + "\"";
}

// Floats are written in their shortest decimal form when that reads back to the same float, and
// as the exact double otherwise; JSON has no NaN or infinity, so those are written as words.
nlohmann::json FloatToJson(float value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    char buffer[64];
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, value);
    // The shortest text is parsed as a double because JSON numbers are stored as doubles: 0.1f
    // prints as "0.1" and is saved as 0.1, where a plain widening would save 0.10000000149011612.
    // The cast back to float proves that nothing was lost.
    double shortest = 0;
    if (printed.ec == std::errc{} && std::from_chars(buffer, printed.ptr, shortest).ec == std::errc{} &&
        static_cast<float>(shortest) == value)
        return shortest;
    return static_cast<double>(value);
}

float FloatFromJson(const std::string& key, const nlohmann::json& number)
{
    // Accepts the three words FloatToJson writes. Another string falls through to the number check
    // below and is refused there.
    if (number.is_string())
    {
        const auto& word = number.get_ref<const std::string&>();
        if (word == "nan")
            return std::numeric_limits<float>::quiet_NaN();
        if (word == "inf")
            return std::numeric_limits<float>::infinity();
        if (word == "-inf")
            return -std::numeric_limits<float>::infinity();
    }
    if (!number.is_number())
        throw ShapeError("the float of \"" + key + "\" is not a number");
    const double value = number.get<double>();
    // Converting a double beyond the float range is undefined behaviour, so 1e39 is refused here
    // before the cast.
    if (std::abs(value) > std::numeric_limits<float>::max())
        throw ShapeError("the float of \"" + key + "\" is out of range");
    return static_cast<float>(value);
}

std::int32_t IntFromJson(const std::string& key, const nlohmann::json& number)
{
    constexpr std::int64_t LOW = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t HIGH = std::numeric_limits<std::int32_t>::max();
    // The JSON library holds a parsed non-negative integer as unsigned and a negative one as
    // signed, hence two branches. 2147483647 passes here; 2147483648 fails here, is skipped by the
    // signed branch and ends at the throw. A number written with a fraction, such as 3.0, matches
    // neither branch and is refused too.
    if (number.is_number_unsigned() && number.get<std::uint64_t>() <= static_cast<std::uint64_t>(HIGH))
        return static_cast<std::int32_t>(number.get<std::uint64_t>());
    if (number.is_number_integer() && !number.is_number_unsigned())
    {
        const auto value = number.get<std::int64_t>();
        if (value >= LOW && value <= HIGH)
            return static_cast<std::int32_t>(value);
    }
    throw ShapeError("the int of \"" + key + "\" is not a 32-bit integer");
}

// Gives null both for a missing key and for a key holding another kind, which is why the getters
// need one test to fall back to the default. The pointer leads into the map, so use it before the
// map changes.
template <class T, class Map> const T* FindAs(const Map& values, const std::string& key)
{
    const auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

} // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(fs::path file) : durable(file, "settings file", MAX_FILE_BYTES)
{
    // The map stays empty and the store remains usable. WriteOrFail checks the refusal again, so
    // each later attempt to write reports it instead of touching the link.
    if (!durable.Refusal().empty())
    {
        Log::Error("the settings file " + Quoted(durable.File()) + " cannot be used (" + durable.Refusal() +
                   "); the settings are kept for this run only");
        return;
    }
    try
    {
        Load();
    }
    catch (const std::exception& error)
    {
        // Only an unforeseen system failure gets here; the game still runs, from defaults.
        values.clear();
        Log::Error("could not open the settings file " + Quoted(durable.File()) + " (" + error.what() +
                   "); starting from default settings");
    }
}

fs::path SettingsStore::FileBehindLinks(const fs::path& path)
{
    return DurableFile::FileBehindLinks(path);
}

fs::path SettingsStore::BackupFile(const fs::path& file)
{
    return DurableFile::BackupFile(file);
}

// Only works out a path and creates nothing. An empty variable counts as unset: with XDG_DATA_HOME
// relative or empty and HOME set to /home/ann, the base is /home/ann/.local/share. The user
// database is asked only when HOME gives nothing, and the working directory is the last resort.
fs::path SettingsStore::DefaultFile()
{
    fs::path base;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (dataHome && *dataHome && fs::path(dataHome).is_absolute())
        base = dataHome;
    else if (home && *home)
        base = fs::path(home) / ".local" / "share";
    else if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir)
        base = fs::path(user->pw_dir) / ".local" / "share";
    else
        base = ".";
    return base / "crateswitch" / "settings.json";
}

bool SettingsStore::HasKey(const std::string& key) const
{
    return values.count(key) > 0;
}

bool SettingsStore::HasInt(const std::string& key) const
{
    return FindAs<std::int32_t>(values, key) != nullptr;
}

bool SettingsStore::HasFloat(const std::string& key) const
{
    return FindAs<float>(values, key) != nullptr;
}

bool SettingsStore::HasString(const std::string& key) const
{
    return FindAs<std::string>(values, key) != nullptr;
}

// Holds a reference, so the store must outlive the batch and must not be moved while one is open.
// Nested batches only count: depth goes 1, 2, 1, 0, and the write happens at 0.
SettingsStore::Batch::Batch(SettingsStore& store) : store(store)
{
    ++store.batchDepth;
}

SettingsStore::Batch::~Batch()
{
    if (--store.batchDepth == 0 && store.writePending)
    {
        // Cleared before Flush because the listener may open and close a batch of its own; with
        // the mark still set, that batch would flush again and call the listener once more,
        // without end.
        store.writePending = false;
        store.Flush();
    }
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const
{
    const auto* value = FindAs<std::int32_t>(values, key);
    return value ? *value : defaultValue;
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const
{
    const auto* value = FindAs<float>(values, key);
    return value ? *value : defaultValue;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const
{
    const auto* value = FindAs<std::string>(values, key);
    return value ? *value : defaultValue;
}

void SettingsStore::SetInt(const std::string& key, int value)
{
    Set(key, static_cast<std::int32_t>(value));
}
void SettingsStore::SetFloat(const std::string& key, float value)
{
    Set(key, value);
}
void SettingsStore::SetString(const std::string& key, const std::string& value)
{
    Set(key, value);
}

// Values compare with their kind, so int 1 over float 1.0 counts as a change and is written. NaN
// is unequal to itself, so setting it again writes again. After a failed write fileHoldsValues is
// still false, so setting the same value retries the save.
void SettingsStore::Set(const std::string& key, Value value)
{
    // Writing again what the file already holds would change nothing on disk but cost a synced
    // write (screens set their options as they start, mostly to what they already are).
    if (const auto found = values.find(key);
        fileHoldsValues && found != values.end() && found->second == value)
        return;
    values.insert_or_assign(key, std::move(value));
    fileHoldsValues = false;
    if (batchDepth > 0)
        writePending = true;
    else
        Flush();
}

nlohmann::json SettingsStore::ToJson() const
{
    nlohmann::json result = nlohmann::json::object();
    for (const auto& [key, value] : values)
    {
        // A lambda cannot capture a structured binding before C++20, so the key gets an ordinary
        // reference first.
        const std::string& name = key;
        std::visit([&result, &name](const auto& v) { result[name] = v; }, value);
    }
    return result;
}

// Wraps each value in an object naming its kind, as in {"volume": {"float": 0.5}}, since a bare
// JSON number would not tell an int from a float. The last branch takes whatever is neither int
// nor float as text, so a new kind in Value needs its own branch here and in FromFileJson.
nlohmann::json SettingsStore::ToFileJson() const
{
    nlohmann::json list = nlohmann::json::object();
    for (const auto& [key, value] : values)
    {
        if (const auto* number = std::get_if<std::int32_t>(&value))
            list[key] = {{"int", *number}};
        else if (const auto* real = std::get_if<float>(&value))
            list[key] = {{"float", FloatToJson(*real)}};
        else
            list[key] = {{"text", std::get<std::string>(value)}};
    }
    return {{"format", FORMAT}, {"values", std::move(list)}};
}

// The replace handler matters: by default dump throws on invalid UTF-8. Replaced bytes are lost in
// the file, so such a text reads back different from the one in memory.
std::string SettingsStore::ExportText() const
{
    return ToFileJson().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Everything is parsed into locals and `values` is assigned only after the last check, which is
// what keeps a refused import from changing anything. Keys absent from the text disappear. True
// means the values were taken, not that they reached the disk; WriteProblem tells that once the
// write has run.
bool SettingsStore::ImportText(const std::string& text, std::string& problem)
{
    if (text.size() > static_cast<std::size_t>(MAX_FILE_BYTES))
    {
        problem = "it is larger than " + std::to_string(MAX_FILE_BYTES) + " bytes";
        return false;
    }
    std::map<std::string, Value> imported;
    std::vector<std::string> dropped;
    try
    {
        imported = FromFileJson(nlohmann::json::parse(text), dropped);
    }
    catch (const std::exception& error)
    {
        problem = error.what();
        return false;
    }
    // Half of someone's progress is no progress to take: one bad entry refuses the whole file.
    if (!dropped.empty())
    {
        // Only the first bad entry is reported, as one is enough to refuse the text.
        problem = dropped.front();
        return false;
    }
    values = std::move(imported);
    fileHoldsValues = false;
    if (batchDepth > 0)
        writePending = true;
    else
        Flush();
    return true;
}

// Faults come at two levels. A bad frame (root, format or list) throws before any entry is looked
// at; a bad entry is described in `dropped` and skipped. The caller chooses what a dropped entry
// means: TryLoad keeps the rest, ImportText refuses everything.
std::map<std::string, SettingsStore::Value> SettingsStore::FromFileJson(const nlohmann::json& root,
                                                                        std::vector<std::string>& dropped)
{
    if (!root.is_object())
        throw ShapeError("not a JSON object");
    const auto format = root.find("format");
    if (format == root.end() || !format->is_number_integer() || *format != FORMAT)
        throw ShapeError("\"format\" is missing or not " + std::to_string(FORMAT));
    const auto list = root.find("values");
    if (list == root.end() || !list->is_object())
        throw ShapeError("\"values\" is missing or not an object");
    std::map<std::string, Value> result;
    for (const auto& [key, entry] : list->items())
    {
        // One bad entry costs that entry only, never the rest of the player's settings.
        try
        {
            if (!entry.is_object() || entry.size() != 1)
                throw ShapeError("the value of \"" + key + "\" is not one {\"int\"|\"float\"|\"text\": ...}");
            // The size check above guarantees exactly one member, so begin() can be read.
            const std::string& kind = entry.begin().key();
            const nlohmann::json& content = entry.begin().value();
            if (kind == "int")
                result.emplace(key, IntFromJson(key, content));
            else if (kind == "float")
                result.emplace(key, FloatFromJson(key, content));
            else if (kind == "text" && content.is_string())
                result.emplace(key, content.get<std::string>());
            else
                throw ShapeError("the value of \"" + key +
                                 "\" has an unknown kind or a text that is not a string");
        }
        catch (const ShapeError& error)
        {
            dropped.push_back(error.what());
        }
    }
    return result;
}

// Ends in one of four ways: a fresh start when neither file nor backup exists, a restore when the
// file is missing or unreadable, a mend when some entries were dropped, or a clean load. Only the
// clean load marks the existing file as good, which allows the next write to keep it as the
// backup.
void SettingsStore::Load()
{
    durable.Prepare();
    const fs::path& file = durable.File();
    std::string problem;
    if (!durable.FileExists() && !durable.BackupExists())
    {
        Log::Info("no settings file at " + Quoted(file) +
                  " yet: a fresh install, starting from default settings");
        return;
    }
    if (!durable.FileExists())
    {
        Log::Error("the settings file " + Quoted(file) + " is missing but its backup is there; restoring it");
        RestoreBackup();
        return;
    }
    std::vector<std::string> dropped;
    if (TryLoad(file, problem, dropped))
    {
        if (!dropped.empty())
        {
            MendFromBackup(dropped);
            return;
        }
        durable.MarkGood();
        fileHoldsValues = true;
        Log::Info("loaded " + std::to_string(values.size()) + " settings from " + Quoted(file));
        return;
    }
    Log::Error("the settings file " + Quoted(file) + " cannot be read (" + problem +
               "); restoring its backup");
    // Must come before RestoreBackup, which writes a new file under this same name.
    durable.SetAside(file);
    RestoreBackup();
}

// `values` is assigned only once parsing and checking have succeeded, so on false it still holds
// what it held before. On true it is replaced whole, not merged, and `dropped` may still be
// non-empty.
bool SettingsStore::TryLoad(const fs::path& from, std::string& problem, std::vector<std::string>& dropped)
{
    std::string text;
    if (!durable.ReadWhole(from, text, problem))
        return false;
    try
    {
        values = FromFileJson(nlohmann::json::parse(text), dropped);
        return true;
    }
    catch (const std::exception& error)
    {
        problem = error.what();
        return false;
    }
}

// The file holds good entries beside bad ones. The game never deletes a key, so the backup (one
// write older) can only hold more keys, not fewer: it fills in the dropped ones it has, and the
// file's good entries, being newer, win. The file itself is kept aside as it was.
void SettingsStore::MendFromBackup(const std::vector<std::string>& dropped)
{
    const fs::path& file = durable.File();
    for (const std::string& problem : dropped)
        Log::Error("the settings file " + Quoted(file) + " has an entry that cannot be read (" + problem +
                   "); dropping that entry only");
    // Moved out first because the TryLoad below replaces `values` with the backup's content. If
    // the file holds a=1 and an unreadable b, and the backup holds a=0 and b=2, the result is a=1
    // and b=2.
    std::map<std::string, Value> good = std::move(values);
    durable.SetAside(file);
    const fs::path backup = durable.Backup();
    std::string problem;
    std::vector<std::string> droppedFromBackup;
    if (TryLoad(backup, problem, droppedFromBackup))
    {
        for (auto& [key, value] : good)
            values.insert_or_assign(key, std::move(value));
        // The loop moved the values out of `good` but left its entries in place, so its size is
        // still the right count.
        Log::Error("kept " + std::to_string(good.size()) + " good settings of " + Quoted(file) +
                   "; the backup " + Quoted(backup) + " gave what it holds of the rest");
    }
    else
    {
        values = std::move(good);
        Log::Error("kept the good settings of " + Quoted(file) + "; the backup " + Quoted(backup) +
                   " cannot fill in the rest (" + problem + ")");
    }
    // Calls WriteOrFail and not Flush: this runs inside the constructor, before a listener can
    // have been set. A failure is logged and kept in writeProblem, and the mended values stay in
    // memory.
    WriteOrFail();
}

// Expects the file's name to be free, either missing or already set aside. A readable backup is
// written back as the file at once; with no usable backup nothing is written, and the file appears
// with the first later write.
void SettingsStore::RestoreBackup()
{
    const fs::path backup = durable.Backup();
    std::string problem;
    std::vector<std::string> dropped;
    if (TryLoad(backup, problem, dropped))
    {
        for (const std::string& entry : dropped)
            Log::Error("the settings backup " + Quoted(backup) + " has an entry that cannot be read (" +
                       entry + "); dropping that entry only");
        Log::Error("restored " + std::to_string(values.size()) + " settings from the backup " +
                   Quoted(backup));
        WriteOrFail();
        return;
    }
    values.clear();
    Log::Error("the settings backup " + Quoted(backup) + " cannot be read either (" + problem +
               "); starting from default settings");
    // The backup may simply not exist, as when the first file ever written is damaged, and then
    // there is nothing to rename.
    if (durable.BackupExists())
        durable.SetAside(backup);
}

// The way to disk for Set, Batch and ImportText. A listener that changes a setting outside a batch
// comes back in here, so it must not do so on every call.
void SettingsStore::Flush()
{
    WriteOrFail();
    if (filesChanged && !durable.InMemory())
        filesChanged();
}

// Returns true only when the text is durably in the file or the store is in memory. An in-memory
// store leaves fileHoldsValues false, so its Set takes the full path each time, at no disk cost.
bool SettingsStore::WriteOrFail()
{
    if (durable.InMemory())
        return true;
    if (!durable.Refusal().empty())
        return SaveFailed(durable.Refusal());
    // Invalid UTF-8 in a key or text must not stop the save: such bytes are written replaced.
    std::string problem;
    switch (durable.Write(ExportText(), problem))
    {
    case DurableFile::Written::Not:
        return SaveFailed(problem);
    case DurableFile::Written::NotFlushed:
        // In the file, if not yet certain to outlast a power cut.
        writeProblem.clear();
        Log::Error("saved settings to " + Quoted(durable.File()) + " but could not flush the folder (" +
                   problem + ")");
        // False although the file has the new text: fileHoldsValues stays false, so the next Set,
        // even of an unchanged value, writes again and gives the folder another chance to be
        // flushed.
        return false;
    case DurableFile::Written::Durably:
        break;
    }
    writeProblem.clear();
    fileHoldsValues = true;
    return true;
}

// Leaves fileHoldsValues false, so the next Set or import tries again, and as each write carries
// the whole map, one success also saves the changes that failed earlier.
bool SettingsStore::SaveFailed(const std::string& problem)
{
    Log::Error("could not save settings to " + Quoted(durable.File()) + " (" + problem +
               "); the change is kept for this run only");
    writeProblem = problem;
    return false;
}

} // namespace engine
