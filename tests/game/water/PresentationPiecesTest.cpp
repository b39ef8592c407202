// Tests of the water's small presentation pieces: dust, material bands, the watermill.

#include <memory>

#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/water/AfterRotateDust.h"
#include "game/water/WEnterExit.h"
#include "game/water/WaterMaterialAdjuster.h"
#include "game/water/Watermill.h"
#include "support/WaterFixture.h"

namespace {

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

TEST(WaterMaterialAdjuster, SetsTheBandOnItsOwnMaterialCopy) {
    water_test::WaterWorld w;
    auto shared = std::make_shared<engine::Material>("Water", "water");
    auto& water = w.world.CreateObjectIn("Water", w.scene);
    auto& renderer = water.AddComponent<engine::SkinnedMeshRenderer>();
    renderer.sharedMaterial = shared;
    water.AddComponent<aqueduct::WaterMaterialAdjuster>().transparency = {0.5f, 2.0f, 1.0f};
    w.Step();
    EXPECT_NE(renderer.sharedMaterial, shared);
    EXPECT_EQ(renderer.sharedMaterial->GetVector("_TransparencyY"), glm::vec4(0.5f, 2.0f, 1.0f, 0));
    EXPECT_EQ(shared->GetVector("_TransparencyY", glm::vec4(-1.0f)), glm::vec4(-1.0f));
}

TEST(Watermill, TurnsAtItsSpeedOnTheSmoothedFrameTime) {
    water_test::WaterWorld w;
    auto& wheel = w.world.CreateObjectIn("Wheel", w.scene);
    wheel.AddComponent<aqueduct::Watermill>().rotationSpeed = {0.0f, 60.0f, 0.0f};
    w.Step(30);
    EXPECT_NEAR(wheel.transform().localEulerAngles().y, 30.0f, 0.05f);
}

}  // namespace
