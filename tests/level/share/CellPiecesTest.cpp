#include "level/share/CellPieces.h"

#include <gtest/gtest.h>
#include <set>

using TileTool::Share::CellPieces;

namespace
{

// Each of the cells a code can name is a different cell, and reads back from its codes.
TEST(CellPieces, EveryNumberIsOneCellThatItsCodesGiveBack)
{
    std::set<std::string> codes;
    for (int number = 0; number < CellPieces::KINDS; ++number)
    {
        const auto cell = CellPieces::Numbered(number);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->Number(), number);
        EXPECT_EQ(CellPieces::Of(cell->Codes()), *cell);
        codes.insert(cell->Codes());
    }
    EXPECT_EQ(codes.size(), static_cast<std::size_t>(CellPieces::KINDS));
    EXPECT_FALSE(CellPieces::Numbered(CellPieces::KINDS));
}

TEST(CellPieces, ListsItsCodesInTheNormalOrder)
{
    EXPECT_EQ(CellPieces::Of("bB").Codes(), "Bb");
    EXPECT_EQ(CellPieces::Of("lI P").Codes(), "PIl");
    EXPECT_EQ(CellPieces::Of(">R").Codes(), ">R");
    EXPECT_EQ(CellPieces::Of("#").Number(), 1);
    EXPECT_TRUE(CellPieces::Of(" x\r").Empty());
}

} // namespace
