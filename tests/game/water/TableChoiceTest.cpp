// Tests of the vertex table a tee or a cross surface chooses for its set of slots.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/water/CornerWaterMeshAnim.h"
#include "game/water/CrossWaterMeshAnim.h"
#include "game/water/StraightLongWaterMeshAnim.h"
#include "game/water/TeeWaterMeshAnim.h"
#include "support/WaterFixture.h"

namespace {

using aqueduct::CrossWaterMeshAnim;
using aqueduct::ModuleConnector;
using aqueduct::ModuleConnectorType;
using aqueduct::TeeWaterMeshAnim;
using aqueduct::VertexGroups;
using content::meshes::WaterSurfaceKind;
using water_test::TestPiece;
using water_test::WaterWorld;
using R = ModuleConnectorType;

// Fills tee, cross, corner and long straight surfaces from chosen connectors and checks which
// vertex table each one then uses. Ends turns a list of slots into the piece's connectors in the
// same order, and repeats a connector if its slot is repeated. A fill enters through
// FillFromConnectors or FillFromConnector and sets the table at once, so the choice is read back
// without running a frame. Only the test of irregular sets steps the world, to see that its fills
// finish.
std::vector<ModuleConnector*> Ends(const TestPiece& p, const std::vector<R>& slots) {
    std::vector<ModuleConnector*> ends;
    for (R slot : slots)
        ends.push_back(&p.at(slot));
    return ends;
}

// The expected table is a pointer to a member, so the rows can be written before a surface exists;
// tee->*c.expected then picks the table from the real object.
struct TeeCase {
    std::vector<R> slots;
    const VertexGroups TeeWaterMeshAnim::*expected;
};

TEST(TableChoice, TeeChoosesByTheSetOfSlots) {
    // Some rows list their slots out of order, such as R90 before R0, because the choice must
    // depend on the set and not on the order.
    const std::vector<TeeCase> cases{
        {{R::R0}, &TeeWaterMeshAnim::vertexGroupsFrom0},
        {{R::R90}, &TeeWaterMeshAnim::vertexGroupsFrom90},
        {{R::R180}, &TeeWaterMeshAnim::vertexGroupsFrom180},
        {{R::R90, R::R0}, &TeeWaterMeshAnim::vertexGroupsFrom0and90},
        {{R::R0, R::R180}, &TeeWaterMeshAnim::vertexGroupsFrom0and180},
        {{R::R180, R::R90}, &TeeWaterMeshAnim::vertexGroupsFrom90and180},
        {{R::R0, R::R90, R::R180}, &TeeWaterMeshAnim::vertexGroupsFrom0and90and180},
    };
    WaterWorld w;
    TestPiece p = w.MakePiece<TeeWaterMeshAnim>(WaterSurfaceKind::Tee, {R::R0, R::R90, R::R180});
    auto* tee = static_cast<TeeWaterMeshAnim*>(p.surface);
    // One surface takes all the cases in turn, so each fill also has to replace the table chosen
    // by the one before.
    for (const TeeCase& c : cases) {
        tee->FillFromConnectors(Ends(p, c.slots), true);
        EXPECT_EQ(tee->CurrentVertexGroups(), tee->*c.expected) << c.slots.size() << " ends";
    }
    // A lone connector must reach the same table through the other entry point, here with the flag
    // off.
    tee->FillFromConnector(&p.at(R::R90), false);
    EXPECT_EQ(tee->CurrentVertexGroups(), tee->vertexGroupsFrom90);
}

struct CrossCase {
    std::vector<R> slots;
    const VertexGroups CrossWaterMeshAnim::*expected;
};

TEST(TableChoice, CrossChoosesByTheSetOfSlots) {
    using C = CrossWaterMeshAnim;
    const std::vector<CrossCase> cases{
        {{R::R270}, &C::vertexGroupsFrom270},
        {{R::R90, R::R0}, &C::vertexGroupsFrom0and90},
        {{R::R90, R::R180}, &C::vertexGroupsFrom90and180},
        {{R::R180, R::R270}, &C::vertexGroupsFrom180and270},
        {{R::R0, R::R270}, &C::vertexGroupsFrom270and0},
        {{R::R0, R::R180}, &C::vertexGroupsFrom0and180},
        {{R::R90, R::R270}, &C::vertexGroupsFrom90and270},
        {{R::R0, R::R90, R::R180}, &C::vertexGroupsFrom0and90and180},
        {{R::R90, R::R180, R::R270}, &C::vertexGroupsFrom90and180and270},
        {{R::R0, R::R180, R::R270}, &C::vertexGroupsFrom180and270and0},
        {{R::R0, R::R90, R::R270}, &C::vertexGroupsFrom270and0and90},
        {{R::R0, R::R90, R::R180, R::R270}, &C::vertexGroupsFillFromAll},
    };
    WaterWorld w;
    TestPiece p = w.MakePiece<C>(WaterSurfaceKind::Cross, {R::R0, R::R90, R::R180, R::R270});
    auto* cross = static_cast<C*>(p.surface);
    for (const CrossCase& c : cases) {
        cross->FillFromConnectors(Ends(p, c.slots), true);
        EXPECT_EQ(cross->CurrentVertexGroups(), cross->*c.expected) << c.slots.size() << " ends";
    }
}

TEST(TableChoice, SetsOutsideTheRowsStillFillEveryVertexAndAreLogged) {
    WaterWorld w;
    TestPiece tee = w.MakePiece<TeeWaterMeshAnim>(WaterSurfaceKind::Tee, {R::R0, R::R90, R::R180});
    TestPiece cross = w.MakePiece<CrossWaterMeshAnim>(
        WaterSurfaceKind::Cross, {R::R0, R::R90, R::R180, R::R270}, glm::vec3(3.0f, 0, 0));
    auto* teeAnim = static_cast<TeeWaterMeshAnim*>(tee.surface);
    auto* crossAnim = static_cast<CrossWaterMeshAnim*>(cross.surface);
    engine::LogCapture log;

    // Two ends in one slot: filled from that slot alone.
    teeAnim->FillFromConnectors(Ends(tee, {R::R0, R::R0}), true);
    EXPECT_EQ(teeAnim->CurrentVertexGroups(), teeAnim->vertexGroupsFrom0);
    // Three ends name only two slots; with the repeat ignored, the set is R90 and R180.
    crossAnim->FillFromConnectors(Ends(cross, {R::R90, R::R90, R::R180}), true);
    EXPECT_EQ(crossAnim->CurrentVertexGroups(), crossAnim->vertexGroupsFrom90and180);

    // A tee end in slot R270: filled from all three tee ends.
    tee.at(R::R0).type = R::R270;
    // at() still finds this end under R0 although its type has changed, so the lookup goes by the
    // slot the piece was made with.
    teeAnim->FillFromConnector(&tee.at(R::R0), true);
    EXPECT_EQ(teeAnim->CurrentVertexGroups(), teeAnim->vertexGroupsFrom0and90and180);
    EXPECT_TRUE(log.Contains("no fill table", true));

    // The tee's later fill began before its earlier one had run a frame. The running count must
    // still come back to zero, so a replaced fill may not leave its count behind.
    w.Step(200);
    EXPECT_FALSE(teeAnim->task.Running()) << "the fill ends";
    EXPECT_FALSE(crossAnim->task.Running());
    EXPECT_EQ(w.manager->waterAnimsCounter, 0);
}

TEST(TableChoice, TwoEndedPiecesChooseByTheirSlots) {
    WaterWorld w;
    TestPiece corner =
        w.MakePiece<aqueduct::CornerWaterMeshAnim>(WaterSurfaceKind::Corner, {R::R90, R::R180});
    auto* c = static_cast<aqueduct::CornerWaterMeshAnim*>(corner.surface);
    c->FillFromConnector(&corner.at(R::R90), true);
    EXPECT_EQ(c->CurrentVertexGroups(), c->vertexGroupsFrom90);
    corner.at(R::R90).type = R::R0;  // any slot but R90
    c->FillFromConnector(&corner.at(R::R90), true);
    EXPECT_EQ(c->CurrentVertexGroups(), c->vertexGroupsFrom180);
    // The list holds one end, whose type is now R0, and the table for both ends is chosen all the
    // same: here the slots in the list don't decide.
    c->FillFromConnectors(Ends(corner, {R::R90}), true);
    EXPECT_EQ(c->CurrentVertexGroups(), c->vertexGroupsFrom90and180);

    TestPiece longPiece = w.MakePiece<aqueduct::StraightLongWaterMeshAnim>(
        WaterSurfaceKind::LongStraight, {R::R0, R::R180}, glm::vec3(3.0f, 0, 0));
    auto* l = static_cast<aqueduct::StraightLongWaterMeshAnim*>(longPiece.surface);
    l->FillFromConnector(&longPiece.at(R::R180), true);
    EXPECT_EQ(l->CurrentVertexGroups(), l->vertexGroupsFrom180);
    // Given both ends, the long straight runs the groups of vertexGroupsFrom0, which are also what
    // its table for two ends holds.
    l->FillFromConnectors(Ends(longPiece, {R::R0, R::R180}), true);
    EXPECT_EQ(l->CurrentVertexGroups(), l->vertexGroupsFrom0);
}

}  // namespace
