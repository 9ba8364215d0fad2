#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine
{

// One file of the player's (the settings, the progress of collections, kept positions, the
// player's own levels) written so that a crash or a power cut at any moment leaves either its old
// or its new content on disk, never a broken file: every write goes to a temporary file beside
// it, is flushed to the disk, renamed over the file and the folder flushed. The last good file is
// kept as a backup (its name + ".bak"). A file that cannot be read (too large, not a regular file,
// or refused by its reader) is set aside as its name + ".damaged-<unix time>", never deleted, and
// the backup restored, each step with a clear log line. A file that is a symbolic link is read and
// written through to the file the link leads to (its backup and temporary file beside that one),
// so the link stays; a loop of links is never written over. A durable file made without a path
// lives in memory only: it reads nothing and every write succeeds without touching a disk.
// Nothing here throws into the game; reads and writes come from the main thread only.
class DurableFile
{
public:
    // How far a write got.
    enum class Written
    {
        // In the file and flushed: it outlasts a power cut.
        Durably,
        // In the file, but the folder could not be flushed: a power cut may still lose it.
        NotFlushed,
        // Not in the file; the old content stays.
        Not,
    };

    // Whether a text read from the file is one its owner can use; when not, `problem` says why.
    using Accept = std::function<bool(const std::string& text, std::string& problem)>;

    // In memory only.
    DurableFile() = default;
    // The file at `file` (behind any links), named `what` in log lines ("settings file", "collection
    // progress file"); no file larger than `maxBytes` is read.
    DurableFile(std::filesystem::path file, std::string what, std::uintmax_t maxBytes);

    bool InMemory() const { return file.empty(); }
    // The file written through to (behind any links); empty in memory.
    const std::filesystem::path& File() const { return file; }
    std::filesystem::path Backup() const { return BackupFile(file); }
    // Why the file must never be written (a link that leads nowhere), or nothing.
    const std::string& Refusal() const { return refusal; }

    // The usable content of the file, recovering as the class says: the file when `accept` takes
    // it, else its backup (which is then written back as the file), else nothing (a fresh start,
    // logged as such). Creates the folder and removes what a write cut short left behind.
    std::optional<std::string> Load(const Accept& accept);

    // The whole text, atomically; the file it replaces becomes the backup when it was good (read
    // without fault or written here). When the text did not reach the file, `problem` says why
    // and the old content stays. Tells the listener of SetOnWritten.
    Written Write(const std::string& text, std::string& problem);

    // The pieces of Load, for an owner that mends a file itself (the settings store keeps the good
    // entries of a damaged file).
    // Creates the folder and removes the temporary files of a write cut short.
    void Prepare() const;
    bool FileExists() const;
    bool BackupExists() const;
    // Reads `from` whole (at most the size limit, a regular file only); false with `problem` saying
    // what is wrong with it in words that follow "it" ("is a folder, not a file").
    bool ReadWhole(const std::filesystem::path& from, std::string& text, std::string& problem) const;
    // Renames a damaged file out of the way (the file or its backup), without ever replacing an
    // earlier damaged one, and logs where it went.
    void SetAside(const std::filesystem::path& damaged) const;
    // The file on disk was read without fault, so a write may keep it as the backup.
    void MarkGood() { fileIsGood = true; }

    // The name + ".bak".
    static std::filesystem::path BackupFile(const std::filesystem::path& file);
    // `path`, or the file the symbolic link at `path` leads to through any chain of links (one
    // that leads nowhere yet names the file a write would make). Throws for a loop of links.
    static std::filesystem::path FileBehindLinks(const std::filesystem::path& path);
    // Runs after every change any durable file makes on disk (a write, whether it got through or
    // not, and a file set aside), so that a platform whose disk lives in memory (the browser's)
    // can copy the folder to lasting storage.
    static void SetOnWritten(std::function<void()> written);

private:
    // The backup, written back as the file when `accept` takes it.
    std::optional<std::string> RestoreBackup(const Accept& accept);
    bool KeepBackup(std::string& problem) const;
    Written WriteThrough(const std::string& text, std::string& problem);
    std::string Named() const;

    std::filesystem::path file;
    std::string what = "file";
    std::uintmax_t maxBytes = 0;
    std::string refusal;
    // Whether the file now on disk is one read without fault or written here: only such a file
    // may replace the backup.
    bool fileIsGood = false;
};

} // namespace engine
