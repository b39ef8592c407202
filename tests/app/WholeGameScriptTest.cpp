// The whole game played by a script: two levels and the menu, ad commands and saves in order.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/board/AssetReader.h"
#include "game/board/LevelAsset.h"
#include "game/board/LevelModel.h"
#include "game/board/LevelSolver.h"
#include "game/tutorial/HintFinder.h"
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

std::vector<nlohmann::json> Matching(const std::vector<nlohmann::json>& lines,
                                     const std::string& event) {
    std::vector<nlohmann::json> found;
    for (const auto& line : lines)
        if (line["event"] == event)
            found.push_back(line);
    return found;
}

// The shipped first level played with the keyboard alone: the first arrow shows the cursor on
// the first piece, the next moves it onto the piece to turn, Space turns it, and the level is won.
TEST(WholeGame, TheFirstLevelIsWonWithTheArrowKeysAndSpaceAlone) {
    int status = -1;
    const auto lines = PlayScript("first-level-by-keyboard.json", status);
    ASSERT_EQ(status, 0);
    const auto turns = Matching(lines, "RotateStartEvent");
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_EQ(turns[0]["cell"], 2);
    EXPECT_EQ(Matching(lines, "WinGameEvent").size(), 1u);
}

// The menu driven by keys alone, from the first launch to a won level and back: the first
// level won, the back key to the menu, where the arrows move the focus (shown from the first
// key on the level to play next), Page Down and "[" change the chapter and back, the arrows
// reach the settings, whose rows Enter presses and the back key closes, the way up the right
// side passes the code's and the editor's buttons, quick play's panel the same (the sound
// effects switched off on the way), Enter starts the next level, which is won by keys; back in
// the menu the back key asks and Enter (on "yes") quits.
TEST(WholeGame, TheMenuIsDrivenByKeysAloneFromLaunchToAWonLevelAndBack) {
    int status = -1;
    const auto lines = PlayScript("menu-by-keys.json", status);
    ASSERT_EQ(status, 0);
    std::vector<std::string> focus;
    for (const auto& line : Matching(lines, "MenuFocus"))
        focus.push_back(line["object"]);
    const std::vector<std::string> path{
        "LevelButton_0_1",       "LevelButton_0_0",      "LevelButton_0_1",
        "ChapterIndicator_1",    "LevelButton_0_1",      "ChapterIndicator_4",
        "ChapterIndicator_5",    "ChapterIndicator_6",   "ChapterIndicator_7",
        "ChapterIndicator_8",    "ChapterIndicator_9",   "ChapterIndicator_10",
        "ChapterIndicator_11",   "SettingsButton",       "Setting_Music",
        "Setting_Sound effects", "SettingsButton",       "NextChapterButton",
        "EnterCodeButton",       "MakePuzzleButton",     "RateButton",
        "MusicButton",           "RateButton",           "DailyPuzzleButton",
        "QuickPlayButton",       "QuickPlayStartButton", "Difficulty_1",
        "Difficulty_0",          "QuickPlayButton",      "LevelButton_0_0",
        "LevelButton_0_1"};
    ASSERT_GE(focus.size(), path.size());
    EXPECT_EQ(std::vector<std::string>(focus.begin(), focus.begin() + path.size()), path);
    std::vector<int> chapters;
    for (const auto& line : Matching(lines, "ChapterSelectEvent"))
        chapters.push_back(line["chapter"]);
    EXPECT_EQ(chapters, (std::vector<int>{1, 0}));
    // The sound effects were switched off in the settings: the second level turns in silence.
    int taps = 0;
    for (const auto& line : Matching(lines, "PlaySound"))
        taps += line["clip"] == "SluvetTap" ? 1 : 0;
    EXPECT_EQ(taps, 1);
    std::vector<std::string> scenes, saves;
    for (const auto& line : Matching(lines, "SceneLoaded"))
        scenes.push_back(line["scene"]);
    for (const auto& line : Matching(lines, "SaveWritten"))
        saves.push_back(line["chapters"]);
    EXPECT_EQ(scenes,
              (std::vector<std::string>{"MainScene", "LevelScene", "Menu", "LevelScene", "Menu"}));
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[1], R"({"Items":[{"LevelsState":[0,3,-1],"name":""}]})");
    EXPECT_EQ(Matching(lines, "QuitAsked").size(), 1u);
}

// Undo turns the last piece back with an undo turn, restart starts the level again while it
// runs, and the hint names a piece whose turn is part of a fewest-turns way to win: turned once,
// the board needs one turn fewer.
TEST(WholeGame, UndoRestartAndTheHintOnTheirKeys) {
    int status = -1;
    const auto lines = PlayScript("undo-restart-hint.json", status, "--level 0:3");
    ASSERT_EQ(status, 0);
    const auto starts = Matching(lines, "RotateStartEvent");
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[1]["type"], "Undo");
    EXPECT_EQ(starts[1]["cell"], 4);
    EXPECT_EQ(Matching(lines, "RestartEvent").size(), 1u);
    const auto hints = Matching(lines, "HintShown");
    ASSERT_EQ(hints.size(), 1u);

    std::string error;
    const auto json = aqueduct::AssetReader::ParseFile(
        std::string(AQ_SOURCE_DIR) + "/content/Resources/Level_0_3.json", error);
    ASSERT_TRUE(json) << error;
    const auto level = aqueduct::LevelAsset::FromJson(*json, "Level_0_3", error);
    ASSERT_TRUE(level) << error;
    const auto fewest = [&](const std::vector<int>& turns) {
        const auto model =
            aqueduct::LevelModel::Build(aqueduct::HintFinder::AsItStands(*level, turns));
        return aqueduct::LevelSolver(model).Solve(false).solution->turns;
    };
    std::vector<int> turned(level->LevelGrid.size(), 0);
    turned.at(hints[0]["cell"].get<std::size_t>()) = 1;
    EXPECT_EQ(fewest(turned), fewest({}) - 1) << "cell " << hints[0]["cell"];
}

// Three taps 50 ms apart on one piece, all during its first turn, give three whole turns.
TEST(WholeGame, ThreeQuickTapsOnAPieceGiveThreeTurns) {
    int status = -1;
    const auto lines = PlayScript("three-quick-taps.json", status);
    ASSERT_EQ(status, 0);
    const auto finishes = Matching(lines, "RotateFinishEvent");
    ASSERT_EQ(finishes.size(), 3u);
    for (const auto& line : finishes)
        EXPECT_EQ(line["cell"], 1);
}

// The extra turns are free, so a level won after taking them earns one star at most, in the
// event line and in the save.
TEST(WholeGame, ALevelWonAfterTakingTheExtraTurnsEarnsOneStarAtMost) {
    int status = -1;
    const auto lines = PlayScript("win-after-extra-turns.json", status, "--level 0:1");
    ASSERT_EQ(status, 0);
    const auto wins = Matching(lines, "WinGameEvent");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["stars"], 1);
    const auto saves = Matching(lines, "SaveWritten");
    ASSERT_EQ(saves.size(), 1u);
    const auto saved = nlohmann::json::parse(saves[0]["chapters"].get<std::string>());
    EXPECT_EQ(saved["Items"][0]["LevelsState"][1], 1) << saved;
}

}  // namespace
