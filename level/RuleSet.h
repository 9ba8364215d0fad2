#pragma once

#include <optional>
#include <string_view>

namespace TileTool::Data
{

// The rules a level plays under, chosen per level by the header key "rules".
// - Own (the key absent, or "own"): a crate that stops on a switch of its colour locks there for
//   good, and the level is won when every switch is covered. A crate that starts on its switch is
//   not locked: only the end of a step checks switches.
// - Classic ("classic"): a crate on a switch of its colour never locks and may be pushed off
//   again; the level is won when every crate stands on a switch of its colour at once, after the
//   last push has ended, and a crate that starts on one counts as on it. Classic levels are
//   written with one crate colour and its switches (the goals); ice and arrows act as ever. The
//   solver refuses a classic board with holes, whose rules would first have to say whether a
//   crate that fell still needs a switch.
enum class RuleSet
{
    Own,
    Classic
};

// The rule set a header names: "own" or "classic"; nothing for any other text.
std::optional<RuleSet> RuleSetNamed(std::string_view name);
// The header's text for a rule set: "own" or "classic".
const char* RuleSetName(RuleSet rules);
// For engine::JsonReader: reads `name` into `rules`, false when it names no rule set.
bool EnumFromText(std::string_view name, RuleSet& rules);

} // namespace TileTool::Data
