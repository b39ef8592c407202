// Tests of Transform: placement of a scene object.

#include <gtest/gtest.h>

#include "support/TestWorld.h"

using testing_support::TestWorld;

namespace {

// Compares each axis with a tolerance, because placements that went through sines and cosines miss
// whole numbers by a rounding error.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, APositiveYAngleTurnsPlusZTowardsPlusX) {
    TestWorld t;
    auto& o = t.Create("o");
    o.transform().SetLocalEulerAngles({0, 90, 0});
    // At zero angles forward is +Z. A quarter turn must give +X, not -X, which fixes the sign of
    // the angle; the half turn below would look the same for either sign.
    ExpectNear(o.transform().forward(), {1, 0, 0});
    o.transform().SetLocalEulerAngles({0, 180, 0});
    ExpectNear(o.transform().forward(), {0, 0, -1});
}

struct EulerCase {
    glm::vec3 set;
    glm::vec3 read;
};

class EulerReadBack : public ::testing::TestWithParam<EulerCase> {};

// Angles are brought into one turn: -90 reads as 270, 450 as 90 and 360 as 0. The second
// comparison works from the quaternion alone and is allowed ten times the error.
TEST_P(EulerReadBack, AnglesReadBackInZeroTo360) {
    TestWorld t;
    auto& o = t.Create("o");
    o.transform().SetLocalEulerAngles(GetParam().set);
    ExpectNear(o.transform().localEulerAngles(), GetParam().read);
    // Decomposing the rotation itself gives the same angles.
    ExpectNear(engine::Transform::QuatToEuler(o.transform().localRotation()), GetParam().read,
               1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerReadBack,
                         ::testing::Values(EulerCase{{0, 90, 0}, {0, 90, 0}},
                                           EulerCase{{0, -90, 0}, {0, 270, 0}},
                                           EulerCase{{0, 450, 0}, {0, 90, 0}},
                                           EulerCase{{30, 45, 10}, {30, 45, 10}},
                                           EulerCase{{0, 360, 0}, {0, 0, 0}}));

TEST(Transform, QuarterTurnsAddedStepByStepReadBackAsWholeAngles) {
    TestWorld t;
    auto& o = t.Create("o");
    // A turn made of small increments, as a piece's turn animation does it.
    for (int turn = 0; turn < 3; ++turn)
        for (int step = 0; step < 9; ++step) {
            // Every step reads the angles back and writes them again, so an error in the round
            // trip would add up over the 27 steps of 10 degrees that make 270.
            glm::vec3 e = o.transform().localEulerAngles();
            e.y += 10.0f;
            o.transform().SetLocalEulerAngles(e);
        }
    EXPECT_NEAR(o.transform().localEulerAngles().y, 270.0f, 1e-3f);
    // Writes the rotation back as a quaternion, with no angles given; the reading must still be
    // 270 and not -90.
    o.transform().SetLocalRotation(o.transform().localRotation());
    EXPECT_NEAR(o.transform().localEulerAngles().y, 270.0f, 1e-3f);
}

// The parent stands at (1, 0, 2), turned so that its +Z points along world +X and its +X along
// world -Z. The kept child lies one unit along world +Z from it, which is (-1, 0, 0) locally. The
// other keeps its local (0, 0, 1), which lands one unit along world +X, at (2, 0, 2).
TEST(Transform, ParentingKeepsOrSetsTheWorldPlacement) {
    TestWorld t;
    auto& parent = t.Create("parent");
    parent.transform().localPosition = {1, 0, 2};
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    auto& kept = t.Create("kept");
    kept.transform().localPosition = {1, 0, 3};
    kept.transform().SetParent(&parent.transform(), true);
    ExpectNear(kept.transform().position(), {1, 0, 3});
    ExpectNear(kept.transform().localPosition, {-1, 0, 0});
    auto& local = t.Create("local");
    local.transform().localPosition = {0, 0, 1};
    local.transform().SetParent(&parent.transform(), false);
    ExpectNear(local.transform().position(), {2, 0, 2});
    EXPECT_EQ(kept.transform().GetSiblingIndex(), 0);
    EXPECT_EQ(local.transform().GetSiblingIndex(), 1);
}

TEST(Transform, ReparentingAcrossScenesMovesTheObject) {
    TestWorld t;
    auto& other = t.world.AddScene("Other", 1);
    auto& parent = t.world.CreateObjectIn("parent", other);
    auto& child = t.Create("child");
    // The child was made through the test world and the parent in "Other"; a child follows its
    // parent's scene.
    child.transform().SetParent(&parent.transform());
    EXPECT_EQ(child.scene(), &other);
}

}  // namespace
