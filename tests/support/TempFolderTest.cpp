// Tests of TempFolder: what a test writes lasts while it runs and is gone once it has ended.

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/FlowWorld.h"
#include "support/ProcessRun.h"

namespace {

namespace fs = std::filesystem;

// A game's data folder outlives the game, so that a second launch finds what the first stored.
// The test below runs this one by itself and watches its temporary folder.
TEST(TempFolder, AGamesDataFolderOutlivesTheGame) {
    const auto data = aqueduct::FlowWorld::FreshDataDir("outlives");
    {
        aqueduct::FlowWorld game(data);
        ASSERT_TRUE(game.RunUntil([&] { return game.skyClearCount() > 0; }));
    }
    EXPECT_TRUE(fs::is_regular_file(data / "prefs.json"));
    const auto another = testing_support::TempFolder("outlives");
    EXPECT_NE(another, data);
    EXPECT_TRUE(fs::is_empty(another));
}

TEST(TempFolder, NothingIsLeftOnceTheTestHasEnded) {
    const auto watched = testing_support::TempFolder("watched");
    const ProcessResult run = RunProcess(
        {"/usr/bin/env", "TMPDIR=" + watched.string(), fs::read_symlink("/proc/self/exe").string(),
         "--gtest_filter=TempFolder.AGamesDataFolderOutlivesTheGame"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_NE(run.out.find("[  PASSED  ] 1 test"), std::string::npos) << run.out;
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(watched))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{});
}

}  // namespace
