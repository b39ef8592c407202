// Save files exchanged with the .NET binary formatter, both ways.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "game/progress/cloud/JsonHelper.h"
#include "game/progress/save/NrbfReader.h"
#include "game/progress/save/NrbfWriter.h"
#include "game/progress/save/SaveFile.h"
#include "support/MonoSaveHelper.h"
#include "support/TempFolder.h"

namespace {

// Exchanges the same chapter lists with the .NET helper in both directions, using JSON text as the
// common form. In one direction the helper writes a file from a case's text, and our reader must
// turn it back into exactly that text. In the other, the text is parsed into saves, our writer
// stores them, and the helper must print the same text plus the list capacities. Each test works
// in the fixture's folder and is skipped when the helper is unavailable. A last test checks how a
// string shared by several chapters is read.
std::string LargeText() {
    std::vector<LevelsData> chapters(20);
    for (std::size_t chapter = 0; chapter < chapters.size(); ++chapter) {
        for (int level = 0; level < 60; ++level) {
            // The sum is unsigned, so it is cast to int before 2 is taken off; the values then
            // cycle through -2 to 3. Chapter 1, level 4 gives 5 - 2 = 3, and level 5 wraps round
            // to -2.
            chapters[chapter].LevelsState.push_back(static_cast<int>((chapter + level) % 6) - 2);
        }
    }
    return JsonHelper::ToJson(chapters);
}

struct InteropCase {
    const char* label;
    std::string text;  // cloud text, or "null" for an absent chapter list
    int spare;         // list slots beyond the count on both sides
};

// Results are compared with these texts as plain strings, so each must be spelled exactly as
// JsonHelper::ToJson writes it: no spaces, and LevelsState before name.
std::vector<InteropCase> Cases() {
    return {
        {"Fresh", R"({"Items":[{"LevelsState":[-1],"name":""}]})", 0},
        {"EveryState",
         R"({"Items":[{"LevelsState":[3,2,1,0,-2,3],"name":""},)"
         R"({"LevelsState":[-2,-1,0,1,2,3],"name":""},{"LevelsState":[1,-1],"name":""}]})",
         0},
        {"EmptyLevelList",
         R"({"Items":[{"LevelsState":[2],"name":""},{"LevelsState":[],"name":""}]})", 0},
        {"EmptyChapterList", R"({"Items":[]})", 0},
        {"AbsentChapterList", "null", 0},
        {"SpareCapacity",
         R"({"Items":[{"LevelsState":[1,2,3],"name":""},{"LevelsState":[],"name":""},)"
         R"({"LevelsState":[-1],"name":""}]})",
         5},
        {"SpareBeyond256", R"({"Items":[{"LevelsState":[0,-1],"name":""}]})", 300},
        // A value outside the known states: the formatter takes it, and so must we, both ways.
        {"UnknownLevelValue",
         R"({"Items":[{"LevelsState":[3,3],"name":""},)"
         R"({"LevelsState":[3,4,-1],"name":""}]})",
         0},
        {"Large", LargeText(), 0},
    };
}

// The text "null" leaves ChaptersData unset, which differs from an empty list. A parse failure is
// recorded with EXPECT because the ASSERT macros cannot be used in a function that returns a
// value.
Saves SavesFromText(const std::string& text) {
    Saves saves;
    if (text != "null") {
        std::string error;
        saves.ChaptersData = JsonHelper::FromJson(text, error);
        EXPECT_TRUE(saves.ChaptersData) << error;
    }
    return saves;
}

std::string TextOf(const Saves& saves) {
    return saves.ChaptersData ? JsonHelper::ToJson(*saves.ChaptersData) : "null";
}

// What the helper prints for list capacities: the chapter list's first, then each chapter's.
std::string ExpectedCapacities(const Saves& saves, int spare) {
    if (!saves.ChaptersData) {
        return "null";
    }
    std::ostringstream line;
    // The spare slots are added to every list, empty ones included. SpareCapacity has three
    // chapters of 3, 0 and 1 levels and 5 spare slots, so the line is "8 8 5 6".
    line << saves.ChaptersData->size() + spare;
    for (const LevelsData& chapter : *saves.ChaptersData) {
        line << ' ' << chapter.LevelsState.size() + spare;
    }
    return line.str();
}

class SaveInterop : public testing::TestWithParam<InteropCase> {
  protected:
    // A skip raised in SetUp also keeps the test body from running, so the tests need no check of
    // their own.
    void SetUp() override {
        std::string why = MonoSaveHelper::Unavailable();
        if (!why.empty()) {
            GTEST_SKIP() << why;
        }
    }

    const std::filesystem::path dir_ = testing_support::TempFolder("save-interop");
};

TEST_P(SaveInterop, DotNetFileReadsInOurs) {
    const InteropCase& c = GetParam();
    ProcessResult written = MonoSaveHelper::Write(dir_ / "dotnet.sav", c.text, c.spare);
    ASSERT_EQ(written.exitCode, 0) << written.err;
    std::string error;
    // SaveFile takes the folder and the bare name, while the helper takes the full path; "dotnet"
    // here has to mean the dotnet.sav written above.
    auto bytes = SaveFile::Read(dir_, "dotnet", error);
    ASSERT_TRUE(bytes) << error;
    auto saves = NrbfReader::Read(*bytes, error);
    ASSERT_TRUE(saves) << error;
    EXPECT_EQ(TextOf(*saves), c.text);
}

TEST_P(SaveInterop, OurFileReadsInDotNet) {
    const InteropCase& c = GetParam();
    Saves saves = SavesFromText(c.text);
    // The result of Write is expected to be false in a condition when the file was stored.
    ASSERT_FALSE(SaveFile::Write(dir_, "ours", NrbfWriter(c.spare).Write(saves)));
    ProcessResult read = MonoSaveHelper::Read(dir_ / "ours.sav", true);
    ASSERT_EQ(read.exitCode, 0) << read.err;
    // Two lines are expected: the JSON text, then the capacities. For Fresh the second line is "1
    // 1".
    EXPECT_EQ(read.out, c.text + "\n" + ExpectedCapacities(saves, c.spare) + "\n");
}

// The labels become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Lists, SaveInterop, testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.label); });

// A suite of its own, because TEST_F and TEST_P cannot share one. Its tests have no parameter, so
// they must not call GetParam.
class SaveInteropStrings : public SaveInterop {};

// Every chapter's name is one string instance on the .NET side, so the stream holds it once and
// refers back to it from the other chapters.
TEST_F(SaveInteropStrings, SharedNameStringIsReadThroughItsReference) {
    const std::string text =
        R"({"Items":[{"LevelsState":[1],"name":""},{"LevelsState":[2,-1],"name":""}]})";
    ProcessResult written = MonoSaveHelper::Write(dir_ / "shared.sav", text, 0, "Meadow");
    ASSERT_EQ(written.exitCode, 0) << written.err;
    std::string error;
    auto bytes = SaveFile::Read(dir_, "shared", error);
    ASSERT_TRUE(bytes) << error;
    const std::string name = "Meadow";
    // One search finds the first occurrence and the other the last; if they differ, the stream
    // holds a second copy.
    EXPECT_EQ(std::search(bytes->begin(), bytes->end(), name.begin(), name.end()) +
                  static_cast<long>(name.size()),
              std::find_end(bytes->begin(), bytes->end(), name.begin(), name.end()) +
                  static_cast<long>(name.size()))
        << "the name should be written once";
    auto saves = NrbfReader::Read(*bytes, error);
    ASSERT_TRUE(saves) << error;
    ASSERT_TRUE(saves->ChaptersData);
    // The second chapter must carry the full name too, although its entry holds only a reference
    // to the first.
    EXPECT_EQ(*saves->ChaptersData,
              (std::vector<LevelsData>{{{1}, "Meadow"}, {{2, -1}, "Meadow"}}));
}

}  // namespace
