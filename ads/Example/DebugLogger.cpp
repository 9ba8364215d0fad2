/*
 * Shared back end of the example loggers: Fill builds a line, then Write or WriteError picks the
 * log level and Show records the text and updates the label.
 */
#include "ads/Example/DebugLogger.h"

#include "engine/core/Log.h"

namespace Spotwell::Example
{

std::string DebugLogger::Fill(const std::string& pattern, const std::vector<std::string>& arguments)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i)
    {
        // Matches a single digit between braces, so "{12}" is copied as it stands.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '0' &&
            pattern[i + 1] <= '9')
        {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '0');
            // An index with no argument leaves the placeholder in the text: "{2}" with two
            // arguments stays "{2}".
            if (index < arguments.size())
            {
                text += arguments[index];
                // Lands on the closing brace, which the loop's ++i then steps over.
                i += 2;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

void DebugLogger::Write(const std::string& text)
{
    engine::Log::Info(text);
    Show(text);
}

void DebugLogger::WriteError(const std::string& text)
{
    engine::Log::Error(text);
    Show(text);
}

void DebugLogger::Show(const std::string& text)
{
    lastText = text;
    if (engine::Text* label = debugText.Get())
        label->SetText(text);
}

} // namespace Spotwell::Example
