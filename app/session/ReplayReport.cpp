/*
 * Renders a level's closing state as JSON by two routes that have to agree: one builds a JSON
 * value in memory, the other streams the text straight out. Both walk the fields in order and, at
 * the crates key, put the crate list in place of whatever value stands there; without that key the
 * crates are left out. A change to an entry's keys or their order belongs in both entry writers.
 */
#include "app/session/ReplayReport.h"

#include <string>

namespace
{

constexpr const char* CRATES = "crates";

} // namespace

nlohmann::ordered_json ReplayReport::EntryJson(const CrateEntry& crate)
{
    nlohmann::ordered_json entry = nlohmann::ordered_json::object();
    entry["code"] = std::string(1, crate.code);
    entry["x"] = crate.x;
    entry["y"] = crate.y;
    entry["state"] = crate.state;
    return entry;
}

void ReplayReport::WriteEntry(std::ostream& out, const CrateEntry& crate)
{
    // A crate's code is a level's letter; anything JSON would escape goes through the library.
    const char code = crate.code;
    out << "{\"code\":";
    if (code >= 0x20 && code < 0x7f && code != '"' && code != '\\')
        out << '"' << code << '"';
    else
        out << nlohmann::ordered_json(std::string(1, code)).dump();
    // The state goes out unescaped, so it must hold no quote, backslash or control character.
    out << ",\"x\":" << crate.x << ",\"y\":" << crate.y << ",\"state\":\"" << crate.state << "\"}";
}

nlohmann::ordered_json ReplayReport::ToJson() const
{
    nlohmann::ordered_json out = fields;
    if (out.contains(CRATES))
    {
        // Assigning to an existing key keeps its position in the ordered object.
        nlohmann::ordered_json& list = out[CRATES] = nlohmann::ordered_json::array();
        for (const CrateEntry& crate : crates)
            list.push_back(EntryJson(crate));
    }
    return out;
}

void ReplayReport::Write(std::ostream& out) const
{
    out << '{';
    bool first = true;
    for (const auto& [key, value] : fields.items())
    {
        out << (first ? "" : ",") << nlohmann::ordered_json(key).dump() << ':';
        first = false;
        if (key != CRATES)
        {
            out << value.dump();
            continue;
        }
        out << '[';
        for (std::size_t i = 0; i < crates.size(); ++i)
        {
            if (i > 0)
                out << ',';
            WriteEntry(out, crates[i]);
        }
        out << ']';
    }
    out << '}';
}
