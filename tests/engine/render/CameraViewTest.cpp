// Tests of the camera's view: its right is the screen's right, rays pass through their point.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"

namespace {

// A main camera over the board, looking down at 50 degrees, or turned about y.
class CameraViewTest : public ::testing::TestWithParam<glm::vec3> {
  protected:
    void SetUp() override {
        world.scenes().Register("View", [this](engine::Scene&) {
            engine::GameObject& o = world.CreateObject("Main Camera");
            o.transform().SetLocalEulerAngles(GetParam());
            // The angles must be set first, because forward() follows from them. Ten units back
            // along that direction puts the world origin on the view axis for each set of angles.
            o.transform().localPosition = -o.transform().forward() * 10.0f;
            camera = &o.AddComponent<engine::Camera>();
            camera->isMain = true;
        });
        // The builder must have run when this returns, as the tests dereference camera without a
        // check.
        world.scenes().LoadSceneNow("View");
    }
    engine::World world;
    engine::Camera* camera = nullptr;
};

TEST_P(CameraViewTest, TheCamerasRightIsTheScreensRight) {
    const glm::vec3 centre = camera->WorldToScreenPoint(glm::vec3(0.0f));
    const glm::vec3 right = camera->WorldToScreenPoint(camera->transform().right());
    const glm::vec3 up = camera->WorldToScreenPoint(camera->transform().up());
    // One step along the camera's own right must move the point right by more than one screen
    // unit; a mirrored view would move it left.
    EXPECT_GT(right.x, centre.x + 1.0f);
    EXPECT_NEAR(right.y, centre.y, 1e-3f);
    EXPECT_GT(up.y, centre.y + 1.0f);
}

TEST_P(CameraViewTest, AScreenPointsRayPassesThroughThePointDrawnThere) {
    for (glm::vec3 p : {glm::vec3(1.5f, 0.0f, 2.0f), glm::vec3(-2.0f, 0.5f, -1.0f)}) {
        const glm::vec3 screen = camera->WorldToScreenPoint(p);
        const engine::Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
        const glm::vec3 toPoint = p - ray.origin;
        // Taking away the part along the ray leaves the distance to it. With direction (1, 0, 0)
        // and toPoint (3, 4, 0), the dot product is 3 and (0, 4, 0) remains. This needs a
        // direction of unit length.
        const glm::vec3 offAxis = toPoint - ray.direction * glm::dot(toPoint, ray.direction);
        EXPECT_LT(glm::length(offAxis), 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, CameraViewTest,
                         ::testing::Values(glm::vec3(50, 0, 0), glm::vec3(50, 90, 0),
                                           glm::vec3(30, 200, 0)));

}  // namespace
