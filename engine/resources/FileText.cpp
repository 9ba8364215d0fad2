#include "engine/resources/FileText.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine
{

namespace
{

// Why a file of this mode is not one to read, or nothing for a regular file.
const char* NotAFile(mode_t mode)
{
    if (S_ISREG(mode))
        return nullptr;
    if (S_ISDIR(mode))
        return "is a folder, not a file";
    if (S_ISFIFO(mode))
        return "is a named pipe (FIFO), not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "is a device, not a file";
    if (S_ISSOCK(mode))
        return "is a socket, not a file";
    return "is not a regular file";
}

std::string TooLarge(std::uintmax_t maxBytes)
{
    return "is larger than the " + std::to_string(maxBytes) + " bytes such a file may be";
}

std::string OpenProblem(int error)
{
    if (error == ENOENT || error == ENOTDIR)
        return "was not found";
    return std::string("cannot be opened: ") + std::strerror(error);
}

// Reads what the descriptor holds, at most `maxBytes`; a file that grows while it is read is
// still held to the limit.
bool ReadAll(int fd, std::uintmax_t maxBytes, std::string& content, std::string& problem)
{
    char buffer[16384];
    for (;;)
    {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
        {
            problem = std::string("cannot be read: ") + std::strerror(errno);
            return false;
        }
        if (got == 0)
            return true;
        if (content.size() + static_cast<std::size_t>(got) > maxBytes)
        {
            problem = TooLarge(maxBytes);
            return false;
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace

std::optional<std::string> FileText::Read(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                          std::string& problem)
{
    // Not blocking, so that opening a pipe with no writer returns at once and can be refused.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
    {
        problem = OpenProblem(errno);
        return std::nullopt;
    }
    struct stat about
    {
    };
    std::string content;
    bool ok = ::fstat(fd, &about) == 0;
    if (!ok)
        problem = std::string("cannot be read: ") + std::strerror(errno);
    else if (const char* what = NotAFile(about.st_mode))
    {
        problem = what;
        ok = false;
    }
    else if (static_cast<std::uintmax_t>(about.st_size) > maxBytes)
    {
        problem = TooLarge(maxBytes);
        ok = false;
    }
    else
    {
        // Room for the whole file at once: a big level read by growing would hold its text twice.
        content.reserve(static_cast<std::size_t>(about.st_size));
        ok = ReadAll(fd, maxBytes, content, problem);
    }
    ::close(fd);
    if (!ok)
        return std::nullopt;
    return content;
}

} // namespace engine
