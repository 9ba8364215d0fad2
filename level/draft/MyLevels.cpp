/*
 * Stores the player's levels under numbered names, as files or, with no data folder, in a map that
 * ends with the run. A name given by a caller must pass NumberOf before a path is built from it,
 * and a text must parse before it is saved. Listing gathers the valid names, orders them by number
 * and reads each one, so a level that cannot be read still yields an entry with its problem.
 * Saving without a name takes a free number, and duplicating is a read followed by such a save.
 */
#include "level/draft/MyLevels.h"

#include "engine/core/ErrorText.h"
#include "engine/store/DurableFile.h"
#include "level/LevelText.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace TileTool::Draft
{

namespace fs = std::filesystem;

namespace
{

constexpr std::string_view PREFIX = "level-";
constexpr std::string_view SUFFIX = ".txt";

// Whether `text` reads as a level; when not, `problem` says why.
bool Readable(const std::string& text, std::string& problem)
{
    // The parsed level is thrown away; only whether Parse throws matters here.
    try
    {
        Data::LevelText::Parse(text);
        return true;
    }
    catch (const std::exception& error)
    {
        problem = engine::ErrorText::Of(error);
        return false;
    }
}

std::string TitleOf(const std::string& text)
{
    try
    {
        return Data::LevelText::Parse(text).data.title;
    }
    catch (const std::exception&)
    {
        return "";
    }
}

std::string UnknownName(const std::string& name)
{
    return "there is no level \"" + name + "\" of yours";
}

std::string NameOf(int number)
{
    return std::string(PREFIX) + std::to_string(number) + std::string(SUFFIX);
}

} // namespace

// An empty data folder must leave `folder` empty: joined with FOLDER it would become a relative
// path, and InMemory() would answer false.
MyLevels::MyLevels(const fs::path& dataFolder) : folder(dataFolder.empty() ? fs::path() : dataFolder / FOLDER)
{
}

std::optional<int> MyLevels::NumberOf(const std::string& name)
{
    // The length must exceed both fixed parts together, so there is at least one character between
    // them and digits.front() below has something to look at. "level-.txt" stops here.
    if (name.size() <= PREFIX.size() + SUFFIX.size() || !name.starts_with(PREFIX) || !name.ends_with(SUFFIX))
        return std::nullopt;
    const std::string_view digits(name.data() + PREFIX.size(), name.size() - PREFIX.size() - SUFFIX.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars stops at the first character that is no digit, hence the test of `end`; a number
    // too big for an int sets `error`. A leading zero is refused so that each number has one name:
    // "level-7.txt" gives 7, "level-07.txt" nothing.
    if (error != std::errc() || end != digits.data() + digits.size() || number < 1 || digits.front() == '0')
        return std::nullopt;
    return number;
}

std::vector<std::string> MyLevels::Names() const
{
    std::vector<std::string> names;
    if (InMemory())
        for (const auto& [name, text] : kept)
            names.push_back(name);
    else
    {
        // With an error code a folder that does not exist yet gives an empty list instead of an
        // exception.
        std::error_code error;
        if (fs::is_directory(folder, error))
            for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
                if (NumberOf(entry.path().filename().string()) && entry.is_regular_file(error))
                    names.push_back(entry.path().filename().string());
    }
    // Compared as numbers, since as text "level-10.txt" would come before "level-2.txt". The
    // dereference relies on names having passed NumberOf, here or in Save.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return *NumberOf(a) < *NumberOf(b); });
    return names;
}

std::string MyLevels::FreeName() const
{
    const std::vector<std::string> names = Names();
    // The names are in order, so the last has the highest number. Gaps below it are not filled:
    // after 1, 2 and 5 comes 6.
    const int last = names.empty() ? 0 : *NumberOf(names.back());
    if (last < std::numeric_limits<int>::max())
        return NameOf(last + 1);
    // A hand has put a file of the highest number there can be: past it there is none, so the
    // lowest number free serves, deleted levels' among them.
    int free = 1;
    // Walks up while the numbers have no gap: for 1, 2 and 4, `free` reaches 3 and stops at 4.
    for (const std::string& name : names)
    {
        if (*NumberOf(name) > free)
            break;
        ++free;
    }
    return NameOf(free);
}

std::vector<MyLevels::Entry> MyLevels::List() const
{
    std::vector<Entry> entries;
    for (const std::string& name : Names())
    {
        Entry entry{.name = name};
        if (std::optional<std::string> text = Read(name, entry.problem))
        {
            // The title is taken before the next line moves the text away.
            entry.title = TitleOf(*text);
            entry.text = std::move(*text);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::optional<std::string> MyLevels::Read(const std::string& name, std::string& problem) const
{
    if (!NumberOf(name))
    {
        problem = UnknownName(name);
        return std::nullopt;
    }
    if (InMemory())
    {
        const auto found = kept.find(name);
        if (found == kept.end())
        {
            problem = UnknownName(name);
            return std::nullopt;
        }
        return found->second;
    }
    engine::DurableFile file(folder / name, "level file", MAX_FILE_BYTES);
    // A backup alone is enough to go on to Load; only with neither file is the level unknown.
    if (!file.FileExists() && !file.BackupExists())
    {
        problem = UnknownName(name);
        return std::nullopt;
    }
    std::string why;
    // The check given to Load also notes why it refused a text. When Load fails without a refusal,
    // `why` stays empty and the message ends after "cannot be read".
    std::optional<std::string> text = file.Load(
        [&why](const std::string& read, std::string& refused)
        {
            const bool readable = Readable(read, refused);
            if (!readable)
                why = refused;
            return readable;
        });
    if (!text)
        problem = "the level \"" + name + "\" cannot be read" + (why.empty() ? "" : ": " + why);
    return text;
}

std::optional<std::string> MyLevels::Save(const std::string& text, const std::string& name,
                                          std::string& problem)
{
    // Checked before a name is chosen or a file touched, so a text that is no level changes
    // nothing.
    if (!Readable(text, problem))
        return std::nullopt;
    const std::string target = name.empty() ? FreeName() : name;
    if (!NumberOf(target))
    {
        problem = UnknownName(target);
        return std::nullopt;
    }
    if (InMemory())
    {
        kept[target] = text;
        return target;
    }
    engine::DurableFile file(folder / target, "level file", MAX_FILE_BYTES);
    // Read first, so that the level it replaces is kept as the backup when it was a good one.
    if (file.FileExists())
        file.Load(Readable);
    else
        file.Prepare();
    if (file.Write(text, problem) == engine::DurableFile::Written::Not)
        return std::nullopt;
    return target;
}

std::optional<std::string> MyLevels::Duplicate(const std::string& name, std::string& problem)
{
    const std::optional<std::string> text = Read(name, problem);
    return text ? Save(*text, "", problem) : std::nullopt;
}

bool MyLevels::Delete(const std::string& name, std::string& problem)
{
    // The order matters: erase runs only for a valid name and only in memory, and a count of 0
    // means there was no such level.
    if (!NumberOf(name) || (InMemory() && kept.erase(name) == 0))
    {
        problem = UnknownName(name);
        return false;
    }
    if (InMemory())
        return true;
    const fs::path file = folder / name;
    std::error_code error;
    const bool removed = fs::remove(file, error);
    if (error)
    {
        problem = "the level \"" + name + "\" cannot be deleted: " + error.message();
        return false;
    }
    // The backup goes too, because Read accepts a level of which only the backup is left. It is
    // reached only once removing the level itself gave no error, so a failed delete keeps both.
    fs::remove(engine::DurableFile::BackupFile(file), error);
    if (!removed)
        problem = UnknownName(name);
    return removed;
}

} // namespace TileTool::Draft
