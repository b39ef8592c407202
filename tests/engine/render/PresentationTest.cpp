// Tests of the presentation data: curves, particles, animation, audio sources, screen layer.

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Pcm16.h"
#include "engine/math/Curve.h"
#include "engine/particles/ParticleSystem.h"
#include "support/TestWorld.h"

using testing_support::TestWorld;

namespace {

// Compares curves, particle counts, sound playback and animation with figures that can be worked
// out by hand. Curves are evaluated directly; the other tests put components on objects of a
// TestWorld, set their fields, start them and advance the world with Step. The frame counts in the
// expectations rest on 60 frames to the second, so a different step length would break them.
TEST(Curves, HermiteBetweenKeysAndClampedOutside) {
    const engine::Curve linear = engine::Curve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(linear.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 4);
    const engine::Curve ease = engine::Curve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    // Flat tangents at both ends reduce the Hermite form to 3t^2 - 2t^3: at 0.25 that is 0.1875 -
    // 0.03125 = 0.15625.
    EXPECT_NEAR(ease.Evaluate(0.25f), 3 * 0.0625f - 2 * 0.015625f, 1e-6f);
    EXPECT_FLOAT_EQ(ease.LastKeyTime(), 1);
    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(engine::Curve().Evaluate(0.3f), 0);
}

TEST(Particles, TheLiveCountRisesWhileEmittingAndFallsAfterAStop) {
    TestWorld t;
    auto& ps = t.Create("clouds").AddComponent<engine::ParticleSystem>();
    ps.rateOverTime = 120;
    ps.startLifetime = 1;
    ps.Play();
    t.Step(60);
    const int full = ps.particleCount();
    // 120 births a second times a lifetime of one second gives 120 alive. The tolerance covers
    // births and deaths that fall on a frame's edge.
    EXPECT_NEAR(full, 120, 3);
    ps.rateMultiplier = 0.5f;
    t.Step(60);
    // After another second the particles born at the full rate are gone, so only the halved rate
    // counts: 120 * 0.5 = 60.
    EXPECT_NEAR(ps.particleCount(), 60, 3);
    ps.Stop();
    t.Step(30);
    EXPECT_GT(ps.particleCount(), 0) << "particles in the air live out their lifetime";
    EXPECT_LT(ps.particleCount(), 60);
    // 30 + 31 = 61 frames since the stop, one more than the 60-frame lifetime, so the last one
    // born has expired too.
    t.Step(31);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST(Particles, LifetimeMultiplierLengthensNewParticles) {
    TestWorld t;
    auto& ps = t.Create("p").AddComponent<engine::ParticleSystem>();
    ps.rateOverTime = 60;
    ps.lifetimeMultiplier = 3;
    ps.Play();
    t.Step(120);
    // Two seconds at 60 a second make 120 births, so none may have died yet: the multiplied
    // lifetime has to outlast the test.
    EXPECT_NEAR(ps.particleCount(), 120, 3);
}

TEST(Audio, APlayingClipEndsUnlessItLoops) {
    TestWorld t;
    auto clip = std::make_shared<engine::AudioClip>();
    clip->sampleRate = 100;
    clip->samples = std::vector<std::int16_t>(50, engine::Pcm16::FromFloat(0.1f));  // half a second
    auto& source = t.Create("s").AddComponent<engine::AudioSource>();
    source.clip = clip;
    source.Play();
    source.PlayOneShot(clip, 0.5f);
    // 50 samples at 100 a second last 30 frames. After 20 both sounds still play; after 35 both
    // have ended.
    t.Step(20);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.oneShots().size(), 1u);
    t.Step(15);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.oneShots().empty());
    source.loop = true;
    source.Play();
    // 90 frames are three lengths of the clip.
    t.Step(90);
    EXPECT_TRUE(source.isPlaying());
}

struct EventCatcher : engine::Component {
    std::vector<std::string> names;
    // The view is copied into a string, so the list does not depend on the caller's text.
    void OnAnimationEvent(std::string_view name) override { names.emplace_back(name); }
};

TEST(Animation, PlaysRewindsAndSamplesAClipWithEvents) {
    TestWorld t;
    auto& o = t.Create("panel");
    auto& child = t.Create("star", &o.transform());
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->length = 0.5f;
    clip->tracks.push_back(
        {"star", engine::AnimationClip::Property::PositionY, engine::Curve::Linear(0, 0, 0.5f, 1)});
    clip->events.push_back({0.5f, "ShowAnimEnd"});
    auto& anim = o.AddComponent<engine::Animation>();
    auto& catcher = o.AddComponent<EventCatcher>();
    anim.clip = clip;
    anim.Play();
    // 40 frames pass the clip's 30, so the curve rests at its last value and the event at the very
    // end must fire, exactly once.
    t.Step(40);
    EXPECT_FLOAT_EQ(child.transform().localPosition.y, 1);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_EQ(catcher.names, (std::vector<std::string>{"ShowAnimEnd"}));
    anim.Rewind();
    // Rewinding moves the time; sampling then applies the pose at 0 without a frame being stepped.
    anim.Sample();
    EXPECT_FLOAT_EQ(child.transform().localPosition.y, 0);
}

TEST(Animation, AnAnimatorFollowsItsTriggers) {
    TestWorld t;
    auto& o = t.Create("dialog");
    auto controller = std::make_shared<engine::AnimatorController>();
    auto shown = std::make_shared<engine::AnimationClip>();
    shown->tracks.push_back(
        {"", engine::AnimationClip::Property::ScaleAll, engine::Curve::Constant(1)});
    auto hidden = std::make_shared<engine::AnimationClip>();
    hidden->tracks.push_back(
        {"", engine::AnimationClip::Property::ScaleAll, engine::Curve::Constant(0)});
    controller->states = {{"Hidden", hidden}, {"Shown", shown}};
    controller->transitions = {{"", "Shown", "show", "", true, false},
                               {"", "Hidden", "hide", "", true, false}};
    auto& animator = o.AddComponent<engine::Animator>();
    animator.controller = controller;
    t.Step(2);
    // With no trigger set, the animator stands in the state listed first.
    EXPECT_EQ(animator.currentState(), "Hidden");
    animator.SetTrigger("show");
    t.Step(2);
    EXPECT_EQ(animator.currentState(), "Shown");
    EXPECT_FLOAT_EQ(o.transform().localScale.x, 1);
    EXPECT_FALSE(animator.GetTrigger("show")) << "a transition consumes its trigger";
}

}  // namespace
