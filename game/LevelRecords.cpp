/*
 * Turns the records file's JSON into a map from level key to record, and the map back into JSON.
 * Opening empties the map and hands the file layer a callback that checks the text and fills the
 * map entry by entry. Lookups afterwards read the map alone, while a finish or a new proof changes
 * one record and then rewrites the whole file. Open has to come before the other calls, because it
 * replaces both the map and the file they use.
 */
#include "game/LevelRecords.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace
{

// A whole number from 0 up; nothing for anything else.
std::optional<int> Count(const nlohmann::json& entry, const char* name)
{
    // A missing field counts as 0, so an entry without it is still read; only a field that is
    // present but wrong fails. The upper limit is inclusive: 1073741824 passes, 1073741825 does
    // not.
    const auto it = entry.find(name);
    if (it == entry.end())
        return 0;
    if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 1 << 30)
        return std::nullopt;
    return static_cast<int>(it->get<long long>());
}

std::optional<LevelRecords::Record> RecordOf(const nlohmann::json& entry)
{
    if (!entry.is_object())
        return std::nullopt;
    LevelRecords::Record record;
    const auto stars = Count(entry, "stars");
    const auto moves = Count(entry, "bestMoves");
    const auto pushes = Count(entry, "bestPushes");
    const auto fewest = Count(entry, "fewestPushes");
    const auto solution = entry.find("solution");
    if (!stars || *stars > 3 || !moves || !pushes || !fewest ||
        (solution != entry.end() && !solution->is_string()))
        return std::nullopt;
    record.stars = *stars;
    record.bestMoves = *moves;
    record.bestPushes = *pushes;
    record.fewestPushes = *fewest;
    // Without a solution the record stays unsolved whatever its stars say, since Solved() looks at
    // the solution only.
    if (solution != entry.end())
        record.solution = solution->get<std::string>();
    return record;
}

} // namespace

void LevelRecords::Open(const std::filesystem::path& folder)
{
    records.clear();
    if (folder.empty())
    {
        file = {};
        return;
    }
    file = engine::DurableFile(folder / FILE_NAME, "level records file", MAX_FILE_BYTES);
    // A file that is not ours at all is set aside and its backup read; a bad entry costs itself.
    file.Load([this](const std::string& text, std::string& problem) { return Read(text, problem); });
}

bool LevelRecords::Read(const std::string& text, std::string& problem)
{
    nlohmann::json root;
    try
    {
        root = nlohmann::json::parse(text);
    }
    catch (const nlohmann::json::exception& error)
    {
        problem = error.what();
        return false;
    }
    // Compared, never converted: a format of another type ("1", null) is no format of ours.
    const auto format = root.is_object() ? root.find("format") : root.end();
    const auto levels = root.is_object() ? root.find("levels") : root.end();
    if (format == root.end() || *format != FORMAT || levels == root.end() || !levels->is_object())
    {
        problem = "it is no level records file of format " + std::to_string(FORMAT);
        return false;
    }
    // Cleared only once the text has passed its checks, so text that is refused leaves the map as
    // it was.
    records.clear();
    for (const auto& [key, entry] : levels->items())
    {
        if (const std::optional<Record> record = RecordOf(entry))
            records.emplace(key, *record);
        else
            engine::Log::Error("the level records file " + file.File().string() + " has an entry for \"" +
                               key + "\" that cannot be read; dropping that entry only");
    }
    return true;
}

// The pointer leads into the map. It survives the adding of other records and shows later changes
// to its own, but Open ends its life.
const LevelRecords::Record* LevelRecords::Find(const std::string& key) const
{
    const auto it = records.find(key);
    return it == records.end() ? nullptr : &it->second;
}

bool LevelRecords::Solved(const std::string& key) const
{
    // A record may hold nothing but the solver's proof, so finding one does not yet mean the level
    // was solved.
    const Record* record = Find(key);
    return record && record->Solved();
}

bool LevelRecords::RecordFinish(const std::string& key, int stars, int moves, int pushes,
                                const std::string& solution)
{
    // Both flags must be worked out before the record changes, as they rest on the old solution
    // and the old push count. At equal pushes the moves are compared with the stored solution's
    // length, not with bestMoves, which may belong to another finish. With 10 pushes in 40 moves
    // stored and bestMoves 30, a finish of 10 pushes in 35 moves replaces the solution, leaves
    // bestMoves at 30 and returns false.
    Record& record = records[key];
    const bool first = !record.Solved();
    const bool fewerPushes = first || pushes < record.bestPushes;
    if (fewerPushes || (pushes == record.bestPushes && moves < static_cast<int>(record.solution.size())))
        record.solution = solution;
    record.stars = std::max(record.stars, stars);
    // On a first finish the old value is passed over, or its default 0 would win the minimum.
    record.bestMoves = first ? moves : std::min(record.bestMoves, moves);
    record.bestPushes = fewerPushes ? pushes : record.bestPushes;
    Write();
    return fewerPushes;
}

void LevelRecords::RecordFewestPushes(const std::string& key, int pushes)
{
    Record& record = records[key];
    // An unchanged number costs no disk write; a different one replaces the old, whether lower or
    // higher.
    if (record.fewestPushes == pushes)
        return;
    record.fewestPushes = pushes;
    Write();
}

void LevelRecords::Write()
{
    if (file.InMemory())
        return;
    nlohmann::json levels = nlohmann::json::object();
    for (const auto& [key, record] : records)
    {
        nlohmann::json entry = {{"stars", record.stars},
                                {"bestMoves", record.bestMoves},
                                {"bestPushes", record.bestPushes},
                                {"solution", record.solution}};
        // Left out at 0, which Count gives back for a missing field.
        if (record.fewestPushes > 0)
            entry["fewestPushes"] = record.fewestPushes;
        levels[key] = std::move(entry);
    }
    const nlohmann::json root = {{"format", FORMAT}, {"levels", std::move(levels)}};
    std::string problem;
    // The replace handler swaps invalid UTF-8 for a substitute character, where the default one
    // would throw. After a failure the map keeps the change, so a later successful write carries
    // it too.
    if (file.Write(root.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n", problem) ==
        engine::DurableFile::Written::Not)
        engine::Log::Error("could not save the level records to " + file.File().string() + " (" + problem +
                           "); the change is kept for this run only");
}
