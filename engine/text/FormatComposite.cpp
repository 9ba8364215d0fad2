/*
 * Walks the text once from left to right, building the result in a new string. The first malformed
 * brace drops that partial result for nullopt. Inserted arguments are not scanned for places.
 */
#include "engine/text/FormatComposite.h"

namespace engine
{

std::optional<std::string> FormatComposite(const std::string& text, const std::vector<std::string>& args)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        char c = text[i];
        if (c == '}')
        {
            if (i + 1 < text.size() && text[i + 1] == '}')
            {
                out += '}';
                ++i;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{')
        {
            out += c;
            continue;
        }
        // Doubled braces are taken before places, so "{{0}}" comes out as "{0}" without touching
        // the arguments.
        if (i + 1 < text.size() && text[i + 1] == '{')
        {
            out += '{';
            ++i;
            continue;
        }
        std::size_t close = text.find('}', i);
        if (close == std::string::npos || close == i + 1)
            return std::nullopt;
        std::string number = text.substr(i + 1, close - i - 1);
        // With digits only and at most six of them, stoul cannot throw. "{007}" reads as 7, while
        // "{-1}" is refused.
        if (number.find_first_not_of("0123456789") != std::string::npos || number.size() > 6)
            return std::nullopt;
        std::size_t index = std::stoul(number);
        if (index >= args.size())
            return std::nullopt;
        out += args[index];
        i = close;
    }
    return out;
}

} // namespace engine
