// Tests of ReleaseManager: which store this build is for.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "engine/app/SystemUrlOpener.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "game/device/ReleaseManager.h"
#include "game/device/StoreLinks.h"

namespace aqueduct {
namespace {

// Checks how a ReleaseManager turns its store value into one link and into a space-separated list,
// and that its static marketLinks table equals what StoreLinks loads from the content folder.
// SetUp registers that folder with the world's resources before each test of the fixture, and Make
// then adds the component to an object in the main scene. The missing-file test builds a world of
// its own, so the content folder is not among the folders it adds.
class ReleaseManagerTest : public testing::Test {
  protected:
    engine::World world;
    engine::Scene& scene = world.AddScene("MainScene", 0);

    void SetUp() override {
        world.resources().AddSearchFolder(std::filesystem::path(AQ_SOURCE_DIR) / "content");
    }
    ReleaseManager& Make(AppStore store) {
        auto& object = world.CreateObjectIn("ReleaseManager", scene);
        // Lives until Make returns, so the store is assigned while the scope is still open.
        engine::ConstructionScope construction;
        auto& release = object.AddComponent<ReleaseManager>();
        release.store = store;
        return release;
    }
    // Puts a space before each link but the first, so {2, 0, 1} gives entry 2, entry 0 and entry 1
    // with no space at either end.
    static std::string Links(std::initializer_list<int> indices) {
        std::string joined;
        for (int i : indices)
            joined += (joined.empty() ? "" : " ") + ReleaseManager::marketLinks[i];
        return joined;
    }
};

TEST_F(ReleaseManagerTest, EachStoreAnswersItsLinkFirstThenTheMainStores) {
    struct Case {
        AppStore store;
        std::initializer_list<int> links;
    };
    // The first index of each row is also the store's enum value, which the GetAppLink check uses
    // as an index into marketLinks.
    const Case cases[] = {
        {AppStore::GooglePlay, {0, 1}},
        {AppStore::iTunesAppStore, {1, 0}},
        {AppStore::Amazon, {2, 0, 1}},
        {AppStore::MiMarket, {3, 0, 1}},
    };
    ReleaseManager& release = Make(AppStore::GooglePlay);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.store));
        release.store = c.store;
        EXPECT_EQ(release.GetAppLink(), ReleaseManager::marketLinks[static_cast<int>(c.store)]);
        EXPECT_EQ(release.GetAppLinks(), Links(c.links));
    }
    // None of the stores above has the value 7, and both calls must then answer an empty string.
    release.store = static_cast<AppStore>(7);
    EXPECT_EQ(release.GetAppLinks(), "");
    EXPECT_EQ(release.GetAppLink(), "");
}

TEST_F(ReleaseManagerTest, TheLinksAreTheReleaseSettingsAndAreWebLinks) {
    Make(AppStore::GooglePlay);
    const auto links = StoreLinks::Load(world.resources());
    // Stops the test here when loading fails, as the lines below dereference the result.
    ASSERT_TRUE(links);
    EXPECT_EQ(*links, ReleaseManager::marketLinks);
    for (const auto& link : *links)
        EXPECT_TRUE(engine::SystemUrlOpener::IsWebLink(link)) << link;
    EXPECT_NE((*links)[0], (*links)[1]);
}

TEST(StoreLinksFile, AMissingFileIsReported) {
    engine::World world;
    // Has to exist before Load runs, so that the error is logged while the capture is listening.
    engine::LogCapture log;
    world.resources().AddSearchFolder(testing::TempDir());
    EXPECT_FALSE(StoreLinks::Load(world.resources()));
    EXPECT_TRUE(log.Contains("Resources/StoreLinks.json", /*errorsOnly=*/true));
}

}  // namespace
}  // namespace aqueduct
