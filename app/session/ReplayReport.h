#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <vector>

// Where everything stood on a level at the end of a replay, or on the level on show: its counts
// as JSON and its crates as a compact list, since a big board's crates as JSON values would weigh
// more than the board itself (some 300 bytes a crate against 16).
class ReplayReport
{
public:
    struct CrateEntry
    {
        char code = 0;
        // "free", "locked", "onGoal" or "fallen".
        const char* state = "";
        int x = 0;
        int y = 0;
    };

    // Every field in its order; "crates" stands among them as a placeholder for `crates`.
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    std::vector<CrateEntry> crates;

    // The whole report as one JSON value.
    nlohmann::ordered_json ToJson() const;
    // The text of ToJson().dump(), written without ever holding the crates as JSON.
    void Write(std::ostream& out) const;

private:
    static nlohmann::ordered_json EntryJson(const CrateEntry& crate);
    static void WriteEntry(std::ostream& out, const CrateEntry& crate);
};
