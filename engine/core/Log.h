#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine
{

// The engine log: information and error lines. By default they go to standard error; a test can
// install a sink to capture them. Not thread-safe: the game logs from its main thread only.
class Log
{
public:
    enum class Level
    {
        Info,
        Error
    };
    using Sink = std::function<void(Level, const std::string&)>;

    static void Info(std::string_view message);
    static void Error(std::string_view message);

    // Replaces the sink; an empty sink restores standard error. Returns the previous sink.
    static Sink SetSink(Sink sink);
    // When false, information lines are dropped (headless commands keep their output clean).
    static void SetInfoEnabled(bool enabled);

private:
    static void Write(Level level, std::string_view message);
};

// Captures every log line while it lives; restores the previous sink when it goes.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::string& Errors() const { return errors; }
    const std::string& Infos() const { return infos; }
    bool HasError(std::string_view fragment) const;

private:
    Log::Sink previous;
    std::string errors;
    std::string infos;
};

} // namespace engine
