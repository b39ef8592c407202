// The whole game played by a script: two levels and the menu, ad commands and saves in order.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TempFolder.h"

namespace {

// Runs the game binary headless on a script and returns its event lines.
std::vector<nlohmann::json> PlayScript(const std::string& script, int& status,
                                       const std::string& options = "") {
    const auto dir = testing_support::TempFolder("whole-game");
    const std::string out = (dir / "events.jsonl").string();
    const std::string command = std::string(AQ_BINARY_DIR) + "/app/aqueduct --headless --events " +
                                options + " --data-dir " + (dir / "data").string() + " --script " +
                                std::string(AQ_SOURCE_DIR) + "/tests/app/scripts/" + script +
                                " > " + out + " 2>/dev/null";
    status = WEXITSTATUS(std::system(command.c_str()));
    std::vector<nlohmann::json> lines;
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// A first launch plays level 0 of chapter 0, wins it, goes to the menu, starts and wins the next
// level and goes back: the native ad layer hears one start-up command, a banner per level start, a
// banner hidden per menu start and an interstitial per level end, in that order; each win is saved.
TEST(WholeGame, TwoLevelsAndTheMenuSendTheAdCommandsInOrderAndSaveEachWin) {
    int status = -1;
    const auto lines = PlayScript("two-levels-and-the-menu.json", status);
    ASSERT_EQ(status, 0);
    std::vector<std::string> commands, saves;
    std::vector<int> stars;
    for (const auto& line : lines) {
        if (line["event"] == "AdCommand")
            commands.push_back(nlohmann::json::parse(line["message"].get<std::string>())["cmd"]);
        if (line["event"] == "SaveWritten")
            saves.push_back(line["chapters"]);
        if (line["event"] == "WinGameEvent")
            stars.push_back(line["stars"]);
    }
    EXPECT_EQ(commands, (std::vector<std::string>{"2", "10", "7", "11", "10", "7", "11"}));
    EXPECT_EQ(stars, (std::vector<int>{0, 3}));
    EXPECT_EQ(saves,
              (std::vector<std::string>{R"({"Items":[{"LevelsState":[0,-1],"name":""}]})",
                                        R"({"Items":[{"LevelsState":[0,3,-1],"name":""}]})"}));
}

// At five frames a second a turn (0.15 s) is applied whole in the tap's frame and ends in the
// next one, never in the tap's own frame.
TEST(WholeGame, AtFiveFramesASecondATurnFinishesOneFrameAfterItStarts) {
    int status = -1;
    const auto lines = PlayScript("one-tap-at-five-frames-a-second.json", status, "--dt 0.2");
    ASSERT_EQ(status, 0);
    std::vector<int> starts, finishes;
    for (const auto& line : lines) {
        if (line["event"] == "RotateStartEvent")
            starts.push_back(line["frame"]);
        if (line["event"] == "RotateFinishEvent")
            finishes.push_back(line["frame"]);
    }
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0], starts[0] + 1);
}

}  // namespace
