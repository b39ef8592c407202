// The page's address query read as the command's options.
#include "app/PageQuery.h"

#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace aqueduct {
namespace {

// Turns a page's query string into the argument list the command line would take. An accepted
// query leaves the error string empty; a refused one gives no arguments and a message that names
// the field. Values are passed on unjudged, so a bad date comes to light when CommandLine::Parse
// reads the list.
TEST(PageQueryTest, FieldsBecomeTheCommandsOptions) {
    struct Case {
        const char* query;
        std::vector<std::string> arguments;
    };
    // Empty fields are skipped, so && acts as one separator. %2D decodes to a hyphen and + to a
    // space, while a % cut short at the end stays as written.
    const Case cases[] = {
        {"", {}},
        {"?", {}},
        {"?events", {"--events"}},
        {"?events&lang=zh-Hans", {"--events", "--lang", "zh-Hans"}},
        {"?date=2024-12-24&&events", {"--date", "2024-12-24", "--events"}},
        {"?lang=zh%2DHans", {"--lang", "zh-Hans"}},
        {"?lang=a+b%2", {"--lang", "a b%2"}},
        {"?puzzle=11036-NBMJ", {"--puzzle", "11036-NBMJ"}},
        {"?date=2027-01-01&daily", {"--date", "2027-01-01", "--daily"}},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(PageQuery::Arguments(c.query, error), c.arguments) << c.query;
        EXPECT_EQ(error, "") << c.query;
    }
}

TEST(PageQueryTest, OptionsWithoutMeaningInAPageAreRefusedByName) {
    std::string error;
    EXPECT_TRUE(PageQuery::Arguments("?events&data-dir=/tmp", error).empty());
    EXPECT_EQ(error,
              "the page takes events, lang=CODE, date=YYYY-MM-DD, daily and puzzle=CODE, not "
              "\"data-dir\"");
}

TEST(PageQueryTest, ValuesAreCheckedAsOnTheCommandLine) {
    std::string error;
    const auto arguments = PageQuery::Arguments("?date=2023-02-29", error);
    ASSERT_EQ(error, "");
    // 2023 is no leap year, so 29 February passes Arguments and fails here.
    EXPECT_FALSE(CommandLine::Parse(arguments, error));
    EXPECT_EQ(error, "--date takes a date YYYY-MM-DD, not \"2023-02-29\"");
}

}  // namespace
}  // namespace aqueduct
