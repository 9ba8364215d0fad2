/*
 * Turns raw input into lines, lines into words and words into checked numbers, and makes printable
 * excerpts for error text. The functions share no state, and a word that fails a number check
 * gives an empty optional.
 */
#include "app/session/CommandWords.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <sstream>

bool CommandWords::ReadLine(std::istream& in, std::string& line)
{
    line.clear();
    std::streambuf& source = *in.rdbuf();
    for (;;)
    {
        const int c = source.sbumpc();
        if (c == std::char_traits<char>::eof())
        {
            in.setstate(std::ios::eofbit);
            // A last line without a line feed still counts; with nothing read, the input is over.
            return !line.empty();
        }
        if (c == '\n')
            return true;
        if (line.size() <= MAX_LINE_BYTES)
            line += static_cast<char>(c);
    }
}

std::vector<std::string> CommandWords::Split(const std::string& line)
{
    std::istringstream words(line);
    std::vector<std::string> parts;
    for (std::string word; words >> word;)
        parts.push_back(word);
    return parts;
}

std::optional<double> CommandWords::Number(const std::string& word, double low, double high)
{
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "3x" is refused although from_chars reads the 3.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || value < low ||
        value > high)
        return std::nullopt;
    return value;
}

std::optional<int> CommandWords::WholeNumber(const std::string& word, int low, int high)
{
    const std::optional<double> value = Number(word, low, high);
    if (!value || *value != std::floor(*value))
        return std::nullopt;
    // The value is whole and between two ints, so the cast loses nothing.
    return static_cast<int>(*value);
}

std::string CommandWords::Quoted(const std::string& text)
{
    static constexpr char HEX[] = "0123456789abcdef";
    std::string shown = "\"";
    for (std::size_t i = 0; i < text.size() && i < MAX_EXCERPT; ++i)
    {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The quote and the backslash are escaped too, which keeps the excerpt unambiguous; a line
        // feed becomes \x0a.
        if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\')
            shown += static_cast<char>(byte);
        else
            shown += std::string("\\x") + HEX[byte >> 4] + HEX[byte & 15];
    }
    shown += "\"";
    return text.size() > MAX_EXCERPT ? shown + "..." : shown;
}
