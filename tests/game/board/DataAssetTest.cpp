// Tests of the level, chapters and style data assets: reading, names, malformed files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/ContentRegistry.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/board/ChaptersAsset.h"
#include "game/board/LevelAsset.h"
#include "game/board/Style.h"
#include "game/board/StyleAsset.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using aqueduct::LevelAsset;

// Checks how level, chapter and style data are read and applied. Most tests send JSON text through
// nlohmann::json::parse and then FromJson, which gives either an asset or null with a message in
// error; this helper does so under the fixed name Level_9_9.json, which the tests of rejected
// levels look for in the message. The ContentAssets tests go through the world's resources
// instead, with ContentWorld supplying a folder of extra files and clearing the cache after each
// write. The last test applies quality levels to a style built in memory.
std::shared_ptr<LevelAsset> ParseLevel(const std::string& text, std::string& error) {
    return LevelAsset::FromJson(nlohmann::json::parse(text), "Level_9_9.json", error);
}

TEST(LevelAssets, EnumerationsReadByNameOrByValue) {
    std::string error;
    // The first cell gives its enumerations by name and the second by number. The second also
    // leaves out Rotation, so a cell without one must be accepted.
    auto level = ParseLevel(R"({"Cols": 5, "Rows": 4, "LevelGrid": [
        {"Position": [5, 0, 1], "Rotation": [0, 90, 0], "ShapeType": "Tee", "LinkType": "Out"},
        {"Position": [2, 0, -1], "ShapeType": 4, "LinkType": 1}],
        "LevelFeatures": {"GameMode": "LimitedWater", "WaterNum": 10}})",
                            error);
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(level->LevelGrid[0].ShapeType, aqueduct::ShapeTypeEnum::Tee);
    EXPECT_EQ(level->LevelGrid[0].LinkType, aqueduct::LinkTypeEnum::Out);
    // The number 4 reads as StraightFixed and, for the link, 1 as In. The enumerators' values are
    // thus part of the file format, and renumbering them would change what existing files mean.
    EXPECT_EQ(level->LevelGrid[1].ShapeType, aqueduct::ShapeTypeEnum::StraightFixed);
    EXPECT_EQ(level->LevelGrid[1].LinkType, aqueduct::LinkTypeEnum::In);
    EXPECT_EQ(level->Features.GameMode, aqueduct::GameModesEnum::LimitedWater);
    EXPECT_EQ(level->Features.WaterNum, 10);
    // Writing and reading back keeps every field.
    auto again =
        LevelAsset::FromJson(nlohmann::json::parse(level->ToJson().dump()), "again", error);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->LevelGrid[0].Position, glm::vec3(5, 0, 1));
    EXPECT_EQ(again->LevelGrid[0].Rotation, glm::vec3(0, 90, 0));
}

// The expected text is looked up anywhere in the error, so a case may give just the path of a
// field or the path together with the rule it breaks.
struct MalformedCase {
    std::string json;
    std::string names;  // the field the error must name
};

class MalformedLevel : public ::testing::TestWithParam<MalformedCase> {};

// Each case must be well-formed JSON, because ParseLevel parses the text before FromJson sees it
// and a syntax error would throw there. Text that cannot be parsed is tested through Load further
// down.
TEST_P(MalformedLevel, IsRejectedNamingTheFileAndTheField) {
    std::string error;
    EXPECT_EQ(ParseLevel(GetParam().json, error), nullptr);
    // The message has to carry both the file name and the field, so that whoever edits levels can
    // find the place from the log alone.
    EXPECT_NE(error.find("Level_9_9.json"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().names), std::string::npos) << error;
}

// A 1 x 1 board with its ring is 3 x 3 = 9 cells, so the case with ten entries is one over. Cell
// numbers in the messages start at 0: a bad angle in the second cell is reported as LevelGrid[1].
// The allowance that is checked depends on the mode, which is why the case with StepsNum 0 is
// refused although its WaterNum is 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedLevel,
    ::testing::Values(
        MalformedCase{R"({"Cols": 3, "Rows": 1})", "LevelGrid"},
        MalformedCase{
            R"({"Cols": 3, "Rows": 1, "LevelGrid": [{"Position": [0,0,0], "ShapeType": "Bend"}]})",
            "LevelGrid[0].ShapeType"},
        MalformedCase{
            R"({"Cols": 3, "Rows": 1, "LevelGrid": [{"Position": [0,0], "ShapeType": 1}]})",
            "LevelGrid[0].Position"},
        MalformedCase{R"({"Cols": "3", "Rows": 1, "LevelGrid": []})", "Cols"},
        MalformedCase{R"({"Cols": -2, "Rows": 1, "LevelGrid": []})", "Cols"},
        MalformedCase{
            R"({"Cols": 1, "Rows": 1, "LevelGrid": [], "LevelFeatures": {"GameMode": 7}})",
            "LevelFeatures.GameMode"},
        MalformedCase{R"([1, 2, 3])", "(root)"},
        // Beyond what the game plays: 256 x 256 used to be taken, and a million-entry grid.
        MalformedCase{R"({"Cols": 17, "Rows": 1, "LevelGrid": []})", "Cols: must lie in 0 .. 16"},
        MalformedCase{R"({"Cols": 1, "Rows": 256, "LevelGrid": []})", "Rows: must lie in 0 .. 16"},
        MalformedCase{R"({"Cols": 1, "Rows": 1, "LevelGrid": [{"Position": [0,0,0],
            "ShapeType": 1}, {"Position": [0,0,0], "ShapeType": 1}, {"Position": [0,0,0],
            "ShapeType": 1}, {"Position": [0,0,0], "ShapeType": 1}, {"Position": [0,0,0],
            "ShapeType": 1}, {"Position": [0,0,0], "ShapeType": 1}, {"Position": [0,0,0],
            "ShapeType": 1}, {"Position": [0,0,0], "ShapeType": 1}, {"Position": [0,0,0],
            "ShapeType": 1}, {"Position": [0,0,0], "ShapeType": 1}]})",
                      "LevelGrid: holds 10 cells; a 1 x 1 board and its ring have 9"},
        // Integers that used to wrap into range: 2^64 - 1 read as -1, 2^32 + 3 as 3.
        MalformedCase{R"({"Cols": 4294967299, "Rows": 1, "LevelGrid": []})", "Cols"},
        MalformedCase{R"({"Cols": 1, "Rows": 1, "LevelGrid": [{"Position": [0,0,0],
            "ShapeType": 18446744073709551615}]})",
                      "LevelGrid[0].ShapeType: value 18446744073709551615 is out of range"},
        MalformedCase{R"({"Cols": 1, "Rows": 1, "LevelGrid": [],
            "LevelFeatures": {"GameMode": 1, "StepsNum": 18446744073709551615}})",
                      "LevelFeatures.StepsNum"},
        // Values that used to load and play wrong: a turn limit that wraps to 2147483647 at the
        // first turn or starts spent, and angles a quarter turn no longer changes.
        MalformedCase{R"({"Cols": 1, "Rows": 1, "LevelGrid": [],
            "LevelFeatures": {"GameMode": "LimitedSteps", "StepsNum": -2147483648}})",
                      "LevelFeatures.StepsNum: must lie in 1 .. 2147483647 in a LimitedSteps"},
        MalformedCase{R"({"Cols": 1, "Rows": 1, "LevelGrid": [],
            "LevelFeatures": {"GameMode": "LimitedSteps", "StepsNum": 0, "WaterNum": 5}})",
                      "LevelFeatures.StepsNum: must lie in 1 .. 2147483647"},
        MalformedCase{R"({"Cols": 1, "Rows": 1, "LevelGrid": [],
            "LevelFeatures": {"GameMode": "LimitedWater", "StepsNum": 9, "WaterNum": -5}})",
                      "LevelFeatures.WaterNum: must lie in 1 .. 2147483647 in a LimitedWater"},
        MalformedCase{R"({"Cols": 1, "Rows": 1, "LevelGrid": [{"Position": [0,0,0],
            "Rotation": [0, 1e38, 0], "ShapeType": 1}]})",
                      "LevelGrid[0].Rotation: each angle must lie in -360 .. 360 degrees"},
        MalformedCase{R"({"Cols": 1, "Rows": 1, "LevelGrid": [{"Position": [0,0,0],
            "Rotation": [-360.5, 0, 0], "ShapeType": 1}]})",
                      "LevelGrid[0].Rotation: each angle"},
        MalformedCase{R"({"Cols": 1, "Rows": 1, "LevelGrid": [{"Position": [0,0,0],
            "Rotation": [0, 0, 0], "ShapeType": 1}, {"Position": [0,0,1],
            "Rotation": [0, 1e300, 0], "ShapeType": 1}]})",
                      "LevelGrid[1].Rotation: each angle"}));

// The edges of what the game plays: the least allowance of each limited mode, a whole turn
// either way, and the other mode's allowance, which nothing counts down.
TEST(LevelAssets, TheSmallestAllowanceAndAWholeTurnEitherWayAreTaken) {
    std::string error;
    for (const char* features : {R"({"GameMode": "LimitedSteps", "StepsNum": 1, "WaterNum": 0})",
                                 R"({"GameMode": "LimitedWater", "StepsNum": -7, "WaterNum": 1})",
                                 R"({"GameMode": "Simple", "StepsNum": -2147483648})"}) {
        // Each set of features is put into the same one-cell level, whose angles -360 and 360 are
        // both ends of the range. Both ends belong to it, while -360.5 is refused above.
        const std::string level = R"({"Cols": 1, "Rows": 1, "LevelGrid": [{"Position": [0,0,0],
            "Rotation": [-360, 360, 0], "ShapeType": 1}], "LevelFeatures": )" +
                                  std::string(features) + "}";
        EXPECT_TRUE(ParseLevel(level, error)) << features << ": " << error;
    }
}

// Differs from MalformedCase in how names is used: it must follow directly after the file name and
// a colon, so it has to be the start of the message.
struct MalformedChaptersCase {
    std::string json;
    std::string names;
};

class MalformedChapters : public ::testing::TestWithParam<MalformedChaptersCase> {};

// levelsCount 2147483647 used to be taken, and the menu then ran out of memory laying it out.
TEST_P(MalformedChapters, AreRejectedNamingTheField) {
    std::string error;
    EXPECT_EQ(aqueduct::ChaptersAsset::FromJson(nlohmann::json::parse(GetParam().json),
                                                "Chapters.json", error),
              nullptr);
    EXPECT_NE(error.find("Chapters.json: " + GetParam().names), std::string::npos) << error;
}

// Gives JSON text and not a json value because the cases store text. One level in each chapter
// keeps everything but the number of chapters within its limits.
std::string ManyChapters(int count) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < count; ++i)
        list.push_back({{"levelsCount", 1}});
    return nlohmann::json{{"Chapters", list}}.dump();
}

// There are two kinds of refusal for a number: 2147483647 fits 32 bits and fails the range 0 ..
// 48, while 18446744073709551615 does not fit and must be reported as no 32-bit integer, not
// wrapped to -1. The 33 chapters are one more than the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedChapters,
    ::testing::Values(
        MalformedChaptersCase{R"({"Chapters": [{"levelsCount": 2147483647}]})",
                              "Chapters[0].levelsCount: must lie in 0 .. 48"},
        MalformedChaptersCase{R"({"Chapters": [{"levelsCount": 12}, {"levelsCount": -1}]})",
                              "Chapters[1].levelsCount"},
        MalformedChaptersCase{R"({"Chapters": [{"levelsCount": 18446744073709551615}]})",
                              "Chapters[0].levelsCount: must be a 32-bit integer"},
        MalformedChaptersCase{ManyChapters(33), "Chapters: holds 33 chapters, more than 32"}));

TEST(ChaptersAssets, TheLimitsThemselvesAreTaken) {
    std::string error;
    nlohmann::json chapters = nlohmann::json::parse(ManyChapters(32));
    // Only the first chapter is raised to 48, so a single asset holds both limits at once: 32
    // chapters and a chapter of 48 levels.
    chapters["Chapters"][0]["levelsCount"] = 48;
    auto asset = aqueduct::ChaptersAsset::FromJson(chapters, "Chapters.json", error);
    ASSERT_TRUE(asset) << error;
    EXPECT_EQ(asset->Chapters.size(), 32u);
}

// The numbers are joined as they are, without padding, so level 10 of chapter 2 is Level_2_10. The
// environment's name has a small l, which matters where file names are case-sensitive.
TEST(LevelAssets, NamesFollowChapterAndLevel) {
    EXPECT_EQ(LevelAsset::ResourceName(2, 10), "Level_2_10");
    EXPECT_EQ(LevelAsset::EnvironmentName(2, 10), "Levels_environments/level_2_10");
}

// A world with the game's content registered and a temporary folder of its own, whose files can be
// added or replaced during a test.
struct ContentWorld {
    engine::World world;
    std::filesystem::path extra = testing_support::TempFolder("content");
    ContentWorld() {
        // An ofstream does not create folders, so Resources has to exist before the first Write.
        std::filesystem::create_directories(extra / "Resources");
        aqueduct::ContentRegistry::Register(world, extra);
    }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the cache is cleared. Without the clearing, a name loaded earlier could
        // still give its old asset.
        std::ofstream(extra / "Resources" / name) << text;
        world.resources().ClearCache();
    }
};

TEST(ContentAssets, TheShippedAssetsLoad) {
    ContentWorld c;
    EXPECT_TRUE(c.world.resources().Load<aqueduct::LevelAsset>("Level_0_0"));
    auto chapters = c.world.resources().Load<aqueduct::ChaptersAsset>("Chapters");
    ASSERT_TRUE(chapters);
    EXPECT_GE(chapters->Chapters.size(), 1u);
    auto style = c.world.resources().Load<aqueduct::StyleAsset>("Style");
    ASSERT_TRUE(style);
    // Ties the test to the shipped turn time, so changing that value in the style asset means
    // changing it here too.
    EXPECT_FLOAT_EQ(style->rotationDuration, 0.15f);
}

TEST(ContentAssets, AMissingAssetYieldsNoneAndAMalformedOneIsLogged) {
    ContentWorld c;
    // The capture starts before the loads, so that it sees what they log.
    engine::LogCapture log;
    EXPECT_EQ(c.world.resources().Load<aqueduct::LevelAsset>("Level_7_99"), nullptr);
    // The text breaks off inside the grid, so the parser itself fails. Load has to turn that into
    // null and a log entry instead of letting the exception out.
    c.Write("Level_7_98.json", "{\"Cols\": 1, \"Rows\": 1, \"LevelGrid\": [{");
    EXPECT_EQ(c.world.resources().Load<aqueduct::LevelAsset>("Level_7_98"), nullptr);
    EXPECT_TRUE(log.Contains("Level_7_98.json", true));
}

TEST(ContentAssets, ADesignersFolderIsSearchedFirst) {
    ContentWorld c;
    // Level_0_0 is also among the shipped assets, as the test above shows, so this file competes
    // with one of the same name and the two columns tell which was read.
    c.Write("Level_0_0.json", R"({"Cols": 2, "Rows": 2, "LevelGrid": []})");
    auto level = c.world.resources().Load<aqueduct::LevelAsset>("Level_0_0");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Cols, 2);
}

TEST(StyleQuality, EachQualityLevelSetsShadowsAndThePieceMaterial) {
    testing_support::TestWorld t;
    auto& style = t.Create("style").AddComponent<aqueduct::Style>();
    style.style = std::make_shared<aqueduct::StyleAsset>();
    // The material is new and has no floats set, so a value found later can only come from
    // ApplyQuality.
    style.style->sluvetMaterial = std::make_shared<engine::Material>("Sluvet", "lit");
    auto& app = t.world.app();
    // HardOnly is a setting that neither level 0 nor level 2 gives below. If it is still there
    // after -1, the call left the shadows alone.
    app.shadowQuality = engine::ShadowQuality::HardOnly;
    style.ApplyQuality(-1);
    EXPECT_EQ(app.shadowQuality, engine::ShadowQuality::HardOnly);
    // This has to be asked before level 0 is applied, because from then on the material has the
    // value.
    EXPECT_FALSE(style.style->sluvetMaterial->HasFloat("_AO_Strength"));
    style.ApplyQuality(0);
    EXPECT_EQ(app.shadowQuality, engine::ShadowQuality::Disable);
    EXPECT_FLOAT_EQ(style.style->sluvetMaterial->GetFloat("_AO_Strength"), 1.1f);
    EXPECT_FLOAT_EQ(style.style->sluvetMaterial->GetFloat("_LightAttenuation"), 0.87f);
    // Level 2 follows level 0 on the same material, so the values must be overwritten, 1.1
    // becoming 0.8, and not only set when absent.
    style.ApplyQuality(2);
    EXPECT_EQ(app.shadowQuality, engine::ShadowQuality::All);
    EXPECT_FLOAT_EQ(style.style->sluvetMaterial->GetFloat("_AO_Strength"), 0.8f);
    EXPECT_FLOAT_EQ(style.style->sluvetMaterial->GetFloat("_LightAttenuation"), 0.95f);
}

}  // namespace
