// Tests of ShapeTutorialAnimator: makes a piece glow in pulses.

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/board/Style.h"
#include "game/tutorial/ShapeTutorialAnimator.h"
#include "support/TestWorld.h"

namespace aqueduct {
namespace {

// Drives a ShapeTutorialAnimator frame by frame and reads the light attenuation of the material it
// animates. SetUp builds the style with the pulse curve, then the mesh with its renderer, material
// and animator, and runs one frame. The tests start a pulse, step to chosen moments of the curve
// or the pause and compare the value there. Stopping comes in two forms: one lets the running
// pulse finish, the other ends it at once.
constexpr float kDt = 1.0f / 60.0f;

// A piece mesh whose material starts at attenuation 0.5, and a pulse curve 1 -> 2 -> 1 over a
// second.
class ShapeTutorialAnimatorTest : public testing::Test {
  protected:
    testing_support::TestWorld t;
    std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>("Sluvet", "lit");
    engine::MeshRenderer* renderer = nullptr;
    ShapeTutorialAnimator* glow = nullptr;

    void SetUp() override {
        auto asset = std::make_shared<StyleAsset>();
        asset->tutorialPulseCurve = engine::Curve(
            {{0.0f, 1.0f, 0.0f, 0.0f}, {0.5f, 2.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
        t.Create("Style").AddComponent<Style>().style = asset;
        shared->SetFloat(ShapeTutorialAnimator::kLightAttenuation, 0.5f);
        auto& mesh = t.Create("Mesh");
        renderer = &mesh.AddComponent<engine::MeshRenderer>();
        renderer->sharedMaterial = shared;
        glow = &mesh.AddComponent<ShapeTutorialAnimator>();
        t.Step();
    }
    // Read through the renderer and not from `shared`, because the glow must go to a material of
    // the piece's own; the first test checks that `shared` keeps its 0.5.
    float Attenuation() const {
        return renderer->sharedMaterial->GetFloat(ShapeTutorialAnimator::kLightAttenuation);
    }
    // Adding 0.5 rounds to the nearest frame, so that a float quotient just under a whole number
    // doesn't lose one: 0.5 s gives 30 steps and 0.55 s gives 33.
    void RunFor(float seconds) { t.Step(static_cast<int>(seconds / kDt + 0.5f)); }
};

TEST_F(ShapeTutorialAnimatorTest, APulseScalesThePiecesOwnAttenuationByTheCurve) {
    glow->StartPulseAnimation();
    RunFor(0.5f);
    EXPECT_NEAR(Attenuation(), 1.0f, 0.02f);  // 0.5 x 2 at the curve's peak
    EXPECT_FLOAT_EQ(shared->GetFloat(ShapeTutorialAnimator::kLightAttenuation), 0.5f);
    RunFor(0.55f);
    EXPECT_NEAR(Attenuation(), 0.5f, 0.01f);
    // The 2-second pause, then the next pulse.
    RunFor(1.5f);
    // About 2.55 s after the start, still inside the pause that lasts until about 3 s.
    EXPECT_NEAR(Attenuation(), 0.5f, 0.01f);
    // This leads to about 3.55 s, close to the peak of the second pulse.
    RunFor(1.0f);
    EXPECT_GT(Attenuation(), 0.6f);
}

TEST_F(ShapeTutorialAnimatorTest, StoppingLetsThePulseEndWithoutThePause) {
    glow->StartPulseAnimation();
    RunFor(0.3f);
    glow->StopPulseAnimation();
    // The stop leaves the current pulse running. It is over by 1.1 s, whereas a task that also
    // waited out the pause would last until about 3 s.
    EXPECT_TRUE(glow->pulseTask.Running());
    RunFor(0.8f);
    EXPECT_FALSE(glow->pulseTask.Running());
    EXPECT_NEAR(Attenuation(), 0.5f, 0.01f);
}

TEST_F(ShapeTutorialAnimatorTest, StoppingAtOnceResetsTheGlow) {
    glow->StartPulseAnimation();
    RunFor(0.4f);
    glow->StopImmediatelyPulseAnimation();
    EXPECT_FALSE(glow->pulseTask.Running());
    EXPECT_FALSE(glow->continuePulse);
    EXPECT_FLOAT_EQ(Attenuation(), ShapeTutorialAnimator::kRestingAttenuation);
    // Another second of frames shows that no leftover pulse writes to the material after the
    // reset.
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(Attenuation(), ShapeTutorialAnimator::kRestingAttenuation);
}

}  // namespace
}  // namespace aqueduct
