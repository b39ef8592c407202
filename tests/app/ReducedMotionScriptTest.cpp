// A script of two levels and the menu, run by the game binary with and without less motion:
// the event log holds every line of the full run in the same order, and each level becomes
// playable sooner after its scene loads.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TempFolder.h"

namespace {

std::vector<nlohmann::json> RunGame(const std::string& options) {
    const auto dir = testing_support::TempFolder("reduced-motion-script");
    const std::string out = (dir / "events.jsonl").string();
    const std::string command =
        std::string(AQ_BINARY_DIR) + "/app/aqueduct --headless --events " + options +
        " --data-dir " + (dir / "data").string() + " --script " + std::string(AQ_SOURCE_DIR) +
        "/tests/app/scripts/two-levels-and-the-menu.json > " + out + " 2>/dev/null";
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 0) << options;
    std::vector<nlohmann::json> lines;
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// The menu's music starts on a clock of its own, a fixed time after launch, whatever the
// transitions do; it is compared by its time rather than by its place among the others.
bool OnItsOwnClock(const nlohmann::json& line) {
    return line["event"] == "PlaySound" && line.value("clip", "") == "MenuMusic";
}

// Every line without its time and frame, in order.
std::vector<nlohmann::json> WithoutTimes(const std::vector<nlohmann::json>& lines) {
    std::vector<nlohmann::json> out;
    for (nlohmann::json line : lines) {
        if (OnItsOwnClock(line))
            continue;
        line.erase("t");
        line.erase("frame");
        out.push_back(line);
    }
    return out;
}

// For each level, the game time from its scene's load to its clear sky (the first level loads
// at launch, behind the first start's clouds).
std::vector<double> TimesToPlayable(const std::vector<nlohmann::json>& lines) {
    std::vector<double> times;
    double loaded = 0.0;
    for (const auto& line : lines) {
        if (line["event"] == "SceneLoaded" && line["scene"] == "LevelScene")
            loaded = line["t"];
        if (line["event"] == "SkyBecomeClear")
            times.push_back(line["t"].get<double>() - loaded);
    }
    return times;
}

TEST(ReducedMotionScript, LogsEveryEventOfTheFullRunInOrderAndEachLevelIsPlayableSooner) {
    const auto full = RunGame("");
    const auto reduced = RunGame("--reduced-motion");
    ASSERT_GT(full.size(), 50u);
    EXPECT_EQ(WithoutTimes(reduced), WithoutTimes(full));

    std::vector<double> musicFull, musicReduced;
    for (const auto& line : full)
        if (OnItsOwnClock(line))
            musicFull.push_back(line["t"]);
    for (const auto& line : reduced)
        if (OnItsOwnClock(line))
            musicReduced.push_back(line["t"]);
    EXPECT_EQ(musicReduced, musicFull);

    const auto fullTimes = TimesToPlayable(full), reducedTimes = TimesToPlayable(reduced);
    ASSERT_EQ(fullTimes.size(), 2u);
    ASSERT_EQ(reducedTimes.size(), 2u);
    for (std::size_t level = 0; level < fullTimes.size(); ++level)
        EXPECT_LT(reducedTimes[level], fullTimes[level] - 0.8)
            << "level " << level << ": " << reducedTimes[level] << " s against " << fullTimes[level]
            << " s";
}

}  // namespace
