/*
 * Sends each log line to an installed sink or, without one, to standard error. Info and Error both
 * go through Write, which drops information lines when they are switched off. LogCapture builds on
 * SetSink by collecting lines in its own strings and putting the former sink back.
 */
#include "engine/core/Log.h"

#include <iostream>
#include <mutex>

namespace engine
{

namespace
{
Log::Sink& CurrentSink()
{
    static Log::Sink sink;
    return sink;
}
bool& InfoEnabled()
{
    static bool enabled = true;
    return enabled;
}
} // namespace

void Log::Info(std::string_view message)
{
    Write(Level::Info, message);
}
void Log::Error(std::string_view message)
{
    Write(Level::Error, message);
}

Log::Sink Log::SetSink(Sink sink)
{
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetInfoEnabled(bool enabled)
{
    InfoEnabled() = enabled;
}

void Log::Write(Level level, std::string_view message)
{
    if (level == Level::Info && !InfoEnabled())
        return;
    // Start-up and worker threads may log at the same time: one line at a time, never mixed.
    static std::mutex writing;
    // The lock is held while the sink runs, so a sink must not log itself: the mutex isn't
    // recursive.
    const std::lock_guard lock(writing);
    std::string line(message);
    if (CurrentSink())
    {
        CurrentSink()(level, line);
        return;
    }
    std::cerr << (level == Level::Error ? "error: " : "info: ") + line + '\n';
}

LogCapture::LogCapture()
{
    previous = Log::SetSink([this](Log::Level level, const std::string& line)
                            { (level == Log::Level::Error ? errors : infos) += line + "\n"; });
}

LogCapture::~LogCapture()
{
    // Nested captures must end innermost first, or a sink pointing at a dead capture could be put
    // back.
    Log::SetSink(std::move(previous));
}

bool LogCapture::HasError(std::string_view fragment) const
{
    return errors.find(fragment) != std::string::npos;
}

} // namespace engine
