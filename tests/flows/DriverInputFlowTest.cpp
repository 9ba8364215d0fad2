// What the driver makes of command lines from a hostile hand: numbers that are no numbers, out of
// every range or no whole number, lines of any length and bytes of any kind. Each gets one error
// line that quotes at most a short, printable excerpt, and the game goes on unharmed.
#include "app/session/CommandWords.h"
#include "tests/support/FlowFixture.h"

#include <sstream>
#include <string>
#include <vector>

namespace
{

// Feeds malformed command lines to the driver, singly through Execute and as a stream through Run,
// and compares the answers with the expected error text. A plain "screen" command afterwards shows
// that the game still answers. The last test calls the number parsing of CommandWords directly and
// needs no running game.
class DriverInputFlow : public FlowFixture
{
};

struct BadLine
{
    std::string line;
    // The whole expected answer but for its line feed, which the loop over the cases adds.
    std::string error;
};

TEST_F(DriverInputFlow, EveryNumberIsFiniteAndInRangeOrOneClearErrorLine)
{
    Launch();
    // These beginnings stop just before the quoted arguments, so each case adds only what it
    // passed in. A changed limit has to be changed here as well.
    const std::string cell =
        "error: a board cell takes two whole numbers, x and y, from -65536 to 65536, not ";
    const std::string touch =
        "error: touch takes a canvas point, x from 0 to 1080 and y from 0 to 1920, not ";
    const std::string wait = "error: wait takes a number of seconds from 0 to 3600, not ";
    const std::string sizes = "error: screenshot sizes are whole numbers from 1 to 8192, not ";
    // Several cases sit just outside a limit: 3600.5 seconds against 3600, cell 65537 against
    // 65536, size 0 against 1. Size 10.5 is within the range but not whole. Both arguments are
    // quoted even when only one is bad, as in "touch -1 0".
    const std::vector<BadLine> cases = {
        {"touch nan 0", touch + "\"nan\" \"0\""},
        {"touch inf inf", touch + "\"inf\" \"inf\""},
        {"touch 1e30 5", touch + "\"1e30\" \"5\""},
        {"touch -1 0", touch + "\"-1\" \"0\""},
        {"touch 540 -infinity", touch + "\"540\" \"-infinity\""},
        {"wait nan", wait + "\"nan\""},
        {"wait inf", wait + "\"inf\""},
        {"wait -1", wait + "\"-1\""},
        {"wait 1000000", wait + "\"1000000\""},
        {"wait 3600.5", wait + "\"3600.5\""},
        {"tap nan 0", cell + "\"nan\" \"0\""},
        {"tap 1e30 0", cell + "\"1e30\" \"0\""},
        {"hover 0 -inf", cell + "\"0\" \"-inf\""},
        {"hover 65537 0", cell + "\"65537\" \"0\""},
        {"screenshot shot.png nan nan", sizes + "\"nan\" \"nan\""},
        {"screenshot shot.png 1e30 10", sizes + "\"1e30\" \"10\""},
        {"screenshot shot.png 0 10", sizes + "\"0\" \"10\""},
        {"screenshot shot.png 10.5 10", sizes + "\"10.5\" \"10\""},
    };
    for (const BadLine& c : cases)
        EXPECT_EQ(driver->Execute(c.line), c.error + "\n") << c.line;
    Run("tap OptionsButton");
    // Only the beginning is compared, since the upper limit depends on how many entries the list
    // has; rfind from position 0 returns 0 exactly when the answer starts with the text.
    for (const char* index : {"nan", "-1", "1e9", "0.5", "inf"})
        EXPECT_EQ(driver->Execute(std::string("choose LanguageDropdown ") + index)
                      .rfind("error: choose takes an entry from 0 to ", 0),
                  0u)
            << index;
    EXPECT_EQ(driver->Execute("screen"), "0 Main Menu\n") << "the game went on";
}

TEST_F(DriverInputFlow, ErrorLinesQuoteAShortPrintableExcerpt)
{
    Launch();
    // The length is passed explicitly: four letters and five bytes to escape make 9. The quote and
    // the backslash are escaped as well, so the excerpt cannot seem to end early.
    EXPECT_EQ(driver->Execute(std::string("jump\x01\x7f\xff\"\\", 9)),
              "error: unknown command \"jump\\x01\\x7f\\xff\\x22\\x5c\"\n");
    // Of 100 letters 32 are quoted, and the dots after the closing quote show that something was
    // cut.
    EXPECT_EQ(driver->Execute("tap " + std::string(100, 'A')),
              "error: no widget named \"" + std::string(32, 'A') + "\"...\n");
    // The limit counts bytes of the input, not characters of the output: 32 escape bytes are
    // written as 128 characters.
    const std::string answer = driver->Execute("key " + std::string(200, '\x1b'));
    EXPECT_EQ(
        answer, "error: unknown key \"" +
                    []
                    {
                        std::string escapes;
                        for (int i = 0; i < 32; ++i)
                            escapes += "\\x1b";
                        return escapes;
                    }() +
                    "\"...\n");
}

TEST_F(DriverInputFlow, ALineLongerThanTheLimitIsOneErrorAndTheNextLineRuns)
{
    Launch();
    // With "screen" added this is 4096 + 6 = 4102 bytes, too long. Dropping six spaces further
    // down gives exactly 4096, which is still accepted, and the leading spaces do not disturb the
    // command.
    const std::string longest(CommandWords::MAX_LINE_BYTES, ' ');
    EXPECT_EQ(driver->Execute(longest + "screen")
                  .rfind("error: a command line is at most 4096 bytes; this one, \"", 0),
              0u);
    EXPECT_EQ(driver->Execute(longest.substr(6) + "screen"), "0 Main Menu\n") << "4096 bytes are a line";
    // Ten megabytes without a line feed, then a command: one error, and the command runs.
    std::istringstream in(std::string(10 << 20, 'x') + "\nscreen\n");
    std::ostringstream out;
    driver->Run(in, out);
    const std::string said = out.str();
    EXPECT_EQ(said.rfind("error: a command line is at most 4096 bytes; this one, \"xxxxxxxx", 0), 0u)
        << said.substr(0, 200);
    EXPECT_LT(said.size(), 200u) << "the line is not echoed";
    // The line feed in front shows that the answer to "screen" starts a line of its own after the
    // error.
    EXPECT_NE(said.find("\n0 Main Menu\n"), std::string::npos) << said.substr(0, 200);
}

// Both functions take the text, the lowest and the highest value allowed, and return nullopt for
// what they refuse. "1e3" is 1000 under a limit of 5000 but is refused under 999.
TEST(CommandWords, WholeNumbersMayHaveAnExponentAndNothingAfterThePoint)
{
    EXPECT_EQ(CommandWords::WholeNumber("1e3", 0, 5000), 1000);
    EXPECT_EQ(CommandWords::WholeNumber("2.0", 0, 5), 2);
    EXPECT_EQ(CommandWords::WholeNumber("-0", -1, 1), 0);
    EXPECT_EQ(CommandWords::WholeNumber("0.5", 0, 5), std::nullopt);
    EXPECT_EQ(CommandWords::WholeNumber("1e3", 0, 999), std::nullopt);
    EXPECT_EQ(CommandWords::WholeNumber("", 0, 5), std::nullopt);
    // The number must take up the whole text, so even one trailing space is refused.
    EXPECT_EQ(CommandWords::WholeNumber("3 ", 0, 5), std::nullopt);
    EXPECT_EQ(CommandWords::Number("nan", -1e300, 1e300), std::nullopt);
    // 1e400 is beyond the largest double, about 1.8e308, so it must be refused and not become
    // infinity.
    EXPECT_EQ(CommandWords::Number("1e400", -1e300, 1e308), std::nullopt);
}

} // namespace
