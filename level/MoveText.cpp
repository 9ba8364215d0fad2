/*
 * Unfolds a move text into plain letters in one pass from left to right. A count is held until the
 * letter or bracket it belongs to arrives; an open bracket goes on a stack, and its closing one
 * repeats the letters written since. MAX_MOVES is checked before letters are appended, so the
 * result never grows past it.
 */
#include "level/MoveText.h"

#include <cctype>
#include <string_view>
#include <vector>

namespace TileTool::Data
{

namespace
{

constexpr std::string_view LETTERS = "udlrUDLR";

bool IsLetter(char c)
{
    return LETTERS.find(c) != std::string_view::npos;
}

bool IsSpace(char c)
{
    // The cast is needed because std::isspace is undefined for negative values, which a plain char
    // can have.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string At(std::size_t offset)
{
    return " at character " + std::to_string(offset + 1);
}

} // namespace

std::optional<std::string> MoveText::Expand(const std::string& text, std::string& problem)
{
    // Each open group keeps the count before it and where its letters begin.
    struct Group
    {
        std::size_t count;
        std::size_t start;
        std::size_t offset;
    };
    std::vector<Group> groups;
    std::string moves;
    std::size_t count = 0;
    bool counting = false;
    auto repeat = [&](std::size_t start, std::size_t times) -> bool
    {
        const std::size_t length = moves.size() - start;
        // Dividing the room left avoids a product that could overflow. The letters already stand
        // there once, so the loop adds times - 1 copies, and a count of 0 cuts them off again.
        if (times > 0 && length > (MAX_MOVES - moves.size()) / times)
            return false;
        const std::string piece = moves.substr(start);
        for (std::size_t i = 1; i < times; ++i)
            moves += piece;
        if (times == 0)
            moves.resize(start);
        return true;
    };
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (IsDigit(c))
        {
            // Cannot overflow, since a count above MAX_MOVES returns just below, before another
            // digit is read.
            count = count * 10 + static_cast<std::size_t>(c - '0');
            counting = true;
            if (count > MAX_MOVES)
            {
                problem = "a count of more than " + std::to_string(MAX_MOVES) + " moves" + At(i);
                return std::nullopt;
            }
            continue;
        }
        // Space after a count is not skipped: "3 R" falls through and is refused as a count
        // without a move.
        if (IsSpace(c) && !counting)
            continue;
        const std::size_t times = counting ? count : 1;
        count = 0;
        counting = false;
        if (IsLetter(c))
        {
            if (times > MAX_MOVES - moves.size())
            {
                problem = "more than " + std::to_string(MAX_MOVES) + " moves" + At(i);
                return std::nullopt;
            }
            moves.append(times, c);
        }
        else if (c == '(')
            groups.push_back({times, moves.size(), i});
        else if (c == ')' && !groups.empty())
        {
            // Inner groups close first: in "2(u2(r))" the inner one grows "ur" to "urr", then the
            // outer one doubles that to "urrurr".
            const Group group = groups.back();
            groups.pop_back();
            if (!repeat(group.start, group.count))
            {
                problem = "more than " + std::to_string(MAX_MOVES) + " moves" + At(i);
                return std::nullopt;
            }
        }
        else if (IsSpace(c))
        {
            problem = "a count followed by no move" + At(i);
            return std::nullopt;
        }
        else
        {
            problem = std::string("\"") + c + "\" is no move letter (u, d, l, r)" + At(i);
            if (!std::isprint(static_cast<unsigned char>(c)))
                problem = "a character that is no move letter (u, d, l, r)" + At(i);
            return std::nullopt;
        }
    }
    if (counting)
    {
        problem = "a count followed by no move at the end";
        return std::nullopt;
    }
    if (!groups.empty())
    {
        problem = "a group opened" + At(groups.back().offset) + " is never closed";
        return std::nullopt;
    }
    return moves;
}

// Brackets and counts are not matched up here, so "3)u" passes although Expand refuses it.
bool MoveText::LooksLikeMoves(const std::string& line)
{
    bool letter = false;
    for (char c : line)
    {
        if (IsLetter(c))
            letter = true;
        else if (!IsDigit(c) && !IsSpace(c) && c != '(' && c != ')')
            return false;
    }
    return letter;
}

} // namespace TileTool::Data
