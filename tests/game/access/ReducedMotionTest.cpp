// Less motion in the running game, against the same game in full motion: the camera cuts to the
// board instead of flying, the clouds fade where they stand and the sky clears sooner, and the
// confetti of a chapter's last level and the dust of a turn are calmer.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "game/board/Tags.h"
#include "support/LevelRun.h"

namespace aqueduct {
namespace {

using testing_rules::LevelRun;

struct MotionSeen {
    std::size_t cameraSizes = 0;  // distinct sizes of the camera's view before the sky cleared
    bool cloudsDrift = false;     // a cloud moved or swelled
    double skyClearAt = 0.0;      // game time of the clear sky
    int confetti = 0;             // the most confetti at once after the win
    int dust = 0;                 // dust particles just after a turn
};

int ParticlesOf(engine::World& world, const char* name) {
    engine::GameObject* object = world.Find(name);
    int count = 0;
    if (object)
        for (auto* system : object->GetComponentsInChildren<engine::ParticleSystem>())
            count += system->particleCount();
    return count;
}

// The first start plays a one-row level that is the whole of its chapter, so that its win is a
// chapter's last and brings the confetti.
MotionSeen Play(bool reduced) {
    const nlohmann::json chapters = {
        {"Chapters",
         {{{"name", "Meadow"}, {"levelsCount", 1}, {"finalLevelCameraPos", {0, 14, -10}}}}}};
    LevelRun run(reduced ? "reduced-motion" : "full-motion",
                 LevelRun::Row({0, 90, 90}, "Simple", 0, 0), chapters);
    engine::World& world = run.game().world();
    if (reduced)
        world.prefs().SetInt(Tags::REDUCED_MOTION, 1);
    MotionSeen seen;
    std::set<float> sizes;
    const auto clouds = [&]() -> engine::ParticleSystem* {
        engine::GameObject* object = world.Find("Clouds");
        return object ? object->GetComponent<engine::ParticleSystem>() : nullptr;
    };
    EXPECT_TRUE(run.game().RunUntil(
        [&] {
            if (const engine::Camera* camera = engine::Camera::main())
                sizes.insert(camera->orthographicSize);
            if (const auto* system = clouds())
                for (const auto& p : system->particles())
                    seen.cloudsDrift |=
                        p.velocity != glm::vec3(0.0f) || system->endSizeFactor != 1.0f;
            return run.game().Count("SkyBecomeClear") > 0;
        },
        30.0));
    seen.cameraSizes = sizes.size();
    seen.skyClearAt = run.game().Lines()[run.game().Find("SkyBecomeClear")]["t"].get<double>();
    run.Turn(1);  // the first piece: cell 0 holds the source
    EXPECT_TRUE(run.game().RunUntilEvent("RotateFinishEvent", {}, 2.0));
    run.game().Step();
    seen.dust = ParticlesOf(world, "AfterRotateDust");
    EXPECT_TRUE(run.game().RunUntilEvent("WinGameEvent", {}, 10.0));
    for (int frame = 0; frame < 120; ++frame) {
        run.game().Step();
        seen.confetti = std::max(seen.confetti, ParticlesOf(world, "Confetti"));
    }
    return seen;
}

TEST(ReducedMotion, CutsAndStillCloudsClearTheSkySoonerAndCalmTheConfettiAndDust) {
    const MotionSeen full = Play(false);
    const MotionSeen reduced = Play(true);

    EXPECT_GT(full.cameraSizes, 10u) << "the camera flies to the board";
    EXPECT_LE(reduced.cameraSizes, 3u) << "the camera cuts to the board";
    EXPECT_TRUE(full.cloudsDrift);
    EXPECT_FALSE(reduced.cloudsDrift) << "the clouds fade where they stand";
    EXPECT_LT(reduced.skyClearAt, full.skyClearAt - 0.8) << "the level is playable sooner";

    ASSERT_GT(full.dust, 0);
    ASSERT_GT(full.confetti, 0);
    EXPECT_LE(reduced.dust * 2, full.dust);
    EXPECT_GT(reduced.dust, 0) << "calmer, not gone";
    EXPECT_LE(reduced.confetti * 2, full.confetti);
    EXPECT_GT(reduced.confetti, 0);
}

}  // namespace
}  // namespace aqueduct
