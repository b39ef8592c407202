// Twelve chapters, twelve lands: each chapter's land is its own, named as the chapter, with its
// own colours and ground tiles; its levels' scenery carries the land's landmark, and its menu
// island its ground and the land's pieces in small.

#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "content/looks/ChapterLooks.h"
#include "content/templates/scenery/PropMeshes.h"
#include "content/templates/scenery/SceneryMeshes.h"
#include "content/templates/scenery/TreeMeshes.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/MeshFilter.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/board/ChaptersAsset.h"
#include "game/board/LevelAsset.h"
#include "support/FlowWorld.h"
#include "support/TestWorld.h"

namespace aqueduct {
namespace {

std::tuple<float, float, float> Key(const engine::Color& c) {
    return {c.r, c.g, c.b};
}

// The lands follow the chapters one to one, and no two share their sky, ground or tiles.
TEST(ChapterLands, EveryChapterHasALandOfItsOwnNamedAsItIs) {
    testing_support::TestWorld t;
    ContentRegistry::Register(t.world, std::nullopt);
    const auto chapters = t.world.resources().Load<ChaptersAsset>("Chapters");
    ASSERT_TRUE(chapters);
    ASSERT_EQ(chapters->Chapters.size(), ChapterLooks::kCount);
    std::set<SceneryTheme> themes;
    std::set<std::tuple<float, float, float>> skies, grounds, tiles;
    for (std::size_t i = 0; i < ChapterLooks::kCount; ++i) {
        const ChapterLook& look = ChapterLooks::For(static_cast<int>(i));
        EXPECT_EQ(look.name, chapters->Chapters[i].name);
        EXPECT_EQ(look.index, i);
        themes.insert(look.theme);
        skies.insert(Key(look.sky.colorTop));
        grounds.insert(Key(look.grass));
        tiles.insert(Key(look.tile.top));
    }
    EXPECT_EQ(themes.size(), ChapterLooks::kCount);
    EXPECT_EQ(skies.size(), ChapterLooks::kCount);
    EXPECT_EQ(grounds.size(), ChapterLooks::kCount);
    EXPECT_EQ(tiles.size(), ChapterLooks::kCount);
    // A designer's further chapters take the lands again in turn.
    EXPECT_EQ(ChapterLooks::For(12).index, 0u);
}

bool Shows(const engine::GameObject& root, const std::shared_ptr<engine::Mesh>& mesh) {
    for (const engine::MeshFilter* filter : root.GetComponentsInChildren<engine::MeshFilter>())
        if (filter->mesh == mesh)
            return true;
    return false;
}

// What marks a land out: its landmark's mesh in its own colours.
struct Landmark {
    int chapter;
    std::shared_ptr<engine::Mesh> (*mesh)(const ChapterLook&);
};

const Landmark kLandmarks[] = {
    {0, [](const ChapterLook& l) { return SceneryMeshes::WindmillTower(l); }},
    {1, [](const ChapterLook& l) { return PropMeshes::Of(PropKind::Pond, l); }},
    {2, [](const ChapterLook& l) { return PropMeshes::Of(PropKind::StoneBlocks, l); }},
    {3, [](const ChapterLook& l) { return PropMeshes::Of(PropKind::Terrace, l); }},
    {4, [](const ChapterLook& l) { return TreeMeshes::Crown(TreeKind::SnowFir, l); }},
    {5, [](const ChapterLook& l) { return TreeMeshes::Crown(TreeKind::Fruit, l); }},
    {6, [](const ChapterLook& l) { return PropMeshes::Of(PropKind::Stream, l); }},
    {7, [](const ChapterLook& l) { return PropMeshes::Of(PropKind::StoneBridge, l); }},
    {8, [](const ChapterLook& l) { return PropMeshes::Of(PropKind::Chalet, l); }},
    {9, [](const ChapterLook& l) { return PropMeshes::Of(PropKind::Lake, l); }},
    {10, [](const ChapterLook& l) { return PropMeshes::Of(PropKind::Mesa, l); }},
    {11, [](const ChapterLook& l) { return PropMeshes::Of(PropKind::Arches, l); }},
};

class LandScenery : public testing::TestWithParam<Landmark> {};

// A level's scenery, as the level loader loads it, and the chapter's menu island, as the menu
// builds it, both show the land's landmark; the ground of neither is another land's.
TEST_P(LandScenery, ALevelAndTheMenuIslandShowTheLandsLandmark) {
    const Landmark landmark = GetParam();
    testing_support::TestWorld t;
    ContentRegistry::Register(t.world, std::nullopt);
    const ChapterLook& look = ChapterLooks::For(landmark.chapter);
    const auto scenery = t.world.resources().Load<engine::Template>(
        LevelAsset::EnvironmentName(landmark.chapter, 2));
    ASSERT_TRUE(scenery);
    engine::GameObject& level = scenery->Instantiate();
    EXPECT_TRUE(Shows(level, landmark.mesh(look))) << look.name;
    for (const Landmark& other : kLandmarks) {
        if (other.chapter == landmark.chapter)
            continue;
        EXPECT_FALSE(Shows(level, other.mesh(ChapterLooks::For(other.chapter))))
            << look.name << " shows chapter " << other.chapter << "'s landmark";
    }

    // The menu of a returning player: every island is built, those out of view switched off.
    const auto dir = FlowWorld::FreshDataDir("lands-" + std::to_string(landmark.chapter));
    FlowWorld game(dir, [](engine::World& world) { world.prefs().SetInt("First Start", 0); });
    ASSERT_TRUE(game.SettleInMenu());
    engine::GameObject* island = nullptr;
    for (engine::GameObject* object : game.world().AllObjects())
        if (object->name == "Chapter_" + std::to_string(landmark.chapter))
            island = object;
    ASSERT_TRUE(island);
    EXPECT_TRUE(Shows(*island, landmark.mesh(look))) << look.name << "'s island";
}

INSTANTIATE_TEST_SUITE_P(Lands, LandScenery, testing::ValuesIn(kLandmarks), [](const auto& info) {
    std::string name(ChapterLooks::For(info.param.chapter).name);
    for (char& c : name)
        if (c == ' ')
            c = '_';
    return name;
});

}  // namespace
}  // namespace aqueduct
