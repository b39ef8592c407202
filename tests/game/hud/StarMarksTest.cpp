// The counters' star marks in the built level scene, driven by the real scheduler: where the
// marks stand against the gauge, and the stars in reach as the count falls, after a hint and after
// the extra turns.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rules/GameModeManager.h"
#include "support/LevelRun.h"

namespace aqueduct {
namespace {

using testing_rules::LevelRun;

struct Counter {
    engine::GameObject* object = nullptr;
    float gaugeLength = 0.0f;
};

float WorldX(engine::Transform& transform, glm::vec3 local) {
    return transform.TransformPoint(local).x;
}

// What the player sees on the counter: how many marks the gauge's end has reached or passed,
// and how many of the three stars shine.
struct Seen {
    int marksReached = 0;
    int starsShining = 0;
};

Seen Look(engine::GameObject& counter, float length) {
    Seen seen;
    engine::Transform* bar = counter.transform().Find("Bar");
    if (!bar) {
        ADD_FAILURE() << counter.name << " has no gauge";
        return seen;
    }
    const float end = WorldX(*bar, {0.0f, 0.0f, length});
    for (const char* name : {"ThirdStarMark", "SecondStarMark"}) {
        engine::Transform* mark = counter.transform().Find(name);
        if (mark && mark->gameObject().activeSelf() &&
            end >= WorldX(*mark, glm::vec3(0.0f)) - 1e-4f)
            ++seen.marksReached;
    }
    for (int i = 1; i <= 3; ++i) {
        engine::Transform* star = counter.transform().Find("StarInReach" + std::to_string(i));
        if (star && star->gameObject().GetComponent<engine::SpriteRenderer>()->color.a > 0.9f)
            ++seen.starsShining;
    }
    return seen;
}

// As the count falls the stars go out one by one exactly as the gauge's end passes the marks,
// and a win at every count earns the stars that shone: the marks are where the stars are lost.
TEST(StarMarks, TheGaugePassesAMarkWhereAStarIsLost) {
    const struct {
        const char* mode;
        const char* counter;
        int steps, water;
        float gaugeLength;
        std::function<void(LevelRun&)> spend;
    } cases[] = {
        {"LimitedSteps", "StepsIndicator", 12, 0, 1.0f,
         [](LevelRun& run) {
             run.TurnAndWait(2, 0.3);
             if (run.referee().videoPanel->activeSelf()) {
                 ASSERT_TRUE(run.TapOfferChoice("NoPlayVideoButton"));
             }
         }},
        {"LimitedWater", "WaterIndicator", 0, 12, 1.75f,
         [](LevelRun& run) { run.game().RunFor(0.5); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        LevelRun run(std::string("marks-") + c.mode,
                     LevelRun::Row({0, 0, 0}, c.mode, c.steps, c.water));
        ASSERT_TRUE(run.StartPlay());
        engine::GameObject* counter = run.game().world().Find(c.counter);
        ASSERT_TRUE(counter && counter->activeInHierarchy());
        ASSERT_TRUE(counter->transform().Find("ThirdStarMark"));
        int lastStars = 4;
        std::vector<int> seenStars;
        const auto left = [&] {
            const GameModeManager& rules = run.referee();
            return rules.GameMode == GameModesEnum::LimitedSteps ? rules.StepsCounter
                                                                 : rules.WaterCounter;
        };
        for (int round = 0; round < 20; ++round) {
            const Seen seen = Look(*counter, c.gaugeLength);
            EXPECT_EQ(seen.starsShining, seen.marksReached + 1) << left() << " left";
            EXPECT_EQ(seen.starsShining, static_cast<int>(run.referee().GetLevelState()));
            EXPECT_LE(seen.starsShining, lastStars);
            lastStars = seen.starsShining;
            seenStars.push_back(seen.starsShining);
            if (left() <= 2)
                break;
            c.spend(run);
        }
        EXPECT_EQ(seenStars.front(), 3);
        EXPECT_EQ(seenStars.back(), 1);
    }
}

// A hint caps what shines at two stars, the extra turns at one.
TEST(StarMarks, TheStarsInReachFollowTheCapsOfAHintAndOfTheExtraTurns) {
    LevelRun run("marks-caps", LevelRun::Row({0, 90, 0, 90}, "LimitedSteps", 11, 0));
    ASSERT_TRUE(run.StartPlay());
    engine::GameObject& counter = *run.game().world().Find("StepsIndicator");
    EXPECT_EQ(Look(counter, 1.0f).starsShining, 3);
    run.game().world().input().KeyUp(engine::Key::H);
    run.game().Step(2);
    ASSERT_EQ(run.game().Count("HintShown"), 1u);
    EXPECT_EQ(Look(counter, 1.0f).starsShining, 2);
    run.TurnAndWait(1);
    ASSERT_TRUE(run.TapOfferChoice("VideoGetStepsButton"));
    run.game().Step();
    EXPECT_EQ(run.referee().StepsCounter, 15);
    EXPECT_EQ(Look(counter, 1.0f).starsShining, 1);
}

}  // namespace
}  // namespace aqueduct
