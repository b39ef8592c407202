// Tests of JsonHelper: the cloud text of the chapter list.

#include <gtest/gtest.h>

#include "game/progress/cloud/JsonHelper.h"

namespace {

// The expected strings fix the exact text: no spaces, the key order LevelsState then name, and an
// empty name written out instead of left out. A list without chapters still gives an "Items"
// array.
TEST(JsonHelper, WritesTheCompactCloudText) {
    EXPECT_EQ(JsonHelper::ToJson({{{2, -1}, ""}}),
              R"({"Items":[{"LevelsState":[2,-1],"name":""}]})");
    EXPECT_EQ(JsonHelper::ToJson({}), R"({"Items":[]})");
    // Passing false must give the same compact form as leaving the argument out.
    EXPECT_EQ(JsonHelper::ToJson({{{}, "x"}, {{-2, 3}, ""}}, false),
              R"({"Items":[{"LevelsState":[],"name":"x"},{"LevelsState":[-2,3],"name":""}]})");
}

TEST(JsonHelper, PrettyTextReadsBackToTheSameList) {
    std::vector<LevelsData> list{{{3, 0, -1}, ""}, {{}, "b"}};
    std::string pretty = JsonHelper::ToJson(list, true);
    // A line break is all that is asked of the layout, so the indentation may change without
    // breaking this test.
    EXPECT_NE(pretty.find('\n'), std::string::npos);
    std::string error;
    // An empty result never equals a list, so a failed read also fails here and prints its reason.
    EXPECT_EQ(JsonHelper::FromJson(pretty, error), list) << error;
}

TEST(JsonHelper, ReadsAnEntryWithoutName) {
    std::string error;
    auto list = JsonHelper::FromJson(R"({"Items":[{"LevelsState":[1]}]})", error);
    ASSERT_TRUE(list) << error;
    // A missing name reads as the empty string, which makes the entry equal to one that carries
    // "name":"".
    EXPECT_EQ(*list, (std::vector<LevelsData>{{{1}, ""}}));
}

TEST(JsonHelper, KeepsLevelStatesOutsideTheKnownOnes) {
    std::string error;
    auto list = JsonHelper::FromJson(R"({"Items":[{"LevelsState":[3,4,-1],"name":""}]})", error);
    ASSERT_TRUE(list) << error;
    EXPECT_EQ(*list, (std::vector<LevelsData>{{{3, 4, -1}, ""}}));
    EXPECT_EQ(JsonHelper::ToJson(*list), R"({"Items":[{"LevelsState":[3,4,-1],"name":""}]})");
}

TEST(JsonHelper, NamesThatAreNotUtf8DoNotBreakTheWriter) {
    // The bytes 0xff and 0xfe cannot occur in UTF-8. What becomes of the name is left open; only
    // the level data has to be written.
    std::string text = JsonHelper::ToJson({{{1}, std::string("\xff\xfe", 2)}});
    EXPECT_NE(text.find("LevelsState"), std::string::npos);
}

// The label becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores. The reason is a part of the error, not the whole text.
struct MalformedCase {
    const char* label;
    const char* text;
    const char* reason;
};

class JsonHelperMalformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(JsonHelperMalformed, IsRejectedWithItsReason) {
    std::string error;
    EXPECT_FALSE(JsonHelper::FromJson(GetParam().text, error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// Two of the numbers would pass if they were cut to 32 bits before the check: 4294967298 is 2^32 +
// 2 and would turn into 2, and 18446744073709551615 is 2^64 - 1 and would turn into -1. The reason
// must therefore quote the number as it stood in the text.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonHelperMalformed,
    testing::Values(
        MalformedCase{"Empty", "", "not valid JSON"},
        MalformedCase{"Cut", R"({"Items":[{"LevelsState":[1)", "not valid JSON"},
        MalformedCase{"BareArray", "[]", "no \"Items\" array"},
        MalformedCase{"ItemsObject", R"({"Items":{}})", "no \"Items\" array"},
        MalformedCase{"EntryNotObject", R"({"Items":[1]})", "Items[0] is not an object"},
        MalformedCase{"NoLevels", R"({"Items":[{"name":""}]})", "Items[0].LevelsState"},
        MalformedCase{"StateBeyond32Bits", R"({"Items":[{"LevelsState":[4294967298]}]})",
                      "holds 4294967298, not a 32-bit level state"},
        MalformedCase{"StateWrapsToMinusOne",
                      R"({"Items":[{"LevelsState":[18446744073709551615]}]})",
                      "holds 18446744073709551615"},
        MalformedCase{"StateFraction", R"({"Items":[{"LevelsState":[1.5]}]})", "holds 1.5"},
        MalformedCase{"StateText", R"({"Items":[{},{"LevelsState":["1"]}]})",
                      "Items[0].LevelsState"},
        MalformedCase{"NameNumber", R"({"Items":[{"LevelsState":[],"name":3}]})",
                      "Items[0].name is not a string"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
