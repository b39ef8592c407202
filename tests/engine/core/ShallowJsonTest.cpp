// Tests of ShallowJson: JSON from outside is refused when it nests too deeply, before anything
// walks it, by every reader of the game and its tools.

#include "engine/core/ShallowJson.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/ProcessRun.h"
#include "support/TempFolder.h"

namespace {

std::string Nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(ShallowJson, TakesTheDeepestNestingAllowedAndRefusesOneMore) {
    const std::size_t most = engine::ShallowJson::kMaxDepth;
    const struct {
        std::string text;
        bool taken;
        bool tooDeep;
    } cases[] = {
        {Nested(most), true, false},     {"{\"a\": " + Nested(most - 1) + "}", true, false},
        {Nested(most + 1), false, true}, {std::string(most + 1, '[') + "never read", false, true},
        {"[1, 2", false, false},
    };
    for (const auto& c : cases) {
        bool tooDeep = true;
        const auto json = engine::ShallowJson::Parse(c.text, tooDeep);
        EXPECT_EQ(!json.is_discarded(), c.taken) << c.text;
        EXPECT_EQ(tooDeep, c.tooDeep) << c.text;
    }
}

// 100,000 nested arrays (200 KB) used to overflow the stack: the game died at every start
// while signed in to a cloud holding such a text, and on such a script; a level file like it
// passed the level tool's check.
TEST(ShallowJson, EveryReaderNamesTooDeepATextOfOneHundredThousandNestedArrays) {
    const auto dir = testing_support::TempFolder("shallow-json");
    const std::string deep = Nested(100000);
    const std::string game = std::string(AQ_BINARY_DIR) + "/app/aqueduct";
    const std::string tool = std::string(AQ_BINARY_DIR) + "/tools/aqueduct-levels";
    std::ifstream shipped(std::string(AQ_SOURCE_DIR) + "/content/Resources/Level_0_0.json");
    std::string level((std::istreambuf_iterator<char>(shipped)), {});
    level.insert(level.find('{') + 1, "\"Notes\": " + deep + ",");
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {"script",
         {{"script.json", "[{\"wait\": 1, \"note\": " + deep + "}]"}},
         {game, "--headless", "--data-dir", (dir / "data").string(), "--script",
          (dir / "script.json").string()},
         2,
         "script.json is nested deeper than 64 arrays and objects"},
        {"cloud text at a signed-in start",
         {{"cloud/GPGS", "{\"Items\": [{\"LevelsState\": " + deep + "}]}"},
          {"signed-in/prefs.json", "{\"IsFirstTimeGPGS\": 0}"}},
         {game, "--headless", "--seconds", "1", "--data-dir", (dir / "signed-in").string(),
          "--cloud-dir", (dir / "cloud").string()},
         0,
         "cloud saved game GPGS: cloud text is nested deeper than 64"},
        {"level file",
         {{"levels/Resources/Level_0_0.json", level}},
         {tool, "check", (dir / "levels").string()},
         2,
         "Level_0_0.json: not valid JSON (nested deeper than 64"},
    };
    for (const auto& c : cases) {
        for (const auto& [name, text] : c.files) {
            std::filesystem::create_directories((dir / name).parent_path());
            std::ofstream(dir / name) << text;
        }
        const ProcessResult run = RunProcess(c.args);
        EXPECT_EQ(run.exitCode, c.status) << c.name << "\n" << run.err.substr(0, 2000);
        EXPECT_NE((run.out + run.err).find(c.message), std::string::npos)
            << c.name << "\n"
            << run.err.substr(0, 2000);
    }
}

}  // namespace
