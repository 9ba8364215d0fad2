/*
 * Keeps the list of collections on the shelf and the files behind them. Collections reads the
 * folder once, on first use; what is opened or pasted goes through Shelve, which parses the text,
 * finds or writes its file and returns its place. A place is an index into `shelf`, and Choose
 * stores one for Chosen to look up. With no data folder, Folder is empty and nothing is written to
 * disk.
 */
#include "level/CollectionShelf.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/FileText.h"
#include "engine/store/DurableFile.h"
#include "game/LevelRecords.h"
#include "level/CollectionReader.h"

#include <algorithm>
#include <cctype>

namespace TileTool::Data
{

namespace fs = std::filesystem;

engine::Ref<CollectionShelf> CollectionShelf::instance;

void CollectionShelf::OnCreate()
{
    // The first shelf created becomes the shared instance. One created while it lives removes its
    // own object, so the shelf already filled stays in use.
    if (!instance)
        instance = this;
    else if (instance.Get() != this)
        engine::Runtime::Current().World().Destroy(Object());
}

bool CollectionShelf::IsCollectionFile(const fs::path& file)
{
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".sok" || extension == ".xsb" || extension == ".txt";
}

fs::path CollectionShelf::Folder() const
{
    const fs::path& data = engine::Runtime::Current().DataFolder();
    return data.empty() ? fs::path() : data / FOLDER;
}

const std::vector<CollectionShelf::Shelved>& CollectionShelf::Collections()
{
    if (!folderRead)
        ReadFolder();
    return shelf;
}

void CollectionShelf::ReadFolder()
{
    // Set before any early return, so a missing folder is looked for once and not on every call.
    folderRead = true;
    const fs::path folder = Folder();
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error))
        return;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (IsCollectionFile(entry.path()) && entry.is_regular_file(error))
            files.push_back(entry.path());
    // The order of a directory listing is unspecified, so the files are sorted to give the shelf a
    // steady order.
    std::sort(files.begin(), files.end());
    std::vector<Shelved> found;
    for (const fs::path& file : files)
    {
        std::string problem;
        std::optional<Collection> collection = CollectionReader::ReadFile(file, problem);
        if (!collection)
            engine::Log::Error("the collection " + file.string() + " cannot be read: it " + problem);
        else
            found.push_back({file, std::move(*collection)});
    }
    // Those shelved before the folder was first read (none, unless it had no folder then) stay.
    shelf.insert(shelf.begin(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
}

std::optional<std::size_t> CollectionShelf::Open(const fs::path& file, std::string& problem)
{
    std::optional<std::string> text = engine::FileText::Read(file, CollectionReader::MAX_FILE_BYTES, problem);
    if (!text)
    {
        problem = file.string() + " cannot be read: it " + problem;
        return std::nullopt;
    }
    // Without a folder the opened file itself marks the entry, so opening it again returns the
    // same place. With one, Shelve puts in the path of the copy.
    return Shelve(file.filename().string(), *text, file.stem().string(), Folder().empty() ? file : fs::path(),
                  problem);
}

std::optional<std::size_t> CollectionShelf::Keep(const std::string& text, const std::string& name,
                                                 std::string& problem)
{
    if (text.size() > CollectionReader::MAX_FILE_BYTES)
    {
        problem = "the text is larger than a collection may be";
        return std::nullopt;
    }
    return Shelve(name + ".sok", text, name, {}, problem);
}

std::optional<std::size_t> CollectionShelf::Shelve(const std::string& name, const std::string& text,
                                                   const std::string& title, fs::path file,
                                                   std::string& problem)
{
    // Parsing comes first, so a text without a board is refused before anything is written.
    Collection collection = CollectionReader::Read(text, title);
    if (collection.levels.empty())
    {
        problem = "it holds no board of a level";
        return std::nullopt;
    }
    if (!Folder().empty())
    {
        std::error_code ignored;
        fs::create_directories(Folder(), ignored);
        bool write = false;
        file = PlaceFor(name, text, write);
        engine::DurableFile copy(file, "collection file", CollectionReader::MAX_FILE_BYTES);
        if (write && copy.Write(text, problem) == engine::DurableFile::Written::Not)
        {
            problem = "the collection could not be kept in " + Folder().string() + ": " + problem;
            return std::nullopt;
        }
    }
    // On first use the folder is read only now and already holds the new copy, so the loop can
    // find it. Otherwise the collection parsed above is added, unless its file is on the shelf. A
    // pasted text without a folder has no file and is added each time.
    Collections();
    for (std::size_t place = 0; place < shelf.size(); ++place)
        if (!file.empty() && shelf[place].file == file)
            return place;
    shelf.push_back({std::move(file), std::move(collection)});
    return shelf.size() - 1;
}

fs::path CollectionShelf::PlaceFor(const std::string& name, const std::string& text, bool& write) const
{
    const fs::path folder = Folder();
    write = false;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    {
        if (!entry.is_regular_file(error) || entry.file_size(error) != text.size())
            continue;
        std::string ignored;
        // A failed read gives an empty optional, which never equals the text.
        if (engine::FileText::Read(entry.path(), CollectionReader::MAX_FILE_BYTES, ignored) == text)
            return entry.path();
    }
    write = true;
    fs::path wanted = folder / fs::path(name).filename();
    if (!IsCollectionFile(wanted))
        wanted += ".sok";
    fs::path place = wanted;
    // Suffixes are built from `wanted`, so they do not pile up: pack.sok, pack-2.sok, pack-3.sok.
    // symlink_status looks at a link itself, so even one whose target is gone counts as taken.
    for (int n = 2; fs::exists(fs::symlink_status(place, error)); ++n)
        place = folder / (wanted.stem().string() + "-" + std::to_string(n) + wanted.extension().string());
    return place;
}

const CollectionShelf::Shelved* CollectionShelf::Chosen()
{
    const std::vector<Shelved>& all = Collections();
    // `chosen` is -1 until Choose is called. The pointer leads into the vector and may dangle once
    // another collection is shelved, so fetch it again after Open or Keep.
    return chosen >= 0 && chosen < static_cast<int>(all.size()) ? &all[static_cast<std::size_t>(chosen)]
                                                                : nullptr;
}

int CollectionShelf::SolvedCount(const Collection& collection, const LevelRecords& records)
{
    int solved = 0;
    // Refused levels have an empty key, so Playable is asked first and they are never looked up.
    for (const CollectionLevel& level : collection.levels)
        solved += level.Playable() && records.Solved(level.key);
    return solved;
}

} // namespace TileTool::Data
