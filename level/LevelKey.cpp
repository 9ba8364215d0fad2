/*
 * Turns a parsed level into a normal text and hashes that text into its key. NormalForm cleans
 * every cell, finds the leftmost filled column and the first and last filled rows, and writes only
 * what lies within them.
 */
#include "level/LevelKey.h"

#include "level/Tiles.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace TileTool::Data
{

namespace
{

// Every code the builder places something for, in the order a normal cell lists them.
constexpr std::string_view PLACING_CODES = "#PHI^V<>LBGYRlbgyr";

std::string NormalCell(const std::string& codes)
{
    // Walking the fixed list instead of the cell sets the order and drops unknown codes: "b I"
    // becomes "Ib". Repeated codes are kept, as many times as they occur.
    std::string normal;
    for (char code : PLACING_CODES)
        normal.append(static_cast<std::size_t>(std::count(codes.begin(), codes.end(), code)), code);
    return normal;
}

// 64-bit FNV-1a: small, fast and fixed for good, which is all a stored key needs.
std::string Hash(const std::string& text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char byte : text)
    {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string key(16, '0');
    // Digits are filled from the last to the first, so a small hash keeps its leading zeros and
    // the key its 16 digits.
    for (int i = 15; i >= 0; --i, hash >>= 4)
        key[static_cast<std::size_t>(i)] = DIGITS[hash & 15];
    return key;
}

} // namespace

std::string LevelKey::NormalForm(const ParsedLevel& level)
{
    std::vector<std::vector<std::string>> rows;
    // Starts at the largest value, so the first filled cell of any row replaces it.
    std::size_t firstColumn = std::string::npos;
    for (const auto& row : level.rows)
    {
        std::vector<std::string> cells;
        for (const std::string& cell : row)
            cells.push_back(NormalCell(cell));
        // Only trailing empty cells go; those before or between pieces fix where the pieces stand.
        while (!cells.empty() && cells.back().empty())
            cells.pop_back();
        const auto filled =
            std::find_if(cells.begin(), cells.end(), [](const std::string& c) { return !c.empty(); });
        if (filled != cells.end())
            firstColumn = std::min(firstColumn, static_cast<std::size_t>(filled - cells.begin()));
        rows.push_back(std::move(cells));
    }
    const auto filledRow = [](const std::vector<std::string>& row) { return !row.empty(); };
    const auto top = std::find_if(rows.begin(), rows.end(), filledRow);
    // base() turns the reverse hit into one past the last filled row. With no filled row, top is
    // the end and bottom the beginning, so the loop never runs and only the rules line remains.
    const auto bottom = std::find_if(rows.rbegin(), rows.rend(), filledRow).base();
    std::string normal = std::string("rules:") + RuleSetName(level.data.rules);
    for (auto row = top; row < bottom; ++row)
    {
        normal += '\n';
        // Rows whose first pieces lie in columns 2 and 1 both start at column 1, so the first
        // opens with an empty cell and its ';'. An empty row between filled ones stays as an empty
        // line.
        for (std::size_t cell = row->empty() ? 0 : firstColumn; cell < row->size(); ++cell)
        {
            if (cell > firstColumn)
                normal += Tiles::SEPARATOR_CHAR;
            normal += (*row)[cell];
        }
    }
    return normal;
}

std::string LevelKey::Of(const ParsedLevel& level)
{
    return Hash(NormalForm(level));
}

std::string LevelKey::Of(const std::string& levelText)
{
    return Of(LevelText::Parse(levelText));
}

} // namespace TileTool::Data
