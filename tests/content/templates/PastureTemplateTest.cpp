// Tests of the pasture: sheep stay inside their fence and out of each other's way.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "content/templates/scenery/PastureTemplate.h"
#include "content/templates/scenery/SheepWalkMotion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/TestWorld.h"

namespace aqueduct {
namespace {

struct Case {
    PastureTemplate::Layout layout;
    float yaw;  // a turned pasture keeps its sheep in its own frame
};

class PastureTest : public testing::TestWithParam<Case> {};

// The real pasture, its sheep walking by their own behaviour, for three minutes: every frame
// each sheep's origin stays a sheep's reach inside the fence, and no two sheep come closer than
// their personal space. The walkers do walk, so the test is not passed by sheep standing still.
TEST_P(PastureTest, SheepStayInsideTheFenceAndOutOfEachOthersWay) {
    testing_support::TestWorld t;
    ContentRegistry::Register(t.world, std::nullopt);
    engine::GameObject& pasture = t.Create("Pasture");
    pasture.transform().localPosition = {3.0f, 0.0f, -2.0f};
    pasture.transform().SetLocalEulerAngles({0.0f, GetParam().yaw, 0.0f});
    {
        engine::ConstructionScope construction;
        PastureTemplate::Build(pasture, GetParam().layout);
    }
    std::vector<SheepWalkMotion*> sheep;
    for (SheepWalkMotion* one : pasture.GetComponentsInChildren<SheepWalkMotion>())
        sheep.push_back(one);
    ASSERT_EQ(sheep.size(), static_cast<std::size_t>(GetParam().layout.sheepCount));
    const glm::vec2 fence = GetParam().layout.halfSize + glm::vec2(PastureTemplate::kFenceMargin);
    const float personal = sheep.front()->personalSpace;
    std::vector<glm::vec3> start;
    for (const SheepWalkMotion* one : sheep)
        start.push_back(one->transform().position());
    float travelled = 0.0f;
    for (int frame = 0; frame < 180 * 60; ++frame) {
        t.Step();
        for (std::size_t i = 0; i < sheep.size(); ++i) {
            const glm::vec3 at =
                pasture.transform().InverseTransformPoint(sheep[i]->transform().position());
            ASSERT_LE(std::abs(at.x), fence.x - PastureTemplate::kSheepReach + 1e-4f) << frame;
            ASSERT_LE(std::abs(at.z), fence.y - PastureTemplate::kSheepReach + 1e-4f) << frame;
            for (std::size_t j = i + 1; j < sheep.size(); ++j) {
                const glm::vec3 d =
                    sheep[i]->transform().position() - sheep[j]->transform().position();
                ASSERT_GE(glm::length(glm::vec2(d.x, d.z)), personal - 1e-4f) << frame;
            }
        }
    }
    for (std::size_t i = 0; i < sheep.size(); ++i)
        travelled = std::max(travelled, glm::distance(start[i], sheep[i]->transform().position()));
    EXPECT_GT(travelled, 0.2f);
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    static const char* const kNames[] = {"ThreeSheep", "TwoSheep", "TurnedPen"};
    return kNames[info.index];
}

INSTANTIATE_TEST_SUITE_P(Layouts, PastureTest,
                         testing::Values(Case{PastureTemplate::Layout{}, 0.0f},
                                         Case{{{0.55f, 0.3f}, 2, 1}, 0.0f},
                                         Case{{{0.65f, 0.45f}, 3, 3}, 30.0f}),
                         CaseName);

}  // namespace
}  // namespace aqueduct
