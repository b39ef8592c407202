// Every shipped level has a scenery template.

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/board/ChaptersAsset.h"
#include "game/board/LevelAsset.h"
#include "support/TestWorld.h"

namespace {

// Every level the chapters asset lists has a scenery under its environment name, and each
// chapter's design builds around its board.
TEST(Scenery, EveryShippedLevelHasOne) {
    testing_support::TestWorld t;
    aqueduct::ContentRegistry::Register(t.world, std::nullopt);
    auto chapters = t.world.resources().Load<aqueduct::ChaptersAsset>("Chapters");
    ASSERT_TRUE(chapters);
    for (int c = 0; c < static_cast<int>(chapters->Chapters.size()); ++c) {
        for (int l = 0; l < chapters->Chapters[static_cast<std::size_t>(c)].levelsCount; ++l) {
            const std::string name = aqueduct::LevelAsset::EnvironmentName(c, l);
            auto scenery = t.world.resources().Load<engine::Template>(name);
            ASSERT_TRUE(scenery) << name;
            if (l == 11) {
                engine::GameObject& built = scenery->Instantiate();
                EXPECT_GT(built.transform().childCount(), 3u) << name;
            }
        }
    }
}

}  // namespace
