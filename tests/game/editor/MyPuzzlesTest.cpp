// My puzzles: kept, renamed and deleted in their own file beside the save; a damaged file is set
// aside and the list starts again; an entry whose code does not read is left out.

#include "game/editor/MyPuzzles.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace aqueduct {
namespace {

namespace fs = std::filesystem;

TEST(MyPuzzles, KeptRenamedAndDeletedInTheirOwnFile) {
    const fs::path folder = testing_support::TempFolder("my-puzzles");
    MyPuzzles kept(folder);
    EXPECT_TRUE(kept.entries().empty());
    EXPECT_EQ(kept.Keep(-1, "11036-NBW2", "Puzzle 1"), 0);
    EXPECT_EQ(kept.Keep(-1, "1H00M-AK8H", "Puzzle 2"), 1);
    EXPECT_EQ(kept.Keep(0, "1H00M-AK8H", "ignored"), 0) << "a kept slot takes the new code";
    EXPECT_TRUE(kept.Rename(1, "A name longer than the forty bytes a name may have, cut"));
    EXPECT_FALSE(kept.Rename(5, "no such slot"));

    const MyPuzzles read(folder);  // another copy of the game reads what was written
    ASSERT_EQ(read.entries().size(), 2u);
    EXPECT_EQ(read.entries()[0].name, "Puzzle 1");
    EXPECT_EQ(read.entries()[0].code, "1H00M-AK8H");
    EXPECT_EQ(read.entries()[1].name.size(), MyPuzzles::kMaxNameBytes);
    EXPECT_TRUE(kept.Delete(0));
    EXPECT_EQ(MyPuzzles(folder).entries().size(), 1u);
    EXPECT_FALSE(fs::exists(folder / "sluvet_save.sav")) << "the save file is not touched";
}

TEST(MyPuzzles, ADamagedFileIsSetAsideAndABadCodeLeftOut) {
    const fs::path folder = testing_support::TempFolder("my-puzzles-bad");
    std::ofstream(folder / MyPuzzles::kFileName) << R"({"puzzles": [{"name": "x", "code": "1)";
    EXPECT_TRUE(MyPuzzles(folder).entries().empty());
    int aside = 0;
    for (const auto& item : fs::directory_iterator(folder))
        aside += item.path().filename().string().rfind("my-puzzles.json.bad-", 0) == 0;
    EXPECT_EQ(aside, 1) << "the damaged file is kept under a dated name";

    std::ofstream(folder / MyPuzzles::kFileName)
        << R"({"puzzles": [{"name": "good", "code": "11036nbw2"},
                           {"name": "mistyped", "code": "11036-NBW3"}, {"name": 4}]})";
    const MyPuzzles read(folder);
    ASSERT_EQ(read.entries().size(), 1u);
    EXPECT_EQ(read.entries()[0].code, "11036-NBW2");
}

}  // namespace
}  // namespace aqueduct
