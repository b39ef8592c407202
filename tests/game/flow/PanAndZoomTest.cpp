// Tests of PanAndZoom: lets the player pinch and nudge the view a little while a level is shown.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/CameraMan.h"
#include "game/flow/PanAndZoom.h"

namespace aqueduct {
namespace {

// Drives the pan-and-zoom component with scripted finger touches on a fixed time step and reads
// the outcome from the camera. A rig puts the camera, its director and the component on one object
// in an active scene, whose name decides whether touches count. Its gesture helpers step the world
// after press, move and release, so the component meets each in a frame of its own. Gestures
// within one test build on each other, while each test starts from a new rig.
constexpr float kDt = 1.0f / 60.0f;

// The main camera with its director and pan-and-zoom, in a scene of the given name.
class CameraRig {
  public:
    explicit CameraRig(const char* sceneName) {
        engine::Scene& scene = world.AddScene(sceneName, 1);
        world.scenes().SetActiveScene(&scene);
        engine::GameObject& object = world.CreateObjectIn("Main Camera", scene);
        object.transform().localPosition = stock;
        camera = &object.AddComponent<engine::Camera>();
        camera->orthographicSize = 3.6f;
        director = &object.AddComponent<CameraMan>();
        panAndZoom = &object.AddComponent<PanAndZoom>();
        panAndZoom->camera = camera;
        panAndZoom->cameraMan = director;
        world.Step(kDt);
        // Set after the first frame, so the zoom band is centred on 3.6 whatever that frame left
        // in the field.
        director->currentOrtSize = 3.6f;
    }

    // Two fingers that start `from` apart and end `to` apart, moving in one frame.
    void Pinch(float from, float to) {
        auto& input = world.input();
        // The fingers lie evenly about x = 600, so their midpoint stays put: a pinch from 100 to
        // 112 moves each finger 6 pixels outwards.
        input.PointerDown(0, {600.0f - from / 2, 360.0f});
        input.PointerDown(1, {600.0f + from / 2, 360.0f});
        world.Step(kDt);
        input.PointerMove(0, {600.0f - to / 2, 360.0f});
        input.PointerMove(1, {600.0f + to / 2, 360.0f});
        world.Step(kDt);
        input.PointerUp(0, {600.0f - to / 2, 360.0f});
        input.PointerUp(1, {600.0f + to / 2, 360.0f});
        world.Step(kDt);
    }

    void Drag(glm::vec2 by) {
        auto& input = world.input();
        input.PointerDown(0, {600.0f, 360.0f});
        world.Step(kDt);
        input.PointerMove(0, glm::vec2{600.0f, 360.0f} + by);
        world.Step(kDt);
        input.PointerUp(0, glm::vec2{600.0f, 360.0f} + by);
        world.Step(kDt);
    }

    engine::World world;
    const glm::vec3 stock{0.0f, 9.0f, -7.5f};
    engine::Camera* camera = nullptr;
    CameraMan* director = nullptr;
    PanAndZoom* panAndZoom = nullptr;
};

TEST(PanAndZoom, APinchChangesTheZoomWithinItsBandAroundTheLastFlightsSize) {
    CameraRig rig("LevelScene");
    rig.Pinch(100.0f, 112.0f);  // fingers apart: zoom in a little
    // 12 pixels / 60 = 0.2, so the size goes from 3.6 to 3.4, still inside the band.
    EXPECT_NEAR(rig.camera->orthographicSize, 3.6f - 12.0f * kDt, 1e-4);
    rig.Pinch(100.0f, 1000.0f);
    // 900 pixels would take off 15 units; the limit is 2.6, one below the director's 3.6 and not
    // one below the 3.4 reached before.
    EXPECT_NEAR(rig.camera->orthographicSize, 3.6f - 1.0f, 1e-5);
    rig.Pinch(1000.0f, 10.0f);  // together: zoom out, at most half a unit
    EXPECT_NEAR(rig.camera->orthographicSize, 3.6f + 0.5f, 1e-5);
}

TEST(PanAndZoom, AOneFingerMoveOfMoreThanTenPixelsPansWithinAUnitOfTheStockPlace) {
    CameraRig rig("LevelScene");
    // This move is about 11.3 pixels long, yet neither axis passes ten, so length alone does not
    // start a pan.
    rig.Drag({8.0f, -8.0f});
    EXPECT_EQ(rig.camera->transform().localPosition, rig.stock);
    rig.Drag({12.0f, 0.0f});
    // The camera moves against the finger: 2 / 60 * 12 = 0.4 to the left for 12 pixels to the
    // right.
    EXPECT_NEAR(rig.camera->transform().localPosition.x, rig.stock.x - 2.0f * kDt * 12.0f, 1e-5);
    EXPECT_EQ(rig.camera->transform().localPosition.z, rig.stock.z);
    rig.Drag({-2000.0f, 2000.0f});
    // The limit is measured from the stock place, not from the -0.4 left by the drag before, so x
    // ends at 1 and y at 8.
    EXPECT_NEAR(rig.camera->transform().localPosition.x, rig.stock.x + 1.0f, 1e-5);
    EXPECT_NEAR(rig.camera->transform().localPosition.y, rig.stock.y - 1.0f, 1e-5);
}

TEST(PanAndZoom, TouchesOutsideTheLevelSceneMoveNothing) {
    CameraRig rig("Menu");
    rig.Pinch(100.0f, 1000.0f);
    rig.Drag({50.0f, 50.0f});
    // Exact comparison works because neither value may be written at all here.
    EXPECT_EQ(rig.camera->orthographicSize, 3.6f);
    EXPECT_EQ(rig.camera->transform().localPosition, rig.stock);
}

}  // namespace
}  // namespace aqueduct
