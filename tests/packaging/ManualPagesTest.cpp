// The manual pages name exactly the options that the programs' own usage texts name.

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/ProcessRun.h"

namespace {

using Options = std::set<std::string>;

// The set drops repeats and order. A match starts at two dashes and a lower-case letter and stops
// at the first character that is neither a lower-case letter nor a dash, so "--data-dir=DIR" gives
// "--data-dir".
Options OptionsIn(const std::string& text) {
    static const std::regex option("--[a-z][a-z-]*");
    Options found;
    for (std::sregex_iterator at(text.begin(), text.end(), option), end; at != end; ++at)
        found.insert(at->str());
    return found;
}

// The options a page's given section names; roff writes each "-" as "\-".
Options OptionsInManual(const std::string& page, const std::string& section) {
    std::ifstream in(std::string(AQ_SOURCE_DIR) + "/packaging/" + page);
    std::string text, line;
    bool inSection = false;
    while (std::getline(in, line)) {
        // A heading switches the section on or off, and the whole line has to equal ".SH " plus
        // the name; subsection headings such as ".SS" stay inside the section.
        if (line.rfind(".SH", 0) == 0)
            inSection = line == ".SH " + section;
        else if (inSection)
            text += line + "\n";
    }
    // Unescaping has to come first: the pattern finds nothing in "\-\-help", only in "--help".
    return OptionsIn(std::regex_replace(text, std::regex(R"(\\-)"), "-"));
}

struct ManualCase {
    std::string program;  // below the build folder
    std::vector<std::string> args;
    std::string page;
    std::string section;
};

void PrintTo(const ManualCase& c, std::ostream* os) {
    *os << c.program;
}

class ManualPage : public ::testing::TestWithParam<ManualCase> {};

TEST_P(ManualPage, NamesEveryOptionOfTheUsageTextAndNoOther) {
    const ManualCase& c = GetParam();
    std::vector<std::string> argv{std::string(AQ_BINARY_DIR) + "/" + c.program};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const ProcessResult usage = RunProcess(argv);
    // Both streams are searched, so it doesn't matter which one a program prints its usage text
    // on.
    const Options told = OptionsIn(usage.out + usage.err);
    // Without this check, a program that printed nothing would match a page that couldn't be
    // opened, as both sets would be empty.
    ASSERT_FALSE(told.empty()) << usage.out << usage.err;
    EXPECT_EQ(OptionsInManual(c.page, c.section), told);
}

// GoogleTest requires unique names, and every index but 0 gives "LevelTool", so a third case needs
// a name of its own here.
INSTANTIATE_TEST_SUITE_P(
    Programs, ManualPage,
    ::testing::Values(ManualCase{"app/aqueduct", {"--help"}, "aqueduct.6", "OPTIONS"},
                      ManualCase{"tools/aqueduct-levels", {}, "aqueduct-levels.1", "COMMANDS"}),
    [](const auto& info) { return info.index == 0 ? "Game" : "LevelTool"; });

}  // namespace
