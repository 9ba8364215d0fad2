#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <utility>

// The game's own binary run as a user runs it, for tests of its commands.
class GameBinary
{
public:
    // What one run printed (standard error joined to standard output) and its exit status (-1
    // when it did not exit by itself). `arguments` are shell words; `before` runs in the same
    // shell first (a limit set with ulimit, say).
    static std::pair<std::string, int> Run(const std::string& arguments, const std::string& before = "")
    {
        const std::string command = (before.empty() ? "" : before + "; ") + "exec '" + CRATESWITCH_BINARY +
                                    "' " + arguments + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        if (!pipe)
            return {output, -1};
        std::array<char, 4096> buffer;
        while (std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe))
            output.append(buffer.data(), read);
        const int status = pclose(pipe);
        return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }
};
