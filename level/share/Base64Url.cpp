/*
 * Regroups bytes into six-bit characters and back. Both directions push bits into a small buffer,
 * `bits`, and take them from its upper end, while `held` counts those not yet passed on.
 */
#include "level/share/Base64Url.h"

#include <array>

namespace TileTool::Share
{

namespace
{

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int NOT_IN_ALPHABET = -1;

// The alphabet turned round, so that Decode finds a character's value, or that it has none, in one
// step.
constexpr std::array<int, 256> VALUES = []
{
    std::array<int, 256> values{};
    values.fill(NOT_IN_ALPHABET);
    for (std::size_t i = 0; i < ALPHABET.size(); ++i)
        values[static_cast<unsigned char>(ALPHABET[i])] = static_cast<int>(i);
    return values;
}();

} // namespace

std::string Base64Url::Encode(std::string_view bytes)
{
    std::string text;
    text.reserve((bytes.size() * 4 + 2) / 3);
    unsigned bits = 0;
    int held = 0;
    for (unsigned char byte : bytes)
    {
        // At most 12 bits are ever waiting, so the mask drops only bits already written.
        bits = ((bits << 8) | byte) & 0xFFFF;
        held += 8;
        while (held >= 6)
        {
            held -= 6;
            text += ALPHABET[(bits >> held) & 63];
        }
    }
    // The last bits are filled up with zeros on the right: the single byte 0xFF becomes "_w",
    // where "w" is 48, binary 110000.
    if (held > 0)
        text += ALPHABET[(bits << (6 - held)) & 63];
    return text;
}

std::optional<std::string> Base64Url::Decode(std::string_view text, std::string& problem)
{
    // A lone character after full groups of four brings six bits, too few for a byte.
    if (text.size() % 4 == 1)
    {
        problem = "it is a character too long or too short";
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    unsigned bits = 0;
    int held = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const int value = VALUES[static_cast<unsigned char>(text[i])];
        if (value == NOT_IN_ALPHABET)
        {
            problem = "character " + std::to_string(i + 1) + " of its text is not one a code is written in";
            return std::nullopt;
        }
        bits = ((bits << 6) | static_cast<unsigned>(value)) & 0xFFFF;
        held += 6;
        if (held >= 8)
        {
            held -= 8;
            bytes += static_cast<char>((bits >> held) & 0xFF);
        }
    }
    // The bits left over must be the zeros Encode put there. "_x" would give the same byte as "_w"
    // but ends in 0001, so it is refused.
    if ((bits & ((1u << held) - 1)) != 0)
    {
        problem = "its last character was changed";
        return std::nullopt;
    }
    return bytes;
}

} // namespace TileTool::Share
