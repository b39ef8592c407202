// Tests of Waterfall: water pouring over the rim of an open end.

#include <memory>

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "content/meshes/WaterfallMesh.h"
#include "content/templates/WaterfallTemplate.h"
#include "engine/resources/Resources.h"
#include "game/board/StyleAsset.h"
#include "game/water/StraightWaterMeshAnim.h"
#include "game/water/Waterfall.h"
#include "game/water/WaterfallsPool.h"
#include "support/WaterFixture.h"

namespace {

using aqueduct::ModuleConnectorType;
using aqueduct::Waterfall;
using aqueduct::WaterfallsPool;
using content::meshes::WaterSurfaceKind;
using water_test::TestPiece;
using water_test::WaterWorld;
using R = ModuleConnectorType;

const aqueduct::StyleAsset kStyle;
// Height of the sheet for a full connector. The sheet's position is the water height minus the
// height at which water becomes visible, so it is 0 when the water just starts to show.
const float kTop = kStyle.yAtFullFilled - kStyle.yBecomeVisible;

// The tests pour water over the R180 end of one straight piece through its filling controller,
// which hangs a waterfall on the connector and takes it off again. The connector refers to its
// waterfall only while it pours or drains; afterwards the object goes back to a pool shared by all
// waterfalls of the same template.
class WaterfallTest : public ::testing::Test {
  protected:
    // Must stay declared before the piece, whose initializer already builds in this world.
    WaterWorld w;
    std::shared_ptr<engine::Template> waterfallTemplate = aqueduct::WaterfallTemplate::Make();
    TestPiece piece =
        w.MakePiece<aqueduct::StraightWaterMeshAnim>(WaterSurfaceKind::Straight, {R::R0, R::R180});

    // The controller gets its template here, before a test can start a waterfall.
    void SetUp() override { piece.filling->waterfallTemplate = waterfallTemplate; }
    aqueduct::ModuleConnector& end() { return piece.at(R::R180); }
    engine::Transform& sheetOf(Waterfall& f) { return f.meshFilter->transform(); }
    // Looks at the renderer, not at whether the object is active, because a pooled waterfall stays
    // active and is only hidden.
    bool sheetShown(Waterfall& f) {
        return f.meshFilter->gameObject().GetComponent<engine::MeshRenderer>()->enabled();
    }
};

TEST_F(WaterfallTest, StartsAtFullSizeFromAFullConnector) {
    piece.surface->SetFilled();
    piece.filling->StartWaterFall(&end());
    Waterfall* fall = end().waterfall.get();
    ASSERT_NE(fall, nullptr);
    EXPECT_EQ(fall->transform().parent(), &end().transform());
    EXPECT_FLOAT_EQ(sheetOf(*fall).localPosition.y, kTop);
    EXPECT_NEAR(sheetOf(*fall).localScale.x, 1.015f, 1e-6f);
    EXPECT_TRUE(sheetShown(*fall));
    EXPECT_TRUE(fall->particleSystem->isPlaying());
    for (const auto& color : fall->mesh->colors)
        EXPECT_FLOAT_EQ(color.a, 1.0f);
}

TEST_F(WaterfallTest, HalfFullConnectorStartsThinAndGrows) {
    piece.surface->SetFilled();
    // Vertex 9 belongs to the R180 end, so this halves the level the waterfall reads while the
    // rest of the piece stays full.
    piece.surface->vertices[9].y = 0.5f * kStyle.yAtFullFilled;
    piece.filling->StartWaterFall(&end());
    Waterfall& fall = *end().waterfall;
    // May be negative if half the full height is still below the visible height, hence the
    // clamping in the expected values.
    const float start = 0.5f * kStyle.yAtFullFilled - kStyle.yBecomeVisible;
    const float rise = 0.1f / 60.0f;
    // The first step has already raised it once (clamped at 0 from below).
    EXPECT_NEAR(sheetOf(fall).localPosition.y, std::max(start + rise, 0.0f), 1e-6f);
    // Ten steps of about 0.00167 each add about 0.0167 to the sheet's height.
    w.Step(10);
    EXPECT_NEAR(sheetOf(fall).localPosition.y, std::max(start + rise, 0.0f) + 10 * rise, 1e-5f);
    EXPECT_LT(sheetOf(fall).localScale.x, 1.015f);
}

TEST_F(WaterfallTest, RestartedWhileDrainingKeepsItsObject) {
    piece.surface->SetFilled();
    piece.filling->StartWaterFall(&end());
    Waterfall* fall = end().waterfall.get();
    piece.filling->StopWaterFall(&end());
    // Three steps lower the sheet without emptying it, so the connector still holds the waterfall
    // when the restart comes.
    w.Step(3);
    ASSERT_EQ(end().waterfall.get(), fall) << "still draining";
    const float drainedTo = sheetOf(*fall).localPosition.y;
    ASSERT_LT(drainedTo, kTop);

    piece.filling->StartWaterFall(&end());
    EXPECT_EQ(end().waterfall.get(), fall);
    EXPECT_TRUE(fall->pool->availableWaterfalls.empty()) << "no second object taken";
    EXPECT_TRUE(fall->particleSystem->isPlaying());
    EXPECT_EQ(fall->transform().parent(), &end().transform());
}

TEST_F(WaterfallTest, DrainEndsFreesTheConnectorAndReturnsToThePool) {
    piece.surface->SetFilled();
    piece.filling->StartWaterFall(&end());
    // The raw pointers are taken now because the connector lets go of the waterfall when the drain
    // ends, while the object lives on in the pool.
    Waterfall* fall = end().waterfall.get();
    WaterfallsPool* pool = fall->pool.get();
    piece.filling->StopWaterFall(&end());
    int steps = 0;
    // The limit of 600 steps turns a drain that never ends into a failed assert instead of a
    // hanging test.
    while (end().waterfall && steps < 600) {
        w.Step();
        ++steps;
    }
    ASSERT_EQ(end().waterfall.get(), nullptr);
    EXPECT_LE(sheetOf(*fall).localPosition.y, fall->initialPos.y) << "restored";
    // Back under the pool, the waterfall no longer depends on the piece it poured from.
    EXPECT_EQ(fall->transform().parent(), &pool->transform());
    ASSERT_EQ(pool->availableWaterfalls.size(), 1u);
    EXPECT_EQ(pool->availableWaterfalls[0].get(), fall);
    EXPECT_FALSE(sheetShown(*fall));
    EXPECT_FALSE(fall->particleSystem->isPlaying());
}

TEST_F(WaterfallTest, InstantStopReturnsInTheSameCall) {
    piece.filling->StartWaterFall(&end());
    Waterfall* fall = end().waterfall.get();
    piece.filling->StopWaterFallInstantly(&end());
    // No step has run since the stop, so the release, the hiding and the return to the pool all
    // happened inside that call.
    EXPECT_EQ(end().waterfall.get(), nullptr);
    EXPECT_FALSE(fall->task.Running());
    EXPECT_FALSE(sheetShown(*fall));
    EXPECT_EQ(fall->pool->availableWaterfalls.size(), 1u);
    EXPECT_TRUE(fall->gameObject().activeSelf());
    // A connector without a waterfall is left alone.
    piece.filling->StopWaterFall(&end());
    piece.filling->StopWaterFallInstantly(&end());
}

TEST_F(WaterfallTest, PoolIsLastInFirstOutAndSurvivesSceneLoads) {
    Waterfall* a = Waterfall::GetPooledInstance(waterfallTemplate);
    Waterfall* b = Waterfall::GetPooledInstance(waterfallTemplate);
    Waterfall* c = Waterfall::GetPooledInstance(waterfallTemplate);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->pool.get(), b->pool.get()) << "one pool per template";
    WaterfallsPool& pool = *a->pool;
    EXPECT_EQ(pool.gameObject().name, "Waterfall Pool");
    // The persistent scene is not unloaded with the others, which keeps the pool and its
    // waterfalls alive across scene loads.
    EXPECT_EQ(pool.gameObject().scene(), w.world.PersistentScene());
    a->ReturnToPool();
    c->ReturnToPool();
    // With a returned first and c second, c comes out first, then a. The third request finds the
    // pool empty and gets a new object, so it cannot be b, which is still in use.
    EXPECT_EQ(Waterfall::GetPooledInstance(waterfallTemplate), c);
    EXPECT_EQ(Waterfall::GetPooledInstance(waterfallTemplate), a);
    EXPECT_NE(Waterfall::GetPooledInstance(waterfallTemplate), b) << "b was never returned";
}

TEST_F(WaterfallTest, AWaterfallWithoutPoolIsDestroyedOnReturn) {
    // Instantiated directly from the template instead of through GetPooledInstance, so it never
    // gets a pool.
    engine::GameObject& loose = waterfallTemplate->Instantiate();
    auto* fall = loose.GetComponent<Waterfall>();
    // The reference turns false once the object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> alive(&loose);
    fall->ReturnToPool();
    // The result is checked after a step, so the destruction may wait until the end of the frame.
    w.Step();
    EXPECT_FALSE(alive);
}

TEST(WaterfallTemplateResource, IsRegisteredWithItsSheetAndSpray) {
    WaterWorld w;
    aqueduct::ContentRegistry::Register(w.world, std::nullopt);
    // Looks the template up by name after registration, as opposed to the tests above, which build
    // it themselves.
    auto found = w.world.resources().Load<engine::Template>("Waterfall");
    ASSERT_NE(found, nullptr);
    auto* fall = found->Get<Waterfall>();
    ASSERT_NE(fall, nullptr);
    ASSERT_TRUE(fall->meshFilter);
    EXPECT_EQ(fall->meshFilter->mesh->VertexCount(),
              content::meshes::WaterfallMesh::Build()->VertexCount());
    EXPECT_FALSE(fall->meshFilter->gameObject().GetComponent<engine::MeshRenderer>()->enabled())
        << "hidden until it pours";
    EXPECT_TRUE(fall->particleSystem);
    // An unknown name yields null rather than an error.
    EXPECT_EQ(w.world.resources().Load<engine::Template>("NoSuchTemplate"), nullptr);
}

}  // namespace
