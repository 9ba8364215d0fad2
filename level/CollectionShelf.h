#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "level/Collection.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class LevelRecords;

namespace TileTool::Data
{

// The player's collections: the collection files of a folder of the data folder (FOLDER), read
// with CollectionReader. A file opened from elsewhere (an argument, a drop, the file manager, the
// browser's picker) is copied into that folder first, so its progress never depends on a file that
// moved; a text pasted is kept there as a file of its own. Without a data folder (tests, replays)
// the collections live for the run only. It lives for the whole run (kept across screens, one of
// its kind) and remembers the collection whose levels the collection screen shows.
class CollectionShelf : public engine::Cloneable<CollectionShelf>
{
public:
    static constexpr const char* FOLDER = "collections";

    struct Shelved
    {
        // The file in the folder (the file opened, without a data folder; empty for a pasted one).
        std::filesystem::path file;
        Collection collection;
    };

    CollectionShelf() = default;
    CollectionShelf(const CollectionShelf&) = default;

    static CollectionShelf* Instance() { return instance.Get(); }

    // The collections of the folder, ordered by their files' names, read the first time they are
    // asked for; then those opened or pasted in this run of a shelf without a folder.
    const std::vector<Shelved>& Collections();
    // A collection file from elsewhere, copied into the folder (nothing is copied when the folder
    // already holds it, or a file of the same content) and read: its place on the shelf. Nothing,
    // with `problem` saying why, when it cannot be read or holds no board.
    std::optional<std::size_t> Open(const std::filesystem::path& file, std::string& problem);
    // A level or a whole collection given as text (pasted), kept as a new file of the folder named
    // after `name` (".sok" is added): its place on the shelf, or nothing with `problem` saying why.
    std::optional<std::size_t> Keep(const std::string& text, const std::string& name, std::string& problem);

    // The collection the collection screen shows (its place on the shelf), or nothing.
    const Shelved* Chosen();
    void Choose(std::size_t place) { chosen = static_cast<int>(place); }

    // The levels of `collection` the player has solved, by their content keys in `records`.
    static int SolvedCount(const Collection& collection, const LevelRecords& records);
    // The file names the folder takes as collections: .sok, .xsb and .txt, in any case.
    static bool IsCollectionFile(const std::filesystem::path& file);

protected:
    void OnCreate() override;

private:
    std::filesystem::path Folder() const;
    void ReadFolder();
    // Where a copy of `text` named `name` goes: a file of the folder that already holds the same
    // text, or a free name; whether it is to be written.
    std::filesystem::path PlaceFor(const std::string& name, const std::string& text, bool& write) const;
    // Reads `text` (titled `title` when it names no title) and puts it on the shelf: in the folder
    // under `name` (or a file of the same content there), or as `file` without a folder.
    std::optional<std::size_t> Shelve(const std::string& name, const std::string& text,
                                      const std::string& title, std::filesystem::path file,
                                      std::string& problem);

    static engine::Ref<CollectionShelf> instance;
    bool folderRead = false;
    std::vector<Shelved> shelf;
    int chosen = -1;
};

} // namespace TileTool::Data
