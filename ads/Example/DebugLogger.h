#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace Spotwell::Example
{

// What every example logger does with an ad event: one text, written to the engine log and shown
// on the label set in the scene (debugText, which may be empty).
class DebugLogger : public engine::Component
{
public:
    engine::Ref<engine::Text> debugText;

    // The text last written, whatever the label.
    const std::string& LastText() const { return lastText; }

    // "{0}" to "{3}" in `pattern` replaced by the arguments in order.
    static std::string Fill(const std::string& pattern, const std::vector<std::string>& arguments);
    // A bool as the texts write it.
    static std::string Bool(bool value) { return value ? "True" : "False"; }

protected:
    void Write(const std::string& text);
    void WriteError(const std::string& text);

private:
    void Show(const std::string& text);

    std::string lastText;
};

} // namespace Spotwell::Example
