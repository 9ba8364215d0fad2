#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The words of the driver's command lines, read as what comes from outside: a line of at most
// MAX_LINE_BYTES, numbers that are finite and within the range their command allows, and what a
// line said quoted back in error lines only as a short, printable excerpt.
class CommandWords
{
public:
    static constexpr std::size_t MAX_LINE_BYTES = 4096;
    static constexpr std::size_t MAX_EXCERPT = 32;

    // The next line of `in` without its line feed; false at the end of the input. Of a longer
    // line only MAX_LINE_BYTES + 1 bytes are kept (so that it can be told too long) and the rest
    // is skipped.
    static bool ReadLine(std::istream& in, std::string& line);
    // The words of a line, split at white space.
    static std::vector<std::string> Split(const std::string& line);
    // A decimal number from `low` to `high`; nothing for anything else (NaN and infinities
    // included).
    static std::optional<double> Number(const std::string& word, double low, double high);
    // A number from `low` to `high` with nothing after the point ("3", "3.0" or "3e0").
    static std::optional<int> WholeNumber(const std::string& word, int low, int high);
    // At most MAX_EXCERPT characters of `text` in double quotes, every byte that is not printable
    // ASCII written as \xNN, and "..." after the quotes when the text was cut.
    static std::string Quoted(const std::string& text);
};
