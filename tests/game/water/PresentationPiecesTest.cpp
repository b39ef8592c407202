// Tests of the water's small presentation pieces: dust, material bands, the watermill.

#include <memory>

#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/board/Shape.h"
#include "game/water/AfterRotateDust.h"
#include "game/water/WEnterExit.h"
#include "game/water/WaterMaterialAdjuster.h"
#include "game/water/Watermill.h"
#include "support/LevelRun.h"
#include "support/WaterFixture.h"

namespace {

// Checks what the dust, the water material and the mill wheel do to the objects they sit on. The
// dust takes x and z from the piece that finished turning, keeps its own height and starts its
// particles; one test calls OnRotateFinish directly, and another reaches the dust by turning
// pieces in a running level. The other two components aren't called directly and act when the
// world is stepped.
TEST(AfterRotateDust, PuffsUnderThePieceAtItsOwnHeight) {
    water_test::WaterWorld w;
    auto& dustObject = w.world.CreateObjectIn("Dust", w.scene);
    dustObject.transform().SetPosition({0.0f, 0.3f, 0.0f});
    auto& ps = dustObject.AddComponent<engine::ParticleSystem>();
    auto& dust = dustObject.AddComponent<aqueduct::AfterRotateDust>();
    auto& piece = w.world.CreateObjectIn("Piece", w.scene);
    piece.transform().SetPosition({2.0f, 1.0f, -3.0f});
    auto& pieceComponent = piece.AddComponent<aqueduct::WEnterExit>();
    dust.OnRotateFinish(&pieceComponent);
    EXPECT_EQ(dust.ps.get(), &ps) << "takes the particle system beside it";
    EXPECT_EQ(dustObject.transform().position(), glm::vec3(2.0f, 0.3f, -3.0f));
    EXPECT_TRUE(ps.isPlaying());
}

// In the level scene: every finished turn puffs dust under its piece, a fresh burst each time.
TEST(AfterRotateDust, TheLevelScenePuffsDustUnderEachPieceThatFinishesATurn) {
    aqueduct::testing_rules::LevelRun run(
        "dust", aqueduct::testing_rules::LevelRun::Row({0, 0}, "Simple", 0, 0));
    ASSERT_TRUE(run.StartPlay());
    ASSERT_TRUE(run.game().RunUntilFaded());
    auto* dust = run.game().world().FindComponent<aqueduct::AfterRotateDust>();
    ASSERT_NE(dust, nullptr);
    ASSERT_TRUE(dust->ps);
    // Read before the first turn, since the dust object moves to each piece but has to stay at
    // this height.
    const float groundY = dust->transform().position().y;
    for (int cell : {2, 1}) {
        SCOPED_TRACE(cell);
        const glm::vec3 piece = run.ShapeAt(cell)->transform().position();
        run.TurnAndWait(cell, 0.2);
        const glm::vec3 at = dust->transform().position();
        EXPECT_FLOAT_EQ(at.x, piece.x);
        EXPECT_FLOAT_EQ(at.z, piece.z);
        EXPECT_FLOAT_EQ(at.y, groundY);
        // The age limit tells this burst from the one before, and the limit of 0.75 on x ties it
        // to this piece. The count must equal burst exactly, so both missing and leftover
        // particles fail the test.
        int fresh = 0;  // risen since the turn ended, under this piece
        for (const auto& p : dust->ps->particles())
            fresh += p.age < 0.25f && std::abs(p.position.x - piece.x) < 0.75f ? 1 : 0;
        EXPECT_EQ(fresh, dust->ps->burst);
    }
}

TEST(WaterMaterialAdjuster, SetsTheBandOnItsOwnMaterialCopy) {
    water_test::WaterWorld w;
    auto shared = std::make_shared<engine::Material>("Water", "water");
    auto& water = w.world.CreateObjectIn("Water", w.scene);
    auto& renderer = water.AddComponent<engine::SkinnedMeshRenderer>();
    renderer.sharedMaterial = shared;
    water.AddComponent<aqueduct::WaterMaterialAdjuster>().transparency = {0.5f, 2.0f, 1.0f};
    w.Step();
    // The renderer now holds a different material, so other users of the shared one keep their
    // look.
    EXPECT_NE(renderer.sharedMaterial, shared);
    EXPECT_EQ(renderer.sharedMaterial->GetVector("_TransparencyY"), glm::vec4(0.5f, 2.0f, 1.0f, 0));
    // The fallback of -1 comes back because the shared material never received the property.
    EXPECT_EQ(shared->GetVector("_TransparencyY", glm::vec4(-1.0f)), glm::vec4(-1.0f));
}

TEST(Watermill, TurnsAtItsSpeedOnTheSmoothedFrameTime) {
    water_test::WaterWorld w;
    auto& wheel = w.world.CreateObjectIn("Wheel", w.scene);
    wheel.AddComponent<aqueduct::Watermill>().rotationSpeed = {0.0f, 60.0f, 0.0f};
    w.Step(30);
    // At 60 degrees a second, a turn of 30 degrees means that the 30 frames add up to half a
    // second.
    EXPECT_NEAR(wheel.transform().localEulerAngles().y, 30.0f, 0.05f);
}

}  // namespace
