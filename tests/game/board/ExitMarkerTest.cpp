// The exit's flag in the built level scene: it stands by the exit's outer end, whichever side of
// the board the exit is on, beside the channel and apart from the board's pieces.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "game/board/AbstractShape.h"
#include "game/board/BoardManager.h"
#include "game/water/ModuleConnector.h"
#include "support/LevelRun.h"

namespace aqueduct {
namespace {

using testing_rules::LevelRun;
using Json = nlohmann::json;

glm::vec3 ExitEnd() {
    for (const auto& cell : BoardManager::Instance->boardCellList)
        if (auto* piece = cell->GetComponentInChildren<AbstractShape>())
            for (ModuleConnector* end : piece->GetExits())
                if (end->IsFinal)
                    return end->transform().position();
    ADD_FAILURE() << "no exit";
    return glm::vec3(0.0f);
}

// A one-cell board whose exit lies below it (z = Rows): a corner leads the water down to it.
Json ExitBelow() {
    Json grid = Json::array({LevelRun::Entry(-1, 0, 90, "Straight", "In"),
                             LevelRun::Entry(0, 0, 0, "Corner"),
                             LevelRun::Entry(0, 1, 0, "Straight", "Out")});
    return {{"id", {{"ChapterNum", 0}, {"LevelNum", 0}}},
            {"Cols", 1},
            {"Rows", 1},
            {"LevelGrid", grid},
            {"LevelFeatures", {{"GameMode", "Simple"}, {"StepsNum", 0}, {"WaterNum", 0}}}};
}

TEST(ExitMarker, AFlagStandsByTheExitsOuterEndBesideTheChannel) {
    const struct {
        const char* name;
        Json level;
    } cases[] = {{"exit to the right", LevelRun::Row({0, 90}, "Simple", 0, 0)},
                 {"exit below", ExitBelow()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelRun run("exit-flag", c.level);
        ASSERT_TRUE(run.StartPlay());
        engine::GameObject* flag = run.game().world().Find("ExitFlag");
        ASSERT_TRUE(flag);
        EXPECT_TRUE(flag->activeInHierarchy());
        const glm::vec3 end = ExitEnd();
        const glm::vec3 at = flag->transform().position();
        const float apart = glm::length(glm::vec2(at.x - end.x, at.z - end.z));
        EXPECT_LT(apart, 0.7f) << "by the outer end";
        EXPECT_GT(apart, 0.3f) << "beside the channel, not in it";
        EXPECT_EQ(flag->transform().parent(), nullptr) << "not merged into the board";
        EXPECT_TRUE(flag->GetComponent<engine::MeshFilter>()->mesh);
    }
}

}  // namespace
}  // namespace aqueduct
