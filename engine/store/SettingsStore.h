#pragma once

#include "engine/store/DurableFile.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

namespace engine
{

// The player's settings: a map from text keys to values of three kinds (32-bit int, 32-bit float,
// text), each value keeping the kind it was written with. A store opened on a file loads it and
// writes every change through at once as a DurableFile does (atomically, with a backup of the
// last good file, through symbolic links), so a
// crash or power cut at any moment leaves either the old or the new state on disk. A damaged file
// is set aside (never deleted) and the backup restored; only when neither can be read does the
// store start empty, and it logs that. Only a regular file of at most MAX_FILE_BYTES is read: a
// larger one, a pipe, a device or a folder at the path counts as damaged. A file whose frame is
// sound but some of whose entries are not keeps its good entries: each bad one is logged and
// dropped, the file is set aside, the backup fills in what it has of the dropped keys, and the
// mended state is written back. A file that is a symbolic link is read and written through to the
// file the link names (its backup and temporary file beside that one), so the link stays and its
// target keeps getting the player's progress; a link that leads nowhere (a loop) is never
// replaced, and the store keeps its values in memory. Failing to write keeps the value in memory
// and logs an error; nothing here throws into the game. Reads and writes come from the main
// thread only.
class SettingsStore
{
public:
    // On-disk format version, the "format" field of the file.
    static constexpr int FORMAT = 1;
    // A settings file is a few kilobytes; anything much larger is not one of ours.
    static constexpr long MAX_FILE_BYTES = 1 << 20;

    // Groups the writes of one change (a level finish, the start-up's mending) into a single write
    // to disk when the outermost batch ends, so that the file and its backup each hold a whole
    // state, never half of one change. Reads see every value at once, as always.
    class Batch
    {
    public:
        explicit Batch(SettingsStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SettingsStore& store;
    };

    // In memory only: nothing is read or written (tests, replays).
    SettingsStore();
    // Loads the file (recovering from its backup when it is damaged); creates missing folders.
    explicit SettingsStore(std::filesystem::path file);

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    SettingsStore(SettingsStore&&) = default;
    SettingsStore& operator=(SettingsStore&&) = default;

    bool HasKey(const std::string& key) const;
    // Whether the key holds a value of that kind.
    bool HasInt(const std::string& key) const;
    bool HasFloat(const std::string& key) const;
    bool HasString(const std::string& key) const;
    // A missing key, or a key holding another kind, reads as the default.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    // Replaces the key's value and kind; visible to reads at once, on disk before returning.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    // Runs after every write to the file (whether it reached the disk or not), so that a platform
    // whose disk lives in memory (the browser's) can copy it to lasting storage. Not for in-memory
    // stores.
    void SetOnFilesChanged(std::function<void()> changed) { filesChanged = std::move(changed); }

    // Every value as the text of a settings file, for the player to keep apart (progress taken to
    // another browser or machine).
    std::string ExportText() const;
    // Replaces every value by those of `text`, a settings file as ExportText writes it, and writes
    // them through as one change (the file it replaces stays as the backup). A text that is not
    // wholly such a file (not JSON, another format, any entry that cannot be read, larger than
    // MAX_FILE_BYTES) changes nothing, and `problem` says why.
    bool ImportText(const std::string& text, std::string& problem);

    // {"key": value, ...}: ints as integers, floats as numbers, texts as strings (for debugging).
    nlohmann::json ToJson() const;
    // The file written through to (behind any links); empty for an in-memory store.
    const std::filesystem::path& File() const { return durable.File(); }
    // Why the last write did not reach the file, or nothing when it did (or none was needed):
    // every write holds the whole state, so only the last one tells whether the file has it.
    const std::string& WriteProblem() const { return writeProblem; }
    // $XDG_DATA_HOME/crateswitch/settings.json, else $HOME/.local/share/crateswitch/settings.json.
    static std::filesystem::path DefaultFile();

    // Where the last good file is kept: the file's name + ".bak". A damaged file is renamed to its
    // name + ".damaged-<unix time>" and left for the player or a developer to look at.
    static std::filesystem::path BackupFile(const std::filesystem::path& file);
    // `path`, or the file the symbolic link at `path` leads to through any chain of links (one
    // that leads nowhere yet names the file a write would make). Throws for a loop of links.
    static std::filesystem::path FileBehindLinks(const std::filesystem::path& path);

private:
    using Value = std::variant<std::int32_t, float, std::string>;

    void Set(const std::string& key, Value value);
    void Load();
    // Loads `from` into `values`; false when it is no settings file at all. Entries that cannot
    // be read are left out and described in `dropped`.
    bool TryLoad(const std::filesystem::path& from, std::string& problem, std::vector<std::string>& dropped);
    void RestoreBackup();
    void MendFromBackup(const std::vector<std::string>& dropped);
    // Writes the values through and tells whoever listens for changed files.
    void Flush();
    bool WriteOrFail();
    // Logs that a write did not reach the file and keeps why; false.
    bool SaveFailed(const std::string& problem);
    nlohmann::json ToFileJson() const;
    static std::map<std::string, Value> FromFileJson(const nlohmann::json& root,
                                                     std::vector<std::string>& dropped);

    // The file, its backup and how they are written (in memory when made without a file).
    DurableFile durable;
    std::map<std::string, Value> values;
    // Whether the file on disk holds exactly `values` (read whole, or written and flushed since
    // the last change): a Set of a value it already holds then writes nothing.
    bool fileHoldsValues = false;
    std::function<void()> filesChanged;
    std::string writeProblem;
    // Open batches, and whether a change waits for the outermost one to end.
    int batchDepth = 0;
    bool writePending = false;
};

} // namespace engine
