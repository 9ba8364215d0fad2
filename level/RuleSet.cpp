/*
 * Translates between rule sets and their header texts through one shared pair of constants, so a
 * written name reads back as the same rule set.
 */
#include "level/RuleSet.h"

namespace TileTool::Data
{

namespace
{

constexpr const char* OWN = "own";
constexpr const char* CLASSIC = "classic";

} // namespace

std::optional<RuleSet> RuleSetNamed(std::string_view name)
{
    if (name == OWN)
        return RuleSet::Own;
    if (name == CLASSIC)
        return RuleSet::Classic;
    return std::nullopt;
}

const char* RuleSetName(RuleSet rules)
{
    return rules == RuleSet::Classic ? CLASSIC : OWN;
}

bool EnumFromText(std::string_view name, RuleSet& rules)
{
    // `rules` keeps its value when the name is unknown.
    const std::optional<RuleSet> named = RuleSetNamed(name);
    if (named)
        rules = *named;
    return named.has_value();
}

} // namespace TileTool::Data
