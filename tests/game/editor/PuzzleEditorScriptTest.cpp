// The puzzle editor driven through the game binary as a player drives it: a 5 x 4 board built
// piece by piece, tested and won in the level scene, kept under My puzzles, renamed and shared;
// then its code opens the same board in a fresh data folder, from the command line and from the
// menu's code panel, and the same taps win it there with the same events.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameScriptRun.h"
#include "support/ProcessRun.h"
#include "support/TempFolder.h"

namespace aqueduct {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

using testing_support::Add;
using testing_support::Wait;
using testing_support::WaitForScene;
using GameRun = testing_support::GameScriptRun;

Json Tap(const std::string& object) {
    return testing_support::TapObject(object);
}

GameRun Play(const fs::path& data, const Json& script, std::vector<std::string> args = {}) {
    return GameRun::Play(data, script, args);
}

// Taps on a tile of the editor: the place tool gives the next kind of piece each time
// (1 a straight, 2 a corner, 3 a tee).
void Place(Json& steps, int x, int z, int taps) {
    for (int i = 0; i < taps; ++i)
        steps.push_back(Tap("EditorTile_" + std::to_string(x) + "_" + std::to_string(z)));
}

// The board: from the source left of the first row, four straights along it (laid across it,
// so each wants a turn), a corner up the last column (given one of the two turns it wants),
// two straights up it and a corner out to the exit right of the last row; a tee off the way.
Json BuildTheBoard() {
    Json steps = Json::array({WaitForScene("Menu"), Wait(2.0), Tap("MakePuzzleButton"),
                              WaitForScene("PuzzleEditor"), Wait(1.0)});
    for (int x = 0; x < 4; ++x)
        Place(steps, x, 0, 1);
    Place(steps, 4, 0, 2);
    Place(steps, 4, 1, 1);
    Place(steps, 4, 2, 1);
    Place(steps, 4, 3, 2);
    Place(steps, 1, 2, 3);
    Add(steps, {Tap("EditorTool_1"), Tap("EditorTile_4_0"), Tap("EditorMode_1"), Wait(0.5)});
    return steps;
}

// The five turns that win it (cells 1 to 5: the first row), the extra-turns offer declined when
// it comes (ten turns left of twelve), once it listens.
void WinIt(Json& steps) {
    Add(steps, {{{"waitFor", "SkyBecomeClear"}, {"timeout", 30}}, Wait(0.3)});
    for (int cell = 1; cell <= 5; ++cell) {
        Add(steps, {{{"tap", {{"cell", cell}}}}, Wait(0.3)});
        if (cell == 2)
            Add(steps, {Wait(0.6), Tap("NoPlayVideoButton"), Wait(0.3)});
    }
    Add(steps, {{{"waitFor", "WinGameEvent"}, {"timeout", 30}}, Wait(4.0)});
}

std::string CodeIn(const std::string& copied) {
    return copied.substr(0, copied.find('\n'));
}

Json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return in ? Json::parse(in) : Json();
}

TEST(PuzzleEditorScript, ABoardBuiltTestedWonKeptAndSharedOpensAgainFromItsCode) {
    const fs::path dir = testing_support::TempFolder("editor-script");
    Json steps = BuildTheBoard();
    Add(steps, {Tap("EditorTestButton")});
    WinIt(steps);
    Add(steps,
        {Tap("ContinueButton"), WaitForScene("PuzzleEditor"), Wait(1.0), Tap("EditorSaveButton"),
         Tap("EditorShareButton"), Tap("EditorPuzzlesButton"), Wait(0.5), Tap("PuzzleRename_0")});
    for (int i = 0; i < 8; ++i)
        steps.push_back({{"key", "backspace"}});
    Add(steps, {{{"type", "Canal"}}, {{"key", "enter"}}, Wait(0.5), {{"quit", true}}});
    const GameRun made = Play(dir / "made", steps);
    ASSERT_EQ(made.status, 0) << made.err;

    const auto edits = made.Named("PuzzleEditedEvent");
    ASSERT_FALSE(edits.empty());
    EXPECT_EQ(edits.back()["turns"], 5) << edits.back();
    EXPECT_EQ(edits.back()["mode"], "LimitedSteps");
    EXPECT_EQ(edits.back()["allowance"], 12) << "the fewest turns and seven more";
    const auto tested = made.Named("BoardLoadingFinishedEvent");
    ASSERT_EQ(tested.size(), 1u);
    EXPECT_EQ(tested[0]["cells"], 22);
    EXPECT_EQ(tested[0]["layout"], edits.back()["layout"]);
    const auto won = made.Named("WinGameEvent");
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0]["stars"], 3);
    EXPECT_TRUE(made.Named("SaveWritten").empty())
        << "a test of the editor's board is kept nowhere";

    const auto kept = made.Named("PuzzleKeptEvent");
    const auto copied = made.Named("TextCopied");
    ASSERT_EQ(kept.size(), 1u);
    ASSERT_EQ(copied.size(), 1u);
    const std::string code = kept[0]["code"];
    EXPECT_EQ(CodeIn(copied[0]["text"]), code);
    EXPECT_TRUE(std::regex_match(code, std::regex("[0-9A-Z-]+"))) << code;
    EXPECT_NE(copied[0]["text"].get<std::string>().find("?puzzle="), std::string::npos);
    const Json puzzles = ReadJson(dir / "made" / "my-puzzles.json");
    ASSERT_TRUE(puzzles.is_object()) << "My puzzles lie in the data folder";
    ASSERT_EQ(puzzles["puzzles"].size(), 1u);
    EXPECT_EQ(puzzles["puzzles"][0]["name"], "Canal");
    EXPECT_EQ(puzzles["puzzles"][0]["code"], code);

    // A fresh data folder: the code on the command line, then typed in the menu's code panel.
    Json played = Json::array();
    WinIt(played);
    const GameRun opened = Play(dir / "fresh", played, {"--puzzle", code});
    ASSERT_EQ(opened.status, 0) << opened.err;
    Json typed = Json::array({WaitForScene("Menu"),
                              Wait(2.0),
                              Tap("EnterCodeButton"),
                              Wait(0.3),
                              {{"type", code}},
                              Tap("CodeOpenButton")});
    WinIt(typed);
    const GameRun entered = Play(dir / "typed", typed);
    ASSERT_EQ(entered.status, 0) << entered.err;
    for (const GameRun* run : {&opened, &entered}) {
        const auto built = run->Named("BoardLoadingFinishedEvent");
        ASSERT_EQ(built.size(), 1u);
        EXPECT_EQ(built[0]["layout"], tested[0]["layout"]);
        ASSERT_EQ(run->Named("WinGameEvent").size(), 1u);
        EXPECT_EQ(run->Named("WinGameEvent")[0]["stars"], 3);
        EXPECT_FALSE(fs::exists(dir / "fresh" / "my-puzzles.json"));
    }
    EXPECT_EQ(opened.LevelEvents(), entered.LevelEvents());
    EXPECT_EQ(opened.LevelEvents(), made.LevelEvents()) << "the test played the same board alike";
}

// The keys do what the taps do: the same board made once with the arrows, Space, Backspace and
// the tool letters, once with taps, has the same layout after every change.
TEST(PuzzleEditorScript, TheKeysMakeTheSameBoardAsTheTaps) {
    const fs::path dir = testing_support::TempFolder("editor-keys");
    const Json open = Json::array({WaitForScene("Menu"), Wait(2.0), Tap("MakePuzzleButton"),
                                   WaitForScene("PuzzleEditor"), Wait(1.0)});
    auto key = [](const std::string& name) { return Json{{"key", name}}; };
    auto type = [](const std::string& text) { return Json{{"type", text}}; };
    Json keys = open;  // the cursor starts on the first cell
    Add(keys,
        {key("space"), key("right"), key("space"), key("space"), type("t"),       key("enter"),
         key("up"),    type("p"),    key("space"), key("space"), key("space"),    key("backspace"),
         key("space"), type("s"),    key("left"),  key("left"),  key("space"),    type("e"),
         key("down"),  key("down"),  key("right"), key("space"), {{"quit", true}}});
    Json taps = open;
    Add(taps, {Tap("EditorTile_0_0"),
               Tap("EditorTile_1_0"),
               Tap("EditorTile_1_0"),
               Tap("EditorTool_1"),
               Tap("EditorTile_1_0"),
               Tap("EditorTool_0"),
               Tap("EditorTile_1_1"),
               Tap("EditorTile_1_1"),
               Tap("EditorTile_1_1"),
               Tap("EditorTool_2"),
               Tap("EditorTile_1_1"),
               Tap("EditorTool_0"),
               Tap("EditorTile_1_1"),
               Tap("EditorTool_3"),
               Tap("EditorTile_-1_1"),
               Tap("EditorTool_4"),
               Tap("EditorTile_0_-1"),
               {{"quit", true}}});
    const GameRun byKeys = Play(dir / "keys", keys);
    const GameRun byTaps = Play(dir / "taps", taps);
    ASSERT_EQ(byKeys.status, 0) << byKeys.err;
    ASSERT_EQ(byTaps.status, 0) << byTaps.err;
    std::vector<std::string> keyed, tapped;
    for (const Json& edit : byKeys.Named("PuzzleEditedEvent"))
        keyed.push_back(edit["layout"]);
    for (const Json& edit : byTaps.Named("PuzzleEditedEvent"))
        if (tapped.empty() || tapped.back() != edit["layout"])
            tapped.push_back(edit["layout"]);
    std::vector<std::string> keyedChanges;
    for (const std::string& layout : keyed)
        if (keyedChanges.empty() || keyedChanges.back() != layout)
            keyedChanges.push_back(layout);
    EXPECT_EQ(keyedChanges, tapped);
    EXPECT_EQ(tapped.size(), 12u) << "the first board and eleven changes";
}

// A code changed by one character opens nothing: the command says why and stops with status 2,
// and the menu's panel stays where it is.
TEST(PuzzleEditorScript, AMistypedCodeIsRefusedOnTheCommandLineAndInThePanel) {
    const fs::path dir = testing_support::TempFolder("editor-refused");
    const std::string bad = "11036-NBW3";  // the first shipped level's code ends in 2
    const ProcessResult refused =
        RunProcess({std::string(AQ_BINARY_DIR) + "/app/aqueduct", "--headless", "--data-dir",
                    (dir / "a").string(), "--seconds", "1", "--puzzle", bad});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("--puzzle 11036-NBW3: the code is mistyped"), std::string::npos)
        << refused.err;
    const Json steps = Json::array({WaitForScene("Menu"),
                                    Wait(2.0),
                                    Tap("EnterCodeButton"),
                                    Wait(0.3),
                                    {{"type", bad}},
                                    Tap("CodeOpenButton"),
                                    Wait(2.0),
                                    Tap("Key_Erase"),
                                    Tap("Key_2"),
                                    Tap("CodeOpenButton"),
                                    {{"waitFor", "SkyBecomeClear"}, {"timeout", 30}}});
    const GameRun run = Play(dir / "b", steps);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto built = run.Named("BoardLoadingFinishedEvent");
    ASSERT_EQ(built.size(), 1u) << "only the mended code opened a board";
    EXPECT_EQ(built[0]["cells"], 5);
}

}  // namespace
}  // namespace aqueduct
