#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Curve.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace aqueduct {

class CloudsParticles;

// Moves and zooms the orthographic main camera in short flights at every transition (cuts where
// less motion is asked for), and tells the cloud cover when to gather and when to clear. Sits on
// the camera's own scene object.
class CameraMan : public engine::Component {
  public:
    // Zoom sizes of the views, before the screen factor. In a level every size is scaled by the
    // level view's factor instead (LevelViewScale), which frames the board whole.
    static constexpr float kTransitionSize = 4.6f;
    static constexpr float kMenuSize = 5.5f;
    static constexpr float kLevelSize = 3.6f;
    static constexpr float kDialogSize = 4.2f;
    static constexpr float kFinalFlightFactor = 2.5f;
    // How much further out the menu view stands for each step of text size above the authored
    // one (a text size of 150 % shows the menu from 40 % further out).
    static constexpr float kMenuTextRoom = 0.8f;

    float cameraRate() const { return cameraRate_; }
    engine::Ref<CloudsParticles> clouds;
    engine::Ref<engine::Camera> mainCamera;
    glm::vec3 cameraLastPos{0.0f};
    engine::Curve animationCurveIn;
    engine::Curve animationCurveOut;
    engine::TaskHandle animation;
    float referenceScreenProportion = 1.777777f;
    glm::vec3 startCameraPos{0.0f};
    bool isInStockPosition = true;
    float currentOrtSize = 0.0f;
    // How far either side of the screen's middle the menu's content reaches, in world units;
    // the menu view grows on screens too narrow for it. 0: no such need.
    float menuHalfWidth = 0.0f;

    // The screen-shape factor for a screen: wide screens keep the authored view, narrower ones
    // see up to a quarter more.
    static float ScreenRate(float referenceProportion, int screenWidth, int screenHeight);

    void BeforeLoadLevel(engine::Transform* levelButton);
    void AfterLevelLoad(const std::string& sceneName);
    void BeforeBackToMenu();
    void OnLevelPassed();
    void OnClickRestart();
    void FinishTransition();
    float AdjustFloatToScreen(float size) const { return cameraRate_ * size; }
    // Whether the director stands as far from the world origin as its home position does.
    bool IsInStockPosition() const;

    // The level view's orthographic size on the screen as it is now: large enough that the
    // current level's board, with its source and exit, shows whole, clear of the level screen's
    // controls; never smaller than the authored view.
    float LevelViewSize() const;
    // The level view's size against the authored one, applied to every size of a level's flights.
    float LevelViewScale() const { return LevelViewSize() / kLevelSize; }
    float MenuViewSize() const;
    // The menu view's growth for the player's text size.
    static float MenuTextRoom();
    // The size at which the menu's content fits the screen's width.
    float MenuWidthSize() const;

    engine::Task MoveCamera(engine::Ref<engine::Camera> camera, glm::vec3 from, glm::vec3 to,
                            float sizeFrom, float sizeTo, engine::Curve curve, float duration);
    void StopOldAndStartNew(engine::Task flight);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    // Frames the view again when the window changes its shape while a level or the menu rests.
    void OnFrame() override;
    bool WantsFrames() const override { return true; }

  private:
    struct Rest {
        bool level = false;
        float size = 0.0f;
        int screenWidth = 0, screenHeight = 0;
    };
    // The flight's end, remembered so that a resize can refit the view it ended in.
    void RestAt(bool level, float size);
    float AuthoredRate() const;

    void OnBeforeSceneUnload(const std::string& sceneName);
    void GatherClouds();
    void ClearClouds();
    void ZoomTo(glm::vec3 to, float sizeTo, const engine::Curve& curve, float duration);

    float cameraRate_ = 1.0f;
    bool subscribed_ = false;
    Rest rest_;
};

}  // namespace aqueduct
