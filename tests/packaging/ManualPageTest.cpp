#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace
{

std::string Output(const std::string& command)
{
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    std::array<char, 4096> buffer{};
    while (pipe && std::fgets(buffer.data(), buffer.size(), pipe.get()))
        text += buffer.data();
    return text;
}

// The manual page as a reader sees it: roff escapes of dashes dropped.
std::string ManualPage()
{
    std::ifstream in(std::filesystem::path(CRATESWITCH_TEST_DATA) / ".." / "packaging" / "crateswitch.6.in");
    std::stringstream text;
    text << in.rdbuf();
    return std::regex_replace(text.str(), std::regex(R"(\\-)"), "-");
}

} // namespace

// The manual page and --help describe one program: every command and option the help names is
// documented, so neither can grow a feature the other does not know.
TEST(ManualPage, DocumentsEveryCommandAndOptionOfTheHelp)
{
    const std::string help = Output(std::string(CRATESWITCH_BINARY) + " --help");
    ASSERT_FALSE(help.empty());
    const std::string manual = ManualPage();
    std::set<std::string> names;
    const std::regex option(R"(--[a-z][a-z-]*)");
    for (std::sregex_iterator it(help.begin(), help.end(), option), end; it != end; ++it)
        names.insert(it->str());
    const std::regex command(R"(crateswitch ([a-z][a-z-]+))");
    for (std::sregex_iterator it(help.begin(), help.end(), command), end; it != end; ++it)
        names.insert((*it)[1].str());
    ASSERT_GT(names.size(), 8u);
    for (const std::string& name : names)
        EXPECT_NE(manual.find(name), std::string::npos) << name << " is in --help but not in the manual page";
}

TEST(ManualPage, CarriesTheVersionOfTheBuild)
{
    const std::string version = Output(std::string(CRATESWITCH_BINARY) + " --version");
    EXPECT_EQ(version, std::string("crateswitch ") + CRATESWITCH_VERSION + "\n");
    EXPECT_NE(ManualPage().find("\"crateswitch @PROJECT_VERSION@\""), std::string::npos)
        << "the manual page takes its version from the build";
}
