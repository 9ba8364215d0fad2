/*
 * Parses a command's arguments once in the constructor, then serves lookups from the stored flags
 * and values. The typed getters build on Value: an absent option gives an empty optional, while a
 * present one that is malformed or out of range throws UsageError. Unknown names, missing values
 * and repeated value options are rejected up front, but range and folder checks wait until a
 * getter is called.
 */
#include "CommandLine.h"

#include <charconv>
#include <cmath>

CommandLine::CommandLine(const std::vector<std::string>& args, const std::set<std::string>& valueOptions,
                         const std::set<std::string>& flagOptions)
{
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        // Flags go into a set, so repeating one does no harm, unlike a value option.
        if (flagOptions.contains(arg))
        {
            flags.insert(arg);
            continue;
        }
        if (!valueOptions.contains(arg))
            throw UsageError("unknown option \"" + arg + "\"");
        if (i + 1 >= args.size())
            throw UsageError("option " + arg + " needs a value");
        if (values.contains(arg))
            throw UsageError("option " + arg + " is given twice");
        // Takes the next argument as it stands, even one starting with "--", and moves i past it
        // so that it isn't parsed as an option.
        values[arg] = args[++i];
    }
}

std::optional<std::string> CommandLine::Value(const std::string& name) const
{
    auto it = values.find(name);
    if (it == values.end())
        return std::nullopt;
    return it->second;
}

std::string CommandLine::Required(const std::string& name) const
{
    auto value = Value(name);
    if (!value)
        throw UsageError("option " + name + " is required");
    return *value;
}

std::optional<int> CommandLine::Int(const std::string& name, int min, int max) const
{
    auto text = Value(name);
    if (!text)
        return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // from_chars stops at the first character it can't use, so "12x" parses as 12 but fails the
    // end check; overflow sets the error, and a leading space or "+" is refused.
    if (error != std::errc() || end != text->data() + text->size() || value < min || value > max)
        throw UsageError("option " + name + " takes a whole number from " + std::to_string(min) + " to " +
                         std::to_string(max) + ", not \"" + *text + "\"");
    return value;
}

std::optional<double> CommandLine::Number(const std::string& name, double min, double max) const
{
    auto text = Value(name);
    if (!text)
        return std::nullopt;
    try
    {
        std::size_t used = 0;
        double value = std::stod(*text, &used);
        // stod also accepts "inf" and "nan", hence isfinite; comparing used with the size catches
        // trailing text such as "1.5x".
        if (used == text->size() && std::isfinite(value) && value >= min && value <= max)
            return value;
    }
    catch (const std::exception&)
    {
    }
    // Reached both by a value that fails the checks and by one that makes stod throw.
    throw UsageError("option " + name + " takes a number from " + std::to_string(min) + " to " +
                     std::to_string(max) + ", not \"" + *text + "\"");
}

std::optional<std::filesystem::path> CommandLine::Folder(const std::string& name, bool create) const
{
    auto text = Value(name);
    if (!text)
        return std::nullopt;
    std::filesystem::path folder(*text);
    // With an error_code the filesystem calls don't throw filesystem_error; a folder that can't be
    // created is caught by the is_directory check.
    std::error_code error;
    if (create)
        std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder, error))
        throw UsageError("option " + name + ": \"" + *text + "\" is not a folder");
    return folder;
}

bool CommandLine::TwoFileLevels(const std::optional<std::filesystem::path>& levelsDir) const
{
    if (!Has("--two-file"))
        return false;
    if (!levelsDir)
        throw UsageError(
            "option --two-file needs --levels-dir (its Level and LevelInfo folders hold the levels)");
    return true;
}
