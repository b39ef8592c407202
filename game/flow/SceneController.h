#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SharedInstance.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "game/board/LevelAsset.h"
#include "game/flow/SceneLoadingInProgressSlot.h"

namespace engine {
class CanvasGroup;
class Scene;
class ScreenText;
}  // namespace engine

namespace aqueduct {

class CameraMan;

// Starts the game and switches between the content scenes (the menu and the level scene) behind
// a full-screen fader. One shared instance lives in the main scene for the whole run.
class SceneController : public engine::Component, public engine::SharedInstance<SceneController> {
  public:
    engine::Event<const std::string&> BeforeSceneUnload{"BeforeSceneUnload", {"scene"}};
    engine::Event<const std::string&> AfterSceneLoad{"AfterSceneLoad", {"scene"}};
    SceneLoadingInProgressSlot SceneLoadingInProgressEvent;

    engine::Ref<engine::CanvasGroup> FaderCanvasGroup;
    float FadeDuration = 1.0f;
    std::string StartingSceneName = "Menu";
    std::string FirstStartSceneName = "LevelScene";
    bool isFading = false;
    engine::Ref<CameraMan> cameraMan;
    engine::Ref<engine::ScreenText> progressText;
    bool menuLaunchAnim = true;

    // Switches to that content scene; ignored while a fade or another switch is running.
    void FadeAndLoadScene(const std::string& sceneName);
    bool Switching() const { return switchTask_.Running(); }
    // Fades the fader to the given opacity in at most FadeDuration.
    engine::Task Fade(float finalAlpha);
    engine::Task FadingWithWait(float finalAlpha, float duration);
    engine::Task LoadSceneAndSetActive(std::string sceneName);
    engine::Task FadeAndSwitchScenes(std::string sceneName);

    // The progress text's number for a load progress: whole percent, scaled so that the 0.9 an
    // unfinished load reports reads just over 100.
    static int LoadingPercent(float progress);
    // "<word> <percent>"; the word is the text table's "Loading" on screen.
    static std::string LoadingText(float progress, const std::string& word = "Loading");

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

  private:
    engine::Task StartUp();
    engine::Task FirstStartTask();
    // The level the command line asks to open at start-up ("level" launch option), if any.
    static std::optional<LevelAndChapterNum> RequestedLevel();
    void OnSceneLoaded(engine::Scene* scene);
    static std::string LoadingWord();
    void ShowProgress(const std::string& text);
    void HideProgress();

    engine::TaskHandle switchTask_;
    bool hookRegistered_ = false;
};

}  // namespace aqueduct
