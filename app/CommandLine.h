#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// The options of one command: "--name value" pairs and bare "--flag"s, checked against what the
// command knows. Anything else is a UsageError with a message fit for one line on standard error.
class CommandLine
{
public:
    class UsageError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    CommandLine(const std::vector<std::string>& args, const std::set<std::string>& valueOptions,
                const std::set<std::string>& flagOptions = {});

    bool Has(const std::string& name) const { return values.contains(name) || flags.contains(name); }
    std::optional<std::string> Value(const std::string& name) const;
    std::string Required(const std::string& name) const;
    // A whole number within [min, max]; the message names the option.
    std::optional<int> Int(const std::string& name, int min, int max) const;
    std::optional<double> Number(const std::string& name, double min, double max) const;
    // An existing folder, or a new one when `create` is set.
    std::optional<std::filesystem::path> Folder(const std::string& name, bool create) const;
    // Whether --two-file is given: levels in the two-file form, read from the Level and LevelInfo
    // folders of the --levels-dir folder, which it therefore needs.
    bool TwoFileLevels(const std::optional<std::filesystem::path>& levelsDir) const;

private:
    std::map<std::string, std::string> values;
    std::set<std::string> flags;
};
