// Tests of the camera director's flights, screen factor and home test.

#include <memory>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "game/board/ChaptersAsset.h"
#include "game/flow/CameraMan.h"
#include "game/flow/CloudsParticles.h"
#include "game/flow/LevelLoader.h"
#include "game/progress/SaveManager.h"

namespace aqueduct {
namespace {

// Checks where the camera director's flights start and end, how long they take and what the clouds
// do meanwhile. The Director fixture puts camera, director and clouds on one object and a level
// loader on another. A test starts a flight through the director, steps the world by hand in
// frames of this length, then reads the camera and the particle system. Time moves on just with
// these steps, so durations can be counted in frames.
constexpr float kDt = 1.0f / 60.0f;

// The expected rate is 1.777777 divided by the screen's aspect, held between 1 and 1.25. 1600x1000
// has aspect 1.6 and gives about 1.11; 1024x768 would give 1.33 and is cut to 1.25; 2560x1080
// would give 0.75 and is raised to 1.
TEST(CameraMan, TheScreenFactorLetsNarrowScreensSeeUpToAQuarterMoreAndWideOnesTheAuthoredView) {
    const struct {
        int width, height;
        float rate;
    } cases[] = {{1024, 768, 1.25f},
                 {1280, 720, 1.0f},
                 {2560, 1080, 1.0f},
                 {1440, 1080, 1.25f},
                 {1600, 1000, 1.777777f / 1.6f}};
    for (const auto& c : cases) {
        engine::World world;
        // The screen size must be in place before the director is added, because the rate is read
        // without stepping the world.
        world.app().screenWidth = c.width;
        world.app().screenHeight = c.height;
        auto& director = world.CreateObject("camera").AddComponent<CameraMan>();
        EXPECT_NEAR(director.cameraRate(), c.rate, 1e-5) << c.width << "x" << c.height;
    }
}

// A camera with its director, the clouds beside it, a loader with one chapter of 10 levels.
class Director : public testing::Test {
  protected:
    void SetUp() override {
        world_.CreateObject("SaveManager").AddComponent<SaveManager>();
        auto& loader = world_.CreateObject("LevelLoader").AddComponent<LevelLoader>();
        loader.chaptersAsset = std::make_shared<ChaptersAsset>();
        loader.chaptersAsset->Chapters.push_back({"one", 10, {3.0f, 14.0f, -10.0f}});
        loader.delayBeforeLoad = 100.0f;  // no scene switch in these tests
        loader_ = &loader;

        engine::GameObject& object = world_.CreateObject("Main Camera");
        object.transform().localPosition = home_;
        camera_ = &object.AddComponent<engine::Camera>();
        camera_->orthographicSize = 5.5f;
        director_ = &object.AddComponent<CameraMan>();
        director_->mainCamera = camera_;
        director_->startCameraPos = home_;
        // With linear curves a flight's progress is proportional to its time.
        director_->animationCurveIn = engine::Curve::Linear(0, 0, 1, 1);
        director_->animationCurveOut = engine::Curve::Linear(0, 0, 1, 1);
        auto& system = object.AddComponent<engine::ParticleSystem>();
        system.rateOverTime = 100.0f;
        clouds_ = &object.AddComponent<CloudsParticles>();
        director_->clouds = clouds_;
        world_.Step(kDt);
    }

    engine::World world_;
    glm::vec3 home_{0.0f, 9.0f, -7.5f};
    LevelLoader* loader_ = nullptr;
    engine::Camera* camera_ = nullptr;
    CameraMan* director_ = nullptr;
    CloudsParticles* clouds_ = nullptr;
};

// A quarter of a frame is too short for a second step, so the camera is at its target as soon as
// the flight starts. The flight itself is still finished off in the next frame, which is why the
// end state is read after a step.
TEST_F(Director, AFlightShorterThanAFrameEndsAfterItsFirstStepAtItsTarget) {
    const glm::vec3 to{1.0f, 2.0f, 3.0f};
    director_->StopOldAndStartNew(director_->MoveCamera(
        camera_, home_, to, 5.5f, 2.0f, engine::Curve::Linear(0, 0, 1, 1), kDt / 4));
    EXPECT_EQ(camera_->transform().position(), to);
    EXPECT_EQ(camera_->orthographicSize, 2.0f);
    EXPECT_EQ(director_->cameraLastPos, home_);
    world_.Step(kDt);
    EXPECT_FALSE(director_->animation.Running());
    EXPECT_EQ(director_->currentOrtSize, 2.0f);
    EXPECT_FALSE(director_->isInStockPosition);
}

// Home lies about 11.715 from the origin. z = -7.505 gives about 11.719 and still counts as home,
// while z = -7.6 gives about 11.780 and does not.
TEST_F(Director, TheHomeTestComparesDistancesFromTheOriginNotPoints) {
    const struct {
        glm::vec3 at;
        bool home;
    } cases[] = {{home_, true},
                 {{0.0f, -9.0f, 7.5f}, true},  // mirrored: another point, the same distance
                 {{0.0f, 9.0f, -7.505f}, true},
                 {{0.0f, 9.0f, -7.6f}, false}};
    for (const auto& c : cases) {
        camera_->transform().SetPosition(c.at);
        EXPECT_EQ(director_->IsInStockPosition(), c.home) << c.at.z;
    }
}

TEST_F(Director, ANewFlightStopsTheOldWhereItHadBroughtTheCamera) {
    director_->BeforeBackToMenu();
    world_.Step(kDt);
    world_.Step(kDt);
    const float midway = camera_->orthographicSize;
    EXPECT_LT(midway, 5.5f);
    EXPECT_GT(midway, CameraMan::kTransitionSize);
    director_->OnLevelPassed();
    // One step into the new flight the size must lie below midway, so it did not jump back to 5.5,
    // and above the dialog size, so it did not jump to the end.
    world_.Step(kDt);
    EXPECT_GT(camera_->orthographicSize, CameraMan::kDialogSize);
    EXPECT_LT(camera_->orthographicSize, midway);
}

// Levels count from 0, so the last of 10 is 9. Level 10 is past the end and must not count as
// last.
TEST_F(Director, IsLastLevelAtChapterHoldsForTheChaptersLastLevelOnly) {
    for (int level = 0; level < 11; ++level) {
        loader_->StartLevel(nullptr, 0, level);
        EXPECT_EQ(loader_->IsLastLevelAtChapter(), level == 9) << level;
    }
}

TEST_F(Director, AfterTheChaptersLastLevelTheCameraFliesTwoAndAHalfFlightsToTheClosingView) {
    loader_->StartLevel(nullptr, 0, 9);
    world_.Step(kDt);
    director_->OnLevelPassed();
    const double start = world_.clock().time;
    // The dialog clouds wait three dialog delays (0.5 s each by default).
    world_.Step(kDt);
    // Three delays make 1.5 seconds, so one frame after the level is passed there must be no cloud
    // yet.
    EXPECT_EQ(clouds_->ps->particleCount(), 0);
    ASSERT_TRUE(director_->animation.Running());
    while (director_->animation.Running())
        world_.Step(kDt);
    // The flight can end just on a whole frame, hence the tolerance of one and a half frames
    // around 2.5 seconds.
    EXPECT_NEAR(world_.clock().time - start, 2.5, 1.5 * kDt);
    EXPECT_EQ(camera_->transform().position(), loader_->FinalLevelCameraMoveTo());
    EXPECT_NEAR(camera_->orthographicSize, CameraMan::kDialogSize, 1e-5);
    // The 1.5 second wait ended about a second before the flight did, so dialog clouds have had
    // time to appear.
    EXPECT_GT(clouds_->ps->particleCount(), 0);
    EXPECT_EQ(clouds_->ps->lifetimeMultiplier, CloudsParticles::kDialogLifetime);
    EXPECT_NEAR(clouds_->ps->rateMultiplier, CloudsParticles::kDialogRate, 1e-6);
}

TEST_F(Director, TheRestartFlightReturnsToWhereTheCameraStoodBeforeTheDialog) {
    // This point differs from home, so a flight that went back home instead of to the saved
    // position would fail the test.
    const glm::vec3 play{0.5f, 8.0f, -7.0f};
    camera_->transform().SetPosition(play);
    director_->OnLevelPassed();
    // 120 frames are two seconds, which lets the dialog flight finish before the restart is
    // clicked.
    for (int i = 0; i < 120; ++i)
        world_.Step(kDt);
    director_->OnClickRestart();
    for (int i = 0; i < 120; ++i)
        world_.Step(kDt);
    EXPECT_NEAR(glm::distance(camera_->transform().position(), play), 0.0f, 1e-5);
    EXPECT_NEAR(camera_->orthographicSize, CameraMan::kLevelSize, 1e-5);
    EXPECT_FALSE(clouds_->ps->emissionEnabled);
}

}  // namespace
}  // namespace aqueduct
