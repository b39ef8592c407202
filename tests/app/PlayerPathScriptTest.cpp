// The game binary played by scripts as a player meets it: leaving a level, the sounds of a turn and
// of the clouds, the first lesson, the chapter the menu opens on, and hand-written boards.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/progress/save/NrbfWriter.h"
#include "game/progress/save/SaveFile.h"
#include "game/progress/save/Saves.h"
#include "support/GameScript.h"
#include "support/TempFolder.h"

namespace aqueduct {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using testing_support::GameRun;
using testing_support::PlayGame;

// The first level of a first start, won by its one turn; the dialog has had time to show.
Json WinTheFirstLevel() {
    return Json::array({{{"waitFor", "SkyBecomeClear"}, {"timeout", 30}},
                        {{"tap", {{"cell", 2}}}},
                        {{"waitFor", "WinGameEvent"}, {"timeout", 20}},
                        {{"wait", 4}}});
}

Json Then(Json steps, const std::vector<Json>& more) {
    for (const Json& step : more)
        steps.push_back(step);
    return steps;
}

const Json kToTheMenu = {{"waitFor", "MenuLoadedEvent"}, {"timeout", 20}};

std::size_t CountBetween(const GameRun& run, std::size_t from, std::size_t to,
                         const std::string& event, const Json& with) {
    std::size_t count = 0;
    for (std::size_t i = from; i < to && i < run.lines.size(); ++i) {
        const Json& line = run.lines[i];
        bool matches = line.value("event", "") == event;
        for (const auto& [key, value] : with.items())
            matches = matches && line.contains(key) && line[key] == value;
        count += matches ? 1 : 0;
    }
    return count;
}

// However the level is left, the clouds gather once, with one gust of wind.
TEST(PlayerPath, LeavingALevelGathersTheCloudsWithOneGustOfWind) {
    const struct {
        const char* name;
        Json script;
    } cases[] = {
        {"continue after the win",
         Then(WinTheFirstLevel(), {{{"tap", {{"object", "ContinueButton"}}}}, kToTheMenu})},
        {"back key in play", Json::array({{{"waitFor", "SkyBecomeClear"}, {"timeout", 30}},
                                          {{"wait", 0.5}},
                                          {{"key", "escape"}},
                                          kToTheMenu})},
        {"back button in play", Json::array({{{"waitFor", "SkyBecomeClear"}, {"timeout", 30}},
                                             {{"wait", 1.5}},
                                             {{"tap", {{"object", "BackToMenuButton"}}}},
                                             kToTheMenu})},
    };
    const fs::path dir = testing_support::TempFolder("leave-wind");
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GameRun run = PlayGame(dir / std::to_string(n++), {}, c.script);
        ASSERT_EQ(run.status, 0);
        const std::size_t clear = run.Find("SkyBecomeClear");
        const std::size_t menu = run.Find("MenuLoadedEvent");
        ASSERT_LT(menu, run.lines.size());
        EXPECT_EQ(CountBetween(run, clear, menu, "PlaySound", {{"clip", "CloudsIn"}}), 1u);
    }
}

// Every turn ends with a soft sound of its own, in the frame the turn ends.
TEST(PlayerPath, EveryTurnEndsWithItsOwnSound) {
    const fs::path dir = testing_support::TempFolder("turn-end-sound");
    const Json script = Json::array({{{"waitFor", "SkyBecomeClear"}, {"timeout", 30}},
                                     {{"tap", {{"cell", 1}}}},
                                     {{"wait", 0.5}},
                                     {{"tap", {{"cell", 3}}}},
                                     {{"wait", 0.5}}});
    const GameRun run = PlayGame(dir / "data", {"--level", "0:1"}, script);
    ASSERT_EQ(run.status, 0);
    const auto finishes = run.Named("RotateFinishEvent");
    const auto sounds = run.Named("PlaySound", {{"clip", "SluvetFinishRotate"}});
    ASSERT_EQ(finishes.size(), 2u);
    ASSERT_EQ(sounds.size(), finishes.size());
    for (std::size_t i = 0; i < finishes.size(); ++i)
        EXPECT_EQ(sounds[i]["frame"], finishes[i]["frame"]);
}

// The first level's piece turned before the water reaches it: no turn lets water into it, and the
// win still completes the lesson, which does not come again.
TEST(PlayerPath, WinningTheLessonsLevelCompletesTheLesson) {
    const fs::path dir = testing_support::TempFolder("lesson-win");
    const GameRun run = PlayGame(dir / "data", {}, WinTheFirstLevel());
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.Named("WinGameEvent").size(), 1u);
    EXPECT_TRUE(run.Named("WaterConnected").empty()) << "the case of a turn ahead of the water";
    EXPECT_EQ(run.prefs.value("tutorial", -1), 0);
}

void WriteSave(const fs::path& data, const std::vector<LevelsData>& chapters) {
    fs::create_directories(data);
    Saves saves;
    saves.ChaptersData = chapters;
    ASSERT_FALSE(SaveFile::WriteAt(data / "sluvet_save.sav", NrbfWriter().Write(saves)));
    std::ofstream(data / "prefs.json") << R"({"First Start": 0})";
}

// The last level of the first chapter left by the back key: the menu moves on to the next chapter
// only when the player has opened it.
TEST(PlayerPath, LeavingAChaptersLastLevelMovesOnOnlyToAnOpenChapter) {
    std::vector<std::int32_t> lastOpen(12, 3);
    lastOpen.back() = -1;
    const struct {
        const char* name;
        std::vector<LevelsData> progress;
        int chapter;
    } cases[] = {
        {"next chapter locked", {{lastOpen, ""}}, 0},
        {"next chapter open", {{std::vector<std::int32_t>(12, 3), ""}, {{-1}, ""}}, 1},
    };
    const fs::path dir = testing_support::TempFolder("last-level-leave");
    const Json script = Json::array({{{"waitFor", "SkyBecomeClear"}, {"timeout", 30}},
                                     {{"wait", 0.5}},
                                     {{"key", "escape"}},
                                     kToTheMenu,
                                     {{"wait", 1}}});
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = dir / std::to_string(n++);
        WriteSave(data, c.progress);
        const GameRun run = PlayGame(data, {"--level", "0:11"}, script);
        ASSERT_EQ(run.status, 0);
        EXPECT_EQ(run.prefs.value("chapter", 0), c.chapter);
    }
}

Json Entry(double x, double z, double tilt, double angle, const char* shape, const char* link) {
    return {{"Position", {x, 0, z}},
            {"Rotation", {tilt, angle, 0}},
            {"ShapeType", shape},
            {"LinkType", link}};
}

// A 3 x 2 board written by hand: the channel in row 0 is won by turning its middle piece
// (cell 2), and row 1 holds one piece as the case gives it.
Json HandBoard(const Json& second) {
    Json grid = Json::array(
        {Entry(-1, 0, 0, 90, "Straight", "In"), Entry(0, 0, 0, 90, "Straight", "Regular"),
         Entry(1, 0, 0, 0, "Straight", "Regular"), Entry(2, 0, 0, 90, "Straight", "Regular"),
         Entry(3, 0, 0, 90, "Straight", "Out"), Entry(0, 1, 0, 0, "StraightFixed", "Regular"),
         second});
    return {{"id", {{"ChapterNum", 0}, {"LevelNum", 0}}},
            {"Cols", 3},
            {"Rows", 2},
            {"LevelGrid", grid},
            {"LevelFeatures", {{"GameMode", "Simple"}, {"StepsNum", 0}, {"WaterNum", 0}}}};
}

// Boards the level data and the board builder make without trouble are opened and played, at a
// first start as from the command line; they are not held to the level check's rules.
TEST(PlayerPath, HandWrittenBoardsTheBuilderMakesAreOpenedAndPlayed) {
    const struct {
        const char* name;
        Json second;
    } cases[] = {
        {"a piece half a cell over", Entry(1.5, 1, 0, 0, "StraightFixed", "Regular")},
        {"a tilted piece", Entry(1, 1, 12, 0, "StraightFixed", "Regular")},
        {"a source inside the board", Entry(1, 1, 0, 0, "Straight", "In")},
        {"an exit inside the board", Entry(1, 1, 0, 0, "Straight", "Out")},
        {"a second source on the ring", Entry(-1, 1, 0, 90, "Straight", "In")},
    };
    const Json script = Json::array({{{"waitFor", "SkyBecomeClear"}, {"timeout", 30}},
                                     {{"tap", {{"cell", 2}}}},
                                     {{"waitFor", "WinGameEvent"}, {"timeout", 20}}});
    const fs::path dir = testing_support::TempFolder("hand-boards");
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path content = dir / ("content" + std::to_string(n));
        fs::create_directories(content / "Resources");
        std::ofstream(content / "Resources" / "Level_0_0.json") << HandBoard(c.second).dump();
        for (const bool firstStart : {true, false}) {
            SCOPED_TRACE(firstStart ? "first start" : "--level 0:0");
            const fs::path data = dir / ("data" + std::to_string(n) + (firstStart ? "a" : "b"));
            std::vector<std::string> args{"--content", content.string()};
            if (!firstStart)
                args.insert(args.end(), {"--level", "0:0"});
            const GameRun run = PlayGame(data, args, script);
            EXPECT_EQ(run.status, 0);
            const auto built = run.Named("BoardLoadingFinishedEvent");
            ASSERT_EQ(built.size(), 1u);
            EXPECT_EQ(built[0]["cells"], 7);
            EXPECT_EQ(run.Named("WinGameEvent").size(), 1u);
        }
        ++n;
    }
}

}  // namespace
}  // namespace aqueduct
