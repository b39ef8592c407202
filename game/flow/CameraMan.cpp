// CameraMan: moves and zooms the orthographic main camera in short flights at every transition.

#include "game/flow/CameraMan.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Waits.h"
#include "game/board/BoardBounds.h"
#include "game/board/LevelAsset.h"
#include "game/board/Style.h"
#include "game/board/Tags.h"
#include "game/flow/CloudsParticles.h"
#include "game/flow/LevelFraming.h"
#include "game/flow/LevelLoader.h"
#include "game/flow/SceneController.h"
#include "game/hud/LevelScreenLayout.h"
#include "game/menu/MenuLayout.h"

namespace aqueduct {

float CameraMan::ScreenRate(float referenceProportion, int screenWidth, int screenHeight) {
    // A screen without a size yet would divide by zero; it gets the neutral factor.
    if (screenWidth <= 0 || screenHeight <= 0)
        return 1.0f;
    const float rate =
        referenceProportion / (static_cast<float>(screenWidth) / static_cast<float>(screenHeight));
    return std::clamp(rate, 1.0f, 1.25f);
}

// Taken here so that the factor is ready when OnFirstFrame sizes the menu view. Afterwards OnFrame
// renews it when the window changes its shape.
void CameraMan::OnCreate() {
    const engine::Application& app = engine::World::Current().app();
    cameraRate_ = ScreenRate(referenceScreenProportion, app.screenWidth, app.screenHeight);
}

void CameraMan::OnFirstFrame() {
    if (engine::Camera* camera = mainCamera.get()) {
        // The camera starts on the menu, which a narrow screen shows whole from further out.
        camera->orthographicSize = std::max(camera->orthographicSize * cameraRate_, MenuViewSize());
        currentOrtSize = camera->orthographicSize;
        // Arms OnFrame: until a rest with a screen size is stored, resizes are ignored.
        RestAt(false, currentOrtSize);
    }
    if (SceneController* controller = SceneController::Instance.get()) {
        controller->BeforeSceneUnload.Add(this, &CameraMan::OnBeforeSceneUnload);
        subscribed_ = true;
    }
}

// Removes the handler only if OnFirstFrame added it. The controller is looked up again because it
// may be gone by now.
void CameraMan::OnDisable() {
    if (!subscribed_)
        return;
    subscribed_ = false;
    if (SceneController* controller = SceneController::Instance.get())
        controller->BeforeSceneUnload.Remove(this, &CameraMan::OnBeforeSceneUnload);
}

// Compares distances from the origin, not the positions themselves: (3, 0, 0) and (0, 3, 0) count
// as the same place.
bool CameraMan::IsInStockPosition() const {
    return std::fabs(glm::length(startCameraPos) - glm::length(transform().position())) <= 0.01f;
}

// Works from the current screen rather than the stored cameraRate_, which lags behind a resize
// until OnFrame refreshes it.
float CameraMan::AuthoredRate() const {
    const engine::Application& app = engine::World::Current().app();
    return ScreenRate(referenceScreenProportion, app.screenWidth, app.screenHeight);
}

// Fits the boxes of the ring pieces and the interior into the screen left free by the reserved
// rectangles. Without a level or a camera there is nothing to fit, and the authored size is
// returned.
float CameraMan::LevelViewSize() const {
    const float authored = kLevelSize * AuthoredRate();
    const LevelLoader* loader = LevelLoader::Instance.get();
    const std::shared_ptr<LevelAsset> level = loader ? loader->Level() : nullptr;
    const engine::Camera* camera = mainCamera.get();
    if (!level || !camera)
        return authored;
    const engine::Application& app = engine::World::Current().app();
    std::vector<BoardBounds::Box> boxes = BoardBounds::RingPieces(*level);
    boxes.push_back(BoardBounds::Interior(*level));
    // Measured from the home position, not from where the camera is now, so the result is the same
    // in mid-flight or at a chapter's closing view.
    const LevelFraming::View view{startCameraPos, camera->transform().rotation(), app.screenWidth,
                                  app.screenHeight};
    const float margin =
        LevelScreenLayout::kGap * engine::ScreenRect::ScaleFor(app.screenWidth, app.screenHeight);
    return LevelFraming::FitSize(
        view, boxes, LevelScreenLayout::ReservedRects(app.screenWidth, app.screenHeight), margin,
        authored);
}

// The orthographic size is half the view's height, so the half width is multiplied by height over
// width: 8 units on a 1600x1000 screen need a size of 5. A menuHalfWidth of 0 gives 0, which loses
// to the other size in MenuViewSize.
float CameraMan::MenuWidthSize() const {
    const engine::Application& app = engine::World::Current().app();
    if (app.screenWidth <= 0 || app.screenHeight <= 0)
        return 0.0f;
    return menuHalfWidth * static_cast<float>(app.screenHeight) /
           static_cast<float>(app.screenWidth);
}

// A portrait screen frames the menu's tall layout to its width instead.
float CameraMan::MenuViewSize() const {
    const engine::Application& app = engine::World::Current().app();
    if (MenuLayout::Portrait(app.screenWidth, app.screenHeight))
        return MenuLayout::PortraitViewSize(app.screenWidth, app.screenHeight);
    // At a factor of 1.25 the first size is 6.875; the width takes over only when it needs more
    // than that.
    return std::max(kMenuSize * cameraRate_, MenuWidthSize());
}

// Has to be called after StopOldAndStartNew, which clears the rest. The size is kept so that
// OnFrame can tell whether something else has changed the view since.
void CameraMan::RestAt(bool level, float size) {
    const engine::Application& app = engine::World::Current().app();
    rest_ = {level, size, app.screenWidth, app.screenHeight};
}

void CameraMan::OnFrame() {
    engine::Camera* camera = mainCamera.get();
    const engine::Application& app = engine::World::Current().app();
    // A width of 0 means that no view is at rest. A resize during a flight is not lost: the rest
    // holds the old screen size, so the difference is noticed once the flight has ended.
    if (rest_.screenWidth == 0 || animation.Running() || !camera)
        return;
    if (app.screenWidth == rest_.screenWidth && app.screenHeight == rest_.screenHeight)
        return;
    // The screen factor follows the new shape, as it would have been taken at a start on it.
    cameraRate_ = AuthoredRate();
    // A pinch has changed the view since: the player's zoom stays.
    if (std::fabs(camera->orthographicSize - rest_.size) > 1e-4f) {
        // Forgetting the rest also stops later resizes from refitting the view, until a scene load
        // or a restart stores a new one.
        rest_ = {};
        return;
    }
    const float size = rest_.level ? LevelViewSize() : MenuViewSize();
    camera->orthographicSize = size;
    currentOrtSize = size;
    RestAt(rest_.level, size);
}

// Flights share one handle, so two can't pull at the camera together. The rest is dropped because
// the view it describes is being left; callers that end in a view to be refitted store a new one
// afterwards.
void CameraMan::StopOldAndStartNew(engine::Task flight) {
    rest_ = {};
    StopTask(animation);
    animation = StartTask(std::move(flight));
}

// The arguments are taken by value because the coroutine outlives the call that starts it; a
// reference to the caller's curve could dangle after the first wait.
engine::Task CameraMan::MoveCamera(engine::Ref<engine::Camera> camera, glm::vec3 from, glm::vec3 to,
                                   float sizeFrom, float sizeTo, engine::Curve curve,
                                   float duration) {
    if (!camera)
        co_return;
    // Remembers where the flight began. OnClickRestart returns here, which after a chapter's
    // closing flight is the level's own position.
    cameraLastPos = camera->transform().position();
    float time = 0.0f;
    // A flight without duration is already at its end.
    if (duration <= 0.0f) {
        camera->transform().SetPosition(to);
        camera->orthographicSize = sizeTo;
    }
    while (time < duration) {
        time += engine::Time::deltaTime();
        // The curve's value is clamped too, so a curve that overshoots can't carry the camera past
        // its target. Halfway from 4.6 to 5.5 the size is 5.05.
        const float t = std::clamp(curve.Evaluate(time / duration), 0.0f, 1.0f);
        camera->transform().SetPosition(glm::mix(from, to, t));
        camera->orthographicSize = sizeFrom + (sizeTo - sizeFrom) * t;
        co_await engine::NextFrame{};
        // The camera may have been destroyed during the wait, so the reference is tested again
        // before it is used.
        if (!camera)
            co_return;
    }
    // Reached only by a flight that runs to its end; a stopped one leaves both fields as they
    // were.
    isInStockPosition = IsInStockPosition();
    currentOrtSize = sizeTo;
}

void CameraMan::ZoomTo(glm::vec3 to, float sizeTo, const engine::Curve& curve, float duration) {
    engine::Camera* camera = mainCamera.get();
    if (!camera)
        return;
    // Starts from the camera's present position and size, so a flight that interrupts another
    // continues without a jump.
    StopOldAndStartNew(MoveCamera(camera, camera->transform().position(), to,
                                  camera->orthographicSize, sizeTo, curve, duration));
}

void CameraMan::GatherClouds() {
    if (CloudsParticles* cover = clouds.get()) {
        cover->AdjustForTransition();
        cover->StartParticles();
    }
}

// StopParticles leaves the lifetime alone, so the longer one set for the dialog is put back to the
// transition's first.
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
    // A camera at its home distance zooms on the spot; one that is elsewhere flies home while it
    // zooms.
    const glm::vec3 to = IsInStockPosition() ? camera->transform().position() : startCameraPos;
    ZoomTo(to, kTransitionSize * cameraRate_, animationCurveIn, Style::Asset().cameraAnimDuration);
}

// Leaves a level: the sizes are the level view's.
void CameraMan::BeforeBackToMenu() {
    GatherClouds();
    // With a level view of 4.5 the scale is 1.25, and the camera pulls out to 4.6 x 1.25 = 5.75.
    if (engine::Camera* camera = mainCamera.get())
        ZoomTo(camera->transform().position(), kTransitionSize * LevelViewScale(), animationCurveIn,
               Style::Asset().cameraAnimDuration);
}

void CameraMan::AfterLevelLoad(const std::string& sceneName) {
    engine::Camera* camera = mainCamera.get();
    const bool menu = sceneName == Tags::SCENE_MENU, level = sceneName == Tags::SCENE_GAME;
    if (camera && (menu || level)) {
        // The flight below runs from home to home, so only the size changes. Scenes other than the
        // menu and the level skip it and just have their clouds cleared.
        camera->transform().SetPosition(startCameraPos);
        const float scale = menu ? cameraRate_ : LevelViewScale();
        // MenuViewSize already contains the screen factor and must not be scaled again. For a
        // level the product is simply LevelViewSize.
        const float sizeTo = menu ? MenuViewSize() : kLevelSize * scale;
        StopOldAndStartNew(MoveCamera(camera, startCameraPos, startCameraPos,
                                      kTransitionSize * scale, sizeTo, animationCurveOut,
                                      Style::Asset().cameraAnimDuration));
        RestAt(level, sizeTo);
    }
    ClearClouds();
}

// Called by GameManager after a loss as well as a win, so a chapter's final level flies to its
// closing view either way.
void CameraMan::OnLevelPassed() {
    const LevelLoader* loader = LevelLoader::Instance.get();
    const bool final = loader && loader->IsTheFinalOfAChapter();
    const StyleAsset& style = Style::Asset();
    // The task is started on the cover, not on this component. At a chapter's end the clouds wait
    // three dialog delays, leaving time for the longer flight.
    if (CloudsParticles* cover = clouds.get())
        cover->StartTask(cover->StartParticlesForDialog(final ? 3.0f * style.dialogDelay : 0.0f));
    engine::Camera* camera = mainCamera.get();
    if (!camera)
        return;
    const glm::vec3 to = final ? loader->FinalLevelCameraMoveTo() : camera->transform().position();
    const float duration = (final ? kFinalFlightFactor : 1.0f) * style.cameraAnimDuration;
    ZoomTo(to, kDialogSize * LevelViewScale(), engine::Curve::EaseInOut(0, 0, 1, 1), duration);
}

void CameraMan::OnClickRestart() {
    const float size = LevelViewSize();
    ZoomTo(cameraLastPos, size, animationCurveOut, Style::Asset().cameraAnimDuration);
    // Comes after ZoomTo, which clears the rest, and reuses the size the flight is heading for, so
    // OnFrame doesn't mistake the result for a pinch.
    if (mainCamera)
        RestAt(true, size);
    ClearClouds();
}

void CameraMan::FinishTransition() {
    ClearClouds();
}

// Runs before the level scene goes, while the loader can still tell that the level was a chapter's
// last. Other levels leave the camera where it is.
void CameraMan::OnBeforeSceneUnload(const std::string& sceneName) {
    const LevelLoader* loader = LevelLoader::Instance.get();
    if (sceneName != Tags::SCENE_GAME || !loader || !loader->IsTheFinalOfAChapter())
        return;
    // The camera stood at the chapter's closing view.
    if (engine::Camera* camera = mainCamera.get())
        camera->transform().SetPosition(startCameraPos);
}

}  // namespace aqueduct
