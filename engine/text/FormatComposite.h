#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine
{

// Fills the places "{0}", "{1}"... of a localised text from `args`; "{{" and "}}" stand for single
// braces. A malformed text (an unmatched brace, a place that is no number or names a missing
// argument) gives nothing, so the caller can fall back and say so.
std::optional<std::string> FormatComposite(const std::string& text, const std::vector<std::string>& args);

} // namespace engine
