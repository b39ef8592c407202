// SceneController: starts the game and switches between the content scenes.

#include "game/flow/SceneController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/Application.h"
#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenText.h"
#include "game/board/Tags.h"
#include "game/flow/CameraMan.h"
#include "game/flow/CloudsParticles.h"
#include "game/flow/LevelLoader.h"
#include "game/localization/LanguageManager.h"
#include "game/progress/SaveManager.h"

namespace aqueduct {
namespace {

// Float equality within the tolerance the engine uses for opacities.
bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

engine::SceneManager& Scenes() {
    return engine::World::Current().scenes();
}

}  // namespace

void SceneController::OnCreate() {
    ClaimSharedInstance();
}

void SceneController::OnFirstFrame() {
    StartTask(StartUp());
}

void SceneController::OnDestroy() {
    if (hookRegistered_ && engine::World::HasCurrent())
        Scenes().sceneLoaded.Remove(this, &SceneController::OnSceneLoaded);
    hookRegistered_ = false;
}

engine::Task SceneController::StartUp() {
    SaveManager* save = SaveManager::Instance.get();
    // The count stops at the largest 32-bit value rather than wrapping to a negative one.
    if (save && save->SessionsCount() < std::numeric_limits<std::int32_t>::max())
        save->SetSessionsCount(save->SessionsCount() + 1);
    if (auto* fader = FaderCanvasGroup.get())
        fader->alpha = 1.0f;
    // No AfterSceneLoad at start-up: the content scene simply arrives behind the fader. Asked
    // for the daily puzzle, the game opens it as it opens the first level on a first start
    // (which then still comes at the next usual start); a level the command line names and the
    // board of a puzzle code open the same way.
    LevelLoader* loader = LevelLoader::Instance.get();
    const auto requested = RequestedLevel();
    const auto& launch = engine::World::Current().app();
    const auto code = launch.launchOptions.find("puzzle");
    const bool daily = launch.launchLink == Tags::LINK_DAILY && loader && loader->PrepareDaily();
    const bool coded =
        !daily && code != launch.launchOptions.end() && loader && loader->PrepareCode(code->second);
    if (daily || coded) {
        co_await FirstStartTask();
    } else if (requested || (save && save->FirstStart())) {
        if (requested && loader)
            loader->ChooseLevel(requested->ChapterNum, requested->LevelNum);
        co_await FirstStartTask();
        if (SaveManager* store = SaveManager::Instance.get())
            store->SetFirstStart(false);
    } else {
        co_await LoadSceneAndSetActive(StartingSceneName);
    }
}

std::optional<LevelAndChapterNum> SceneController::RequestedLevel() {
    const auto& options = engine::World::Current().app().launchOptions;
    const auto found = options.find("level");
    if (found == options.end())
        return std::nullopt;
    const auto level = LevelAndChapterNum::FromText(found->second);
    const LevelLoader* loader = LevelLoader::Instance.get();
    if (!level || !loader || !loader->HasLevel(level->ChapterNum, level->LevelNum)) {
        engine::Log::Error("Level " + found->second +
                           " is not in Chapters.json; starting as usual");
        return std::nullopt;
    }
    return level;
}

engine::Task SceneController::FirstStartTask() {
    CameraMan* director = cameraMan.get();
    if (director && director->clouds)
        director->clouds->StartParticles();
    // A level whose data is missing cannot be played; the menu is shown instead.
    const std::string sceneName = LevelLoader::Instance
                                      ? LevelLoader::Instance->PlayableScene(FirstStartSceneName)
                                      : FirstStartSceneName;
    if (SceneLoadingInProgressEvent.HasHandler())
        co_await SceneLoadingInProgressEvent.Invoke(sceneName);
    co_await LoadSceneAndSetActive(sceneName);
    co_await engine::WaitSeconds{0.1f};
    if ((director = cameraMan.get())) {
        director->AfterLevelLoad(sceneName);
        if (director->clouds)
            director->clouds->StopParticles();
    }
}

engine::Task SceneController::LoadSceneAndSetActive(std::string sceneName) {
    co_await engine::NextFrame{};
    ShowProgress(LoadingText(0.0f, LoadingWord()));
    if (!hookRegistered_) {
        Scenes().sceneLoaded.Add(this, &SceneController::OnSceneLoaded);
        hookRegistered_ = true;
    }
    auto load = Scenes().LoadSceneAsync(sceneName);
    if (!load) {
        // The engine has logged why; nothing will arrive.
        Scenes().sceneLoaded.Remove(this, &SceneController::OnSceneLoaded);
        hookRegistered_ = false;
        HideProgress();
        co_return;
    }
    while (!load->isDone()) {
        ShowProgress(LoadingText(load->progress(), LoadingWord()));
        co_await engine::NextFrame{};
    }
    HideProgress();
}

void SceneController::OnSceneLoaded(engine::Scene* scene) {
    Scenes().sceneLoaded.Remove(this, &SceneController::OnSceneLoaded);
    hookRegistered_ = false;
    Scenes().SetActiveScene(scene);
    StartTask(Fade(0.0f));
}

engine::Task SceneController::Fade(float finalAlpha) {
    engine::CanvasGroup* fader = FaderCanvasGroup.get();
    if (!fader)
        co_return;
    isFading = true;
    fader->blocksTouches = true;
    const float speed =
        FadeDuration > 0.0f ? std::fabs(fader->alpha - finalAlpha) / FadeDuration : 0.0f;
    while (true) {
        if (!(fader = FaderCanvasGroup.get())) {
            isFading = false;
            co_return;
        }
        if (Approximately(fader->alpha, finalAlpha)) {
            isFading = false;
            fader->blocksTouches = false;
            co_return;
        }
        // A fade without duration jumps straight to its end.
        fader->alpha = FadeDuration > 0.0f ? MoveTowards(fader->alpha, finalAlpha,
                                                         speed * engine::Time::deltaTime())
                                           : finalAlpha;
        co_await engine::NextFrame{};
    }
}

engine::Task SceneController::FadingWithWait(float finalAlpha, float duration) {
    co_await engine::WaitSeconds{duration};
    co_await Fade(finalAlpha);
}

void SceneController::FadeAndLoadScene(const std::string& sceneName) {
    // A switch already under way is never joined by a second one: between its fades it would
    // unload the scene the first switch is loading and leave two content scenes.
    if (isFading || switchTask_.Running())
        return;
    switchTask_ = StartTask(FadeAndSwitchScenes(sceneName));
}

engine::Task SceneController::FadeAndSwitchScenes(std::string sceneName) {
    co_await Fade(1.0f);
    if (engine::Scene* leaving = Scenes().GetActiveScene()) {
        const std::string leavingName = leaving->name();
        BeforeSceneUnload.Invoke(leavingName);
        Scenes().UnloadSceneAsync(leaving);
    }
    // Assets are shared read-only and stay cached: pieces and the style must keep seeing the
    // same material objects, so nothing is released here.
    if (SceneLoadingInProgressEvent.HasHandler())
        co_await SceneLoadingInProgressEvent.Invoke(sceneName);
    co_await LoadSceneAndSetActive(sceneName);
    AfterSceneLoad.Invoke(sceneName);
    co_await Fade(0.0f);
}

int SceneController::LoadingPercent(float progress) {
    return static_cast<int>(progress * 100.0f) * 100 / 89;
}

std::string SceneController::LoadingText(float progress, const std::string& word) {
    return word + " " + std::to_string(LoadingPercent(progress));
}

std::string SceneController::LoadingWord() {
    const LanguageManager& texts = LanguageManager::Instance();
    return texts.HasKey("Loading") ? texts.GetTextValue("Loading") : "Loading";
}

void SceneController::ShowProgress(const std::string& text) {
    if (auto* label = progressText.get()) {
        label->text = text;
        label->SetEnabled(true);
    }
}

void SceneController::HideProgress() {
    if (auto* label = progressText.get())
        label->SetEnabled(false);
}

}  // namespace aqueduct
