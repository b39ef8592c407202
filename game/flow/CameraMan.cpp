// CameraMan: moves and zooms the orthographic main camera in short flights at every transition.

#include "game/flow/CameraMan.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Waits.h"
#include "game/board/LevelAsset.h"
#include "game/board/Style.h"
#include "game/board/Tags.h"
#include "game/flow/CloudsParticles.h"
#include "game/flow/LevelLoader.h"
#include "game/flow/SceneController.h"

namespace aqueduct {

float CameraMan::ScreenRate(float referenceProportion, int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0)
        return 1.0f;
    const float rate =
        referenceProportion / (static_cast<float>(screenWidth) / static_cast<float>(screenHeight));
    return std::clamp(rate, 1.0f, 1.25f);
}

void CameraMan::OnCreate() {
    const engine::Application& app = engine::World::Current().app();
    cameraRate_ = ScreenRate(referenceScreenProportion, app.screenWidth, app.screenHeight);
}

void CameraMan::OnFirstFrame() {
    if (engine::Camera* camera = mainCamera.get()) {
        camera->orthographicSize *= cameraRate_;
        currentOrtSize = camera->orthographicSize;
    }
    if (SceneController* controller = SceneController::Instance.get()) {
        controller->BeforeSceneUnload.Add(this, &CameraMan::OnBeforeSceneUnload);
        subscribed_ = true;
    }
}

void CameraMan::OnDisable() {
    if (!subscribed_)
        return;
    subscribed_ = false;
    if (SceneController* controller = SceneController::Instance.get())
        controller->BeforeSceneUnload.Remove(this, &CameraMan::OnBeforeSceneUnload);
}

bool CameraMan::IsInStockPosition() const {
    return std::fabs(glm::length(startCameraPos) - glm::length(transform().position())) <= 0.01f;
}

void CameraMan::StopOldAndStartNew(engine::Task flight) {
    StopTask(animation);
    animation = StartTask(std::move(flight));
}

engine::Task CameraMan::MoveCamera(engine::Ref<engine::Camera> camera, glm::vec3 from, glm::vec3 to,
                                   float sizeFrom, float sizeTo, engine::Curve curve,
                                   float duration) {
    if (!camera)
        co_return;
    cameraLastPos = camera->transform().position();
    float time = 0.0f;
    // A flight without duration is already at its end.
    if (duration <= 0.0f) {
        camera->transform().SetPosition(to);
        camera->orthographicSize = sizeTo;
    }
    while (time < duration) {
        time += engine::Time::deltaTime();
        const float t = std::clamp(curve.Evaluate(time / duration), 0.0f, 1.0f);
        camera->transform().SetPosition(glm::mix(from, to, t));
        camera->orthographicSize = sizeFrom + (sizeTo - sizeFrom) * t;
        co_await engine::NextFrame{};
        if (!camera)
            co_return;
    }
    isInStockPosition = IsInStockPosition();
    currentOrtSize = sizeTo;
}

void CameraMan::ZoomTo(glm::vec3 to, float sizeTo, const engine::Curve& curve, float duration) {
    engine::Camera* camera = mainCamera.get();
    if (!camera)
        return;
    StopOldAndStartNew(MoveCamera(camera, camera->transform().position(), to,
                                  camera->orthographicSize, sizeTo, curve, duration));
}

float CameraMan::BoardFit(int cols, int rows) {
    constexpr float kFitColumns = 9.0f, kFitRows = 6.0f;
    // The ring and a cell's margin across; the ring, the counters and a margin down.
    const float across = (static_cast<float>(cols) + 3.0f) / (kFitColumns + 3.0f);
    const float down = (static_cast<float>(rows) + 3.0f) / (kFitRows + 3.0f);
    return std::max(1.0f, std::max(across, down));
}

float CameraMan::CurrentBoardFit() {
    const LevelLoader* loader = LevelLoader::Instance.get();
    const std::shared_ptr<LevelAsset> level = loader ? loader->Level() : nullptr;
    return level ? BoardFit(level->Cols, level->Rows) : 1.0f;
}

void CameraMan::GatherClouds() {
    if (CloudsParticles* cover = clouds.get()) {
        cover->AdjustForTransition();
        cover->StartParticles();
    }
}

void CameraMan::ClearClouds() {
    if (CloudsParticles* cover = clouds.get()) {
        cover->AdjustForTransition();
        cover->StopParticles();
    }
}

void CameraMan::BeforeLoadLevel(engine::Transform* /*levelButton*/) {
    GatherClouds();
    engine::Camera* camera = mainCamera.get();
    if (!camera)
        return;
    const glm::vec3 to = IsInStockPosition() ? camera->transform().position() : startCameraPos;
    ZoomTo(to, kTransitionSize * cameraRate_, animationCurveIn, Style::Asset().cameraAnimDuration);
}

void CameraMan::BeforeBackToMenu() {
    GatherClouds();
    if (engine::Camera* camera = mainCamera.get())
        ZoomTo(camera->transform().position(), kTransitionSize * cameraRate_, animationCurveIn,
               Style::Asset().cameraAnimDuration);
}

void CameraMan::AfterLevelLoad(const std::string& sceneName) {
    engine::Camera* camera = mainCamera.get();
    const bool menu = sceneName == Tags::SCENE_MENU, level = sceneName == Tags::SCENE_GAME;
    if (camera && (menu || level)) {
        camera->transform().SetPosition(startCameraPos);
        StopOldAndStartNew(
            MoveCamera(camera, startCameraPos, startCameraPos, kTransitionSize * cameraRate_,
                       (menu ? kMenuSize : kLevelSize * CurrentBoardFit()) * cameraRate_,
                       animationCurveOut, Style::Asset().cameraAnimDuration));
    }
    ClearClouds();
}

void CameraMan::OnLevelPassed() {
    const LevelLoader* loader = LevelLoader::Instance.get();
    const bool final = loader && loader->IsTheFinalOfAChapter();
    const StyleAsset& style = Style::Asset();
    if (CloudsParticles* cover = clouds.get())
        cover->StartTask(cover->StartParticlesForDialog(final ? 3.0f * style.dialogDelay : 0.0f));
    engine::Camera* camera = mainCamera.get();
    if (!camera)
        return;
    const glm::vec3 to = final ? loader->FinalLevelCameraMoveTo() : camera->transform().position();
    const float duration = (final ? kFinalFlightFactor : 1.0f) * style.cameraAnimDuration;
    ZoomTo(to, kDialogSize * CurrentBoardFit() * cameraRate_, engine::Curve::EaseInOut(0, 0, 1, 1),
           duration);
}

void CameraMan::OnClickRestart() {
    ZoomTo(cameraLastPos, kLevelSize * CurrentBoardFit() * cameraRate_, animationCurveOut,
           Style::Asset().cameraAnimDuration);
    ClearClouds();
}

void CameraMan::FinishTransition() {
    ClearClouds();
}

void CameraMan::OnBeforeSceneUnload(const std::string& sceneName) {
    const LevelLoader* loader = LevelLoader::Instance.get();
    if (sceneName != Tags::SCENE_GAME || !loader || !loader->IsTheFinalOfAChapter())
        return;
    // The camera stood at the chapter's closing view.
    if (engine::Camera* camera = mainCamera.get())
        camera->transform().SetPosition(startCameraPos);
}

}  // namespace aqueduct
