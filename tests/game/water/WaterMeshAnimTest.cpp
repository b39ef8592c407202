// Tests of WaterMeshAnim: the water surface of one piece.

#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "game/board/StyleAsset.h"
#include "game/water/StraightWaterMeshAnim.h"
#include "game/water/TeeWaterMeshAnim.h"
#include "support/WaterFixture.h"

namespace {

using aqueduct::ModuleConnectorType;
using aqueduct::StraightWaterMeshAnim;
using aqueduct::WaterStateEnum;
using content::meshes::WaterSurfaceKind;
using water_test::TestPiece;
using water_test::WaterWorld;
using R = ModuleConnectorType;

const aqueduct::StyleAsset kStyle;  // the default style values the water reads without a Style
const float kFull = kStyle.yAtFullFilled;
// Works out at about 0.00167 of height per step. The rate tests express their expected gains as
// multiples of it.
const float kBase = 0.1f / 60.0f;  // height per step at speedIn 1, 1/60 s

// Each test gets a fresh world, builds straight pieces in it, calls fill, drain or SetFilled on
// the surface, then steps the world and reads heights straight from the vertices. The ten vertices
// of a straight piece form five bands of two along the channel: vertices 0 and 1 lie at the R0
// end, 2 and 3 in band 1, and so on up to 8 and 9 at the R180 end.
class WaterMeshAnimTest : public ::testing::Test {
  protected:
    WaterWorld w;
    TestPiece straight() {
        return w.MakePiece<StraightWaterMeshAnim>(WaterSurfaceKind::Straight, {R::R0, R::R180});
    }
    // The count sits on the world's manager, so all pieces of a test share it.
    int counter() const { return w.manager->waterAnimsCounter; }
};

TEST_F(WaterMeshAnimTest, RunningFillCountFollowsFillsDrainsAndInterruptions) {
    TestPiece p = straight();
    p.surface->FillFromConnector(&p.at(R::R0), false);
    EXPECT_EQ(counter(), 1);
    w.Step(3);
    p.surface->FillFromConnector(&p.at(R::R180), true);  // a fill replaced by a fill
    EXPECT_EQ(counter(), 1);
    // The drain has to give back the count of the fill it cuts short, because that fill will never
    // reach its own end.
    p.surface->DrainFromConnector(&p.at(R::R0), true);  // a drain replacing a fill
    EXPECT_EQ(counter(), 0);
    // Only an interrupted fill gives a count back. Subtracting for an interrupted drain as well
    // would bring the count to -1 here.
    p.surface->DrainFromConnector(&p.at(R::R0), true);  // a drain replacing a drain
    EXPECT_EQ(counter(), 0);
    p.surface->FillFromConnector(&p.at(R::R0), true);
    w.Step(120);  // runs to the end
    EXPECT_FALSE(p.surface->task.Running());
    EXPECT_EQ(counter(), 0);
    // The finished fill has already left the count, so replacing it must not subtract again: the
    // count goes from 0 to 1.
    p.surface->FillFromConnector(&p.at(R::R0), true);  // replacing a finished fill
    EXPECT_EQ(counter(), 1);
}

TEST_F(WaterMeshAnimTest, CountNeverGoesNegativeAndIsZeroWhenNoFillRuns) {
    std::vector<TestPiece> pieces;
    for (int i = 0; i < 3; ++i)
        pieces.push_back(w.MakePiece<StraightWaterMeshAnim>(
            WaterSurfaceKind::Straight, {R::R0, R::R180}, glm::vec3(3.0f * i, 0.0f, 0.0f)));
    // The fixed seed and plain modulo, instead of a library distribution, give the same sequence
    // of actions on every run and platform, so a failing round can be reproduced.
    std::mt19937 random(7);
    for (int round = 0; round < 400; ++round) {
        TestPiece& p = pieces[random() % pieces.size()];
        switch (random() % 4) {
            case 0:
                p.surface->FillFromConnector(&p.at(R::R0), random() % 2 == 0);
                break;
            case 1:
                p.surface->DrainFromConnector(&p.at(R::R0), true);
                break;
            case 2:
                p.surface->SetFilled();
                break;
            default:
                break;
        }
        // Between 0 and 11 steps pass. With 0, the next action can hit a piece in the same frame;
        // with more, fills and drains are caught at different stages.
        w.Step(static_cast<int>(random() % 12));
        // The expected count is rebuilt from the pieces themselves. A running task alone is not
        // enough, since drains run one too; the last animation name tells the two apart.
        int fillsRunning = 0;
        for (const TestPiece& q : pieces)
            if (q.surface->task.Running() && q.handler->lastAnim == "WaterIn")
                ++fillsRunning;
        ASSERT_GE(counter(), 0) << "round " << round;
        ASSERT_EQ(counter(), fillsRunning) << "round " << round;
    }
}

TEST_F(WaterMeshAnimTest, EntryStartsAtTheNeighboursLevelOnThePath) {
    TestPiece a = straight();
    // b's R180 end faces a's R0 end.
    TestPiece b = w.MakePiece<StraightWaterMeshAnim>(WaterSurfaceKind::Straight, {R::R0, R::R180},
                                                     glm::vec3(0.0f, 0.0f, 1.0f));
    // SetFilled has to come before the edit of vertex 9, since it sets the end heights itself and
    // would overwrite it.
    b.surface->SetFilled();
    b.surface->vertices[9].y = 0.6f * kFull;  // R180's first vertex
    ASSERT_FLOAT_EQ(b.at(R::R180).GetWaterLevel(), 0.6f);

    // Not on the path: the entry starts at 0.
    a.surface->FillFromConnector(&a.at(R::R0), false);
    EXPECT_FLOAT_EQ(a.height(0), 0.0f);

    // Being on the path is the one thing that changes between the two fills, so the different
    // entry height comes from it alone.
    w.manager->path.emplace_back(&b.at(R::R180));
    a.surface->FillFromConnector(&a.at(R::R0), false);
    EXPECT_FLOAT_EQ(a.height(0), 0.6f * kFull);
    EXPECT_FLOAT_EQ(a.height(1), 0.6f * kFull);
    // Only the entry pair takes over the neighbour's level; band 1 still has to rise by itself.
    EXPECT_FLOAT_EQ(a.height(2), 0.0f);
    // A fast entry follows the neighbour exactly.
    b.surface->vertices[9].y = 0.8f * kFull;
    // One step lifts the entry by 0.2 of the full height, which no rise rate produces: the level
    // is copied from the neighbour.
    w.Step();
    EXPECT_FLOAT_EQ(a.height(0), 0.8f * kFull);
}

TEST_F(WaterMeshAnimTest, FastAndSlowFillsRiseAtTheirRates) {
    struct Case {
        bool slow;
        float band0, band1, band2;  // height gained per step once rising
        bool firstStepRaises;
    };
    for (const Case c : {Case{false, 1.5f * kBase, 1.5f * kBase, kBase, false},
                         Case{true, kBase, kBase, kBase, true}}) {
        // A new piece for each case, so that the second fill does not load heights left by the
        // first.
        TestPiece p = straight();
        p.surface->FillFromConnector(&p.at(R::R0), c.slow);
        // Read before any step: a slow fill has already made its first raise inside the call,
        // while a fast one still stands at 0.
        EXPECT_FLOAT_EQ(p.height(0), c.firstStepRaises ? kBase : 0.0f) << "slow " << c.slow;
        // Band l + 1 starts once band l passes a quarter, so run until band 2 rises.
        std::vector<float> before(10), gained(10);
        bool band2Rose = false;
        for (int step = 0; step < 60 && !band2Rose; ++step) {
            for (int v = 0; v < 10; ++v)
                before[v] = p.height(v);
            w.Step();
            for (int v = 0; v < 10; ++v)
                gained[v] = p.height(v) - before[v];
            // Tests the height before the step, so the gains kept at loop exit come from a step in
            // which band 2 was already rising, not from the one in which it started.
            band2Rose = before[4] > 0.0f;
        }
        ASSERT_TRUE(band2Rose);
        EXPECT_NEAR(gained[0], c.band0, 1e-7f) << "slow " << c.slow;
        EXPECT_NEAR(gained[2], c.band1, 1e-7f) << "slow " << c.slow;
        EXPECT_NEAR(gained[4], c.band2, 1e-7f) << "slow " << c.slow;
        EXPECT_FLOAT_EQ(p.height(6), 0.0f) << "band 3 waits for band 2";
        // Both cases build their piece at the same place, so the first must be gone before the
        // second is made.
        w.world.DestroyImmediate(p.root);
    }
}

TEST_F(WaterMeshAnimTest, ReportsOnlyVisibleNonEntryConnectorsAndOnlyWhileFilling) {
    TestPiece p = straight();
    std::vector<std::pair<aqueduct::ModuleConnector*, float>> reports;
    p.surface->ConnectorFilledEvent.Add(
        this, [&](aqueduct::ModuleConnector* c, float level) { reports.emplace_back(c, level); });
    p.surface->FillFromConnector(&p.at(R::R0), true);
    bool visible = false;
    for (int step = 0; step < 200 && p.surface->task.Running(); ++step) {
        const std::size_t seen = reports.size();
        w.Step();
        // A report is allowed only if the water was already visible before this step. Even the
        // step that lifts it over the threshold must stay silent.
        const bool wasVisible = visible;
        visible = p.height(9) > kStyle.yBecomeVisible;
        if (!wasVisible) {
            EXPECT_EQ(reports.size(), seen) << "reported before the water showed, step " << step;
        }
    }
    ASSERT_FALSE(reports.empty());
    for (const auto& [connector, level] : reports) {
        EXPECT_EQ(connector, &p.at(R::R180)) << "the entry end is never reported";
        // Levels are reported as a fraction of the full height, so they are scaled back before
        // being compared with a height.
        EXPECT_GT(level * kFull, kStyle.yBecomeVisible);
    }
    const std::size_t afterFill = reports.size();
    p.surface->DrainFromConnector(&p.at(R::R0), true);
    w.Step(60);
    EXPECT_EQ(reports.size(), afterFill) << "draining reports nothing";
}

TEST_F(WaterMeshAnimTest, InterruptedDrainRecordsZeroAndNextFillStartsFromDrainedHeights) {
    TestPiece p = straight();
    p.surface->SetFilled();
    p.surface->DrainFromConnector(&p.at(R::R0), true);
    // Five steps leave the drain half done; the asserts below make sure that it is really
    // interrupted in the middle.
    w.Step(5);
    const float drained = p.height(4);
    ASSERT_LT(drained, kFull);
    ASSERT_GT(drained, 0.0f);
    // SetFilled leaves the recorded levels at 0, so a positive value here was written by the
    // drain.
    ASSERT_GT(p.surface->waterLevelPerConnector[0], 0.0f);

    // A fast fill is used because it raises nothing within the call, so the heights below are
    // exactly those it loaded.
    p.surface->FillFromConnector(&p.at(R::R0), false);
    EXPECT_EQ(p.surface->waterLevelPerConnector[0], 0.0f);
    // Levels are indexed by connector type: slot 0 is R0, slot 2 is R180, and slot 1 has no
    // connector on a straight piece.
    EXPECT_EQ(p.surface->waterLevelPerConnector[2], 0.0f);
    EXPECT_FLOAT_EQ(p.height(4), drained) << "the fill loads what the drain left";
    EXPECT_FLOAT_EQ(p.height(0), 0.0f) << "entry without a neighbour starts at 0";
    EXPECT_EQ(counter(), 1);
}

TEST_F(WaterMeshAnimTest, DrainLowersEveryVertexTogetherAndHidesTheSurface) {
    TestPiece p = straight();
    p.surface->SetFilled();
    p.surface->DrainFromConnector(&p.at(R::R0), true);
    w.Step();
    for (int v = 0; v < 10; ++v)
        EXPECT_FLOAT_EQ(p.height(v), p.height(0));
    w.Step(60);
    EXPECT_FALSE(p.surface->task.Running());
    // Exact comparison: a finished drain must end on 0 itself, with no remainder or undershoot
    // from the last step.
    for (int v = 0; v < 10; ++v)
        EXPECT_EQ(p.height(v), 0.0f);
    EXPECT_FALSE(p.handler->meshRenderer->enabled()) << "a finished drain hides the surface";
}

TEST_F(WaterMeshAnimTest, SetFilledReportsFullWithoutTouchingRecordedLevels) {
    TestPiece p = straight();
    EXPECT_EQ(p.at(R::R0).GetWaterLevel(), 0.0f) << "nothing loaded yet";
    p.surface->SetFilled();
    EXPECT_EQ(p.surface->waterLevelPerConnector[0], 0.0f);
    // The connector's level comes from the vertex heights, not from the recorded array, which is
    // why it reads 1 while slot 0 still holds 0.
    EXPECT_FLOAT_EQ(p.at(R::R0).GetWaterLevel(), 1.0f);
    EXPECT_FLOAT_EQ(p.at(R::R180).GetWaterLevel(), 1.0f);
    EXPECT_EQ(p.surface->GetWaterLevelForConnector(1), 0.0f) << "a slot without a connector";
    // Filling at once starts no animation, so there is nothing to count.
    EXPECT_EQ(counter(), 0);
}

TEST_F(WaterMeshAnimTest, FillingControllerRefillsFromEveryWateredEnd) {
    TestPiece p = straight();
    p.at(R::R0).WaterState = WaterStateEnum::WaterTurnOn;
    p.at(R::R180).WaterState = WaterStateEnum::WaterTurnOn;
    p.filling->FillFromConnector(&p.at(R::R0), true);
    // The cast gives access to the vertex groups of the straight shape and is valid because
    // straight() builds exactly this type.
    auto* surface = static_cast<StraightWaterMeshAnim*>(p.surface);
    EXPECT_EQ(surface->CurrentVertexGroups(), surface->vertexGroupsFrom0and180);

    p.at(R::R180).WaterState = WaterStateEnum::WaterTurnOff;
    // With R180 marked off, the two-ended groups no longer apply and the water runs from the end
    // passed in.
    p.filling->FillFromConnector(&p.at(R::R180), true);
    EXPECT_EQ(surface->CurrentVertexGroups(), surface->vertexGroupsFrom180);

    p.filling->DrainFromConnector(&p.at(R::R0), true);
    EXPECT_EQ(p.at(R::R0).WaterState, WaterStateEnum::WaterTurnOff);
    // A drain uses the flat grouping, which is what makes all vertices sink together.
    EXPECT_EQ(surface->CurrentVertexGroups(), surface->vertexGroupsFlat);
}

TEST_F(WaterMeshAnimTest, ConnectorLinksSurfaceAndFillingFromItsParent) {
    TestPiece p = straight();
    // Compares identity: a connector must hold the very components of its own piece.
    EXPECT_EQ(p.at(R::R0).waterMeshAnim.get(), p.surface);
    EXPECT_EQ(p.at(R::R180).waterFilling.get(), p.filling);
}

}  // namespace
