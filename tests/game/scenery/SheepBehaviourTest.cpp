// Tests of SheepBehaviour: a grazing sheep.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/scenery/SheepBehaviour.h"
#include "support/TestWorld.h"

namespace aqueduct {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// A sheep (an animator without states, so its triggers stay as set) standing in a pasture
// trigger of 4 x 4 units.
class SheepBehaviourTest : public testing::Test {
  protected:
    testing_support::TestWorld t;
    engine::Animator* animator = nullptr;
    SheepBehaviour* sheep = nullptr;
    engine::Collider* pasture = nullptr;

    void Make(bool canWalk, std::uint32_t seed) {
        auto& field = t.Create("Pasture");
        pasture = &field.AddComponent<engine::Collider>();
        pasture->SetTrigger(true);
        pasture->size = {4.0f, 1.0f, 4.0f};
        auto& body = t.Create("Sheep");
        engine::ConstructionScope construction;
        animator = &body.AddComponent<engine::Animator>();
        auto& collider = body.AddComponent<engine::Collider>();
        collider.size = {0.4f, 0.4f, 0.4f};
        collider.SetWatchesTriggers(true);
        sheep = &body.AddComponent<SheepBehaviour>();
        sheep->canWalk = canWalk;
        sheep->SeedRandom(seed);
    }
    float Angle() const { return sheep->transform().localEulerAngles().z; }
    // Steps `seconds` and records the times at which letsWalk changed.
    std::vector<std::pair<float, bool>> Watch(float seconds) {
        std::vector<std::pair<float, bool>> changes;
        bool last = sheep->letsWalk;
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
            t.Step();
            if (sheep->letsWalk != last) {
                last = sheep->letsWalk;
                changes.emplace_back(static_cast<float>(t.world.clock().time), last);
            }
        }
        return changes;
    }
};

TEST_F(SheepBehaviourTest, AWalkerAlternatesShortWalksAndLongRests) {
    Make(true, 7);
    t.Step();
    const float offset = animator->GetFloat("cycle_offset");
    EXPECT_GE(offset, 0.1f - 1e-6f);
    EXPECT_LE(offset, 0.9f + 1e-6f);
    const auto changes = Watch(120.0f);
    ASSERT_GE(changes.size(), 4u);
    // The first walk starts r seconds in, r being the same draw as the offset.
    EXPECT_NEAR(changes[0].first, offset * 10.0f, 0.05f);
    for (std::size_t i = 0; i + 1 < changes.size(); ++i) {
        const float pause = changes[i + 1].first - changes[i].first;
        EXPECT_EQ(changes[i].second, i % 2 == 0);
        if (changes[i].second) {
            EXPECT_GE(pause, 4.0f - 0.05f);
            EXPECT_LE(pause, 7.0f + 0.05f);
        } else {
            EXPECT_GE(pause, 12.0f - 0.05f);
            EXPECT_LE(pause, 23.0f + 0.05f);
        }
    }
    // The animator shows the last state: walking sets "move" and resets "stop".
    EXPECT_EQ(animator->GetTrigger("move"), sheep->letsWalk);
    EXPECT_EQ(animator->GetTrigger("stop"), !sheep->letsWalk);
}

TEST_F(SheepBehaviourTest, ASheepThatNeverWalksKeepsLookingAround) {
    Make(false, 11);
    std::vector<float> angles;
    for (int second = 0; second < 60; ++second) {
        EXPECT_TRUE(Watch(1.0f).empty());
        EXPECT_FALSE(sheep->letsWalk);
        angles.push_back(Angle());
    }
    int moves = 0;
    for (std::size_t i = 1; i < angles.size(); ++i)
        moves += std::abs(angles[i] - angles[i - 1]) > 0.5f ? 1 : 0;
    EXPECT_GE(moves, 15);
    EXPECT_TRUE(animator->GetTrigger("stop"));
    EXPECT_FALSE(animator->GetTrigger("move"));
}

TEST_F(SheepBehaviourTest, LeavingThePastureTurnsTheSheepRoundAndRestsIt) {
    Make(true, 3);
    // Until its first walk the sheep only turns on the spot.
    t.Step(static_cast<int>(12.0f / kDt));
    sheep->letsWalk = true;
    const float before = Angle();
    sheep->transform().localPosition = {5.0f, 0.0f, 0.0f};
    t.Step();  // the trigger check of this frame sees the sheep outside
    EXPECT_FALSE(sheep->letsWalk);
    EXPECT_TRUE(animator->GetTrigger("stop"));
    EXPECT_FALSE(animator->GetTrigger("move"));
    t.Step(static_cast<int>(1.1f / kDt));
    float turned = std::fmod(std::abs(Angle() - before), 360.0f);
    turned = std::min(turned, 360.0f - turned);
    EXPECT_NEAR(turned, 180.0f, 4.0f);
    // No other turn or walk for the 5 seconds of rest.
    const float rested = Angle();
    const auto changes = Watch(3.5f);
    EXPECT_TRUE(changes.empty());
    EXPECT_FLOAT_EQ(Angle(), rested);
    EXPECT_EQ(Watch(1.0f).size(), 1u);  // the new cycle's first change comes 5 seconds in
}

}  // namespace
}  // namespace aqueduct
