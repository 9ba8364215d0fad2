#include "engine/store/DurableFile.h"

#include "engine/core/Log.h"
#include "engine/resources/FileText.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace engine
{

namespace fs = std::filesystem;

namespace
{

std::function<void()>& WrittenListener()
{
    static std::function<void()> listener;
    return listener;
}

void TellWritten()
{
    if (WrittenListener())
        WrittenListener()();
}

std::string Quoted(const fs::path& path)
{
    return "\"" + path.string() + "\"";
}

std::string ErrnoText()
{
    return std::strerror(errno);
}

fs::path WithSuffix(const fs::path& path, const std::string& suffix)
{
    fs::path result = path;
    result += suffix;
    return result;
}

fs::path FolderOf(const fs::path& file)
{
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

bool Missing(const fs::path& path)
{
    std::error_code ec;
    return fs::symlink_status(path, ec).type() == fs::file_type::not_found;
}

void RemoveIfThere(const fs::path& path)
{
    std::error_code ignored;
    fs::remove(path, ignored);
}

bool WriteAll(int fd, const std::string& text)
{
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0)
    {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Writes the whole text and forces it to the disk before returning, so that a later rename can
// only ever expose complete content.
bool WriteSynced(const fs::path& path, const std::string& text, std::string& problem)
{
    // Created fresh, never through a link or over whatever else stands at the name: a link
    // planted there must not lead the write into another file.
    RemoveIfThere(path);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        problem = "cannot create " + Quoted(path) + ": " + ErrnoText();
        return false;
    }
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    if (!ok)
        problem = "cannot write " + Quoted(path) + ": " + ErrnoText();
    if (::close(fd) != 0 && ok)
    {
        problem = "cannot write " + Quoted(path) + ": " + ErrnoText();
        ok = false;
    }
    return ok;
}

// Makes the renames inside the folder survive a power cut.
bool SyncFolder(const fs::path& folder, std::string& problem)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
    {
        problem = "cannot open folder " + Quoted(folder) + ": " + ErrnoText();
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    if (!ok)
        problem = "cannot flush folder " + Quoted(folder) + ": " + ErrnoText();
    ::close(fd);
    return ok;
}

} // namespace

DurableFile::DurableFile(fs::path path, std::string what, std::uintmax_t maxBytes)
    : file(std::move(path)), what(std::move(what)), maxBytes(maxBytes)
{
    try
    {
        file = FileBehindLinks(file);
    }
    catch (const std::exception& error)
    {
        // Writing would replace the link by a file of its own; nothing is written instead.
        refusal = std::string("it is a link that leads to no file: ") + error.what();
    }
}

void DurableFile::SetOnWritten(std::function<void()> written)
{
    WrittenListener() = std::move(written);
}

fs::path DurableFile::FileBehindLinks(const fs::path& path)
{
    constexpr int MAX_LINKS = 40;
    fs::path at = path;
    for (int links = 0; links < MAX_LINKS; ++links)
    {
        // What cannot be looked at is no link; reading it says what is wrong with it.
        std::error_code unseen;
        if (!fs::is_symlink(fs::symlink_status(at, unseen)))
            return at;
        const fs::path target = fs::read_symlink(at);
        at = target.is_absolute() ? target : FolderOf(at) / target;
    }
    throw std::runtime_error("more than " + std::to_string(MAX_LINKS) + " links in a row, or a loop of them");
}

fs::path DurableFile::BackupFile(const fs::path& file)
{
    return WithSuffix(file, ".bak");
}

std::string DurableFile::Named() const
{
    return "the " + what + " " + Quoted(file);
}

void DurableFile::Prepare() const
{
    std::error_code ec;
    fs::create_directories(FolderOf(file), ec);
    if (ec)
        Log::Error("could not create the folder " + Quoted(FolderOf(file)) + " of " + Named() + ": " +
                   ec.message());
    // Left behind by a write that was cut short; never a source of truth.
    RemoveIfThere(WithSuffix(file, ".tmp"));
    RemoveIfThere(WithSuffix(Backup(), ".tmp"));
}

bool DurableFile::FileExists() const
{
    return !Missing(file);
}

bool DurableFile::BackupExists() const
{
    return !Missing(Backup());
}

// Only a regular file within the size limit is read: a pipe would block start-up, a device could
// be endless, a huge file would slow every start and change.
bool DurableFile::ReadWhole(const fs::path& from, std::string& text, std::string& problem) const
{
    std::optional<std::string> content = FileText::Read(from, maxBytes, problem);
    if (!content)
    {
        problem = "it " + problem;
        return false;
    }
    text = std::move(*content);
    return true;
}

void DurableFile::SetAside(const fs::path& damaged) const
{
    const fs::path base = WithSuffix(damaged, ".damaged-" + std::to_string(std::time(nullptr)));
    fs::path target = base;
    std::error_code ec;
    for (int n = 1; fs::exists(target, ec) && n < 1000; ++n)
        target = WithSuffix(base, "-" + std::to_string(n));
    if (::rename(damaged.c_str(), target.c_str()) != 0)
        Log::Error("could not set aside the damaged " + what + " " + Quoted(damaged) + ": " + ErrnoText());
    else
        Log::Error("set aside the damaged " + what + " " + Quoted(damaged) + " as " + Quoted(target));
    TellWritten();
}

std::optional<std::string> DurableFile::Load(const Accept& accept)
{
    if (InMemory())
        return std::nullopt;
    if (!refusal.empty())
    {
        Log::Error(Named() + " cannot be used (" + refusal + "); its content is kept for this run only");
        return std::nullopt;
    }
    Prepare();
    if (!FileExists() && !BackupExists())
    {
        Log::Info("no " + what + " at " + Quoted(file) + " yet: starting empty");
        return std::nullopt;
    }
    if (!FileExists())
    {
        Log::Error(Named() + " is missing but its backup is there; restoring it");
        return RestoreBackup(accept);
    }
    std::string text;
    std::string problem;
    if (ReadWhole(file, text, problem) && accept(text, problem))
    {
        MarkGood();
        return text;
    }
    Log::Error(Named() + " cannot be read (" + problem + "); restoring its backup");
    SetAside(file);
    return RestoreBackup(accept);
}

std::optional<std::string> DurableFile::RestoreBackup(const Accept& accept)
{
    const fs::path backup = Backup();
    std::string text;
    std::string problem;
    if (ReadWhole(backup, text, problem) && accept(text, problem))
    {
        Log::Error("restored " + Named() + " from its backup " + Quoted(backup));
        if (Write(text, problem) == Written::Not)
            Log::Error("could not write the restored " + what + " " + Quoted(file) + " (" + problem + ")");
        return text;
    }
    Log::Error("the backup " + Quoted(backup) + " of " + Named() + " cannot be read either (" + problem +
               "); starting empty");
    if (BackupExists())
        SetAside(backup);
    return std::nullopt;
}

DurableFile::Written DurableFile::Write(const std::string& text, std::string& problem)
{
    if (InMemory())
        return Written::Durably;
    Written written = Written::Not;
    if (!refusal.empty())
        problem = refusal;
    else
    {
        try
        {
            written = WriteThrough(text, problem);
        }
        catch (const std::exception& error)
        {
            problem = error.what();
        }
    }
    TellWritten();
    return written;
}

// Order matters for crash safety: the new content is complete on disk before any name changes,
// the backup is swapped in by rename, and the new file replaces the old one by rename.
DurableFile::Written DurableFile::WriteThrough(const std::string& text, std::string& problem)
{
    const fs::path temporary = WithSuffix(file, ".tmp");
    if (!WriteSynced(temporary, text, problem))
    {
        RemoveIfThere(temporary);
        return Written::Not;
    }
    // A missing backup costs less than a lost change, so a failure here does not stop the write.
    std::string backupProblem;
    if (fileIsGood && !KeepBackup(backupProblem))
        Log::Error("could not keep a backup of " + Named() + " (" + backupProblem + ")");
    if (::rename(temporary.c_str(), file.c_str()) != 0)
    {
        problem = ErrnoText();
        RemoveIfThere(temporary);
        return Written::Not;
    }
    fileIsGood = true;
    if (!SyncFolder(FolderOf(file), problem))
        return Written::NotFlushed;
    return Written::Durably;
}

bool DurableFile::KeepBackup(std::string& problem) const
{
    const fs::path backup = Backup();
    const fs::path temporary = WithSuffix(backup, ".tmp");
    RemoveIfThere(temporary);
    // A hard link keeps the current file's content without copying it; the rename that follows
    // then swaps the backup in one step.
    if (::link(file.c_str(), temporary.c_str()) != 0)
    {
        std::string text;
        if (!ReadWhole(file, text, problem) || !WriteSynced(temporary, text, problem))
        {
            RemoveIfThere(temporary);
            return false;
        }
    }
    if (::rename(temporary.c_str(), backup.c_str()) != 0)
    {
        problem = "cannot rename " + Quoted(temporary) + ": " + ErrnoText();
        RemoveIfThere(temporary);
        return false;
    }
    return true;
}

} // namespace engine
