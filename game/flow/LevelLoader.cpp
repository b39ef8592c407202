// LevelLoader: knows which level is played; moves the player between menu and level scene.

#include "game/flow/LevelLoader.h"

#include <exception>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Waits.h"
#include "game/board/ChaptersAsset.h"
#include "game/board/LevelAsset.h"
#include "game/board/LevelBuildCheck.h"
#include "game/board/Tags.h"
#include "game/codes/CodeText.h"
#include "game/codes/PuzzleCode.h"
#include "game/flow/CameraMan.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneController.h"
#include "game/menu/QuitConfirm.h"
#include "game/progress/SaveManager.h"
#include "game/puzzles/CalendarDays.h"
#include "game/puzzles/DailyPuzzle.h"

namespace aqueduct {
namespace {
std::int32_t CurrentChapterNum() {
    const SaveManager* save = SaveManager::Instance.get();
    return save ? save->CurrentChapterNum() : 0;
}
}  // namespace

void LevelLoader::OnCreate() {
    ClaimSharedInstance(/*surviveLoads=*/true);
}

void LevelLoader::OnFirstFrame() {
    // A game manager before the loader's first frame means the level scene was open when the
    // game started (as a designer opens it on its own): the loader then stays out of the
    // scene switches.
    if (GameManager::Instance)
        return;
    SceneController* controller = SceneController::Instance.get();
    if (!controller)
        return;
    cameraMan_ = controller->cameraMan;
    controller->AfterSceneLoad.Add(this, &LevelLoader::AfterSceneLoad);
    controller->SceneLoadingInProgressEvent.Add(
        this, [this](const std::string& name) { return OnSceneLoadingInProgress(name); }, Life());
    registered_ = true;
}

void LevelLoader::OnDisable() {
    if (!registered_)
        return;
    registered_ = false;
    if (SceneController* controller = SceneController::Instance.get()) {
        controller->AfterSceneLoad.Remove(this, &LevelLoader::AfterSceneLoad);
        controller->SceneLoadingInProgressEvent.Remove(this);
    }
}

const ChapterStruct* LevelLoader::CurrentChapter() const {
    const std::int32_t chapter = CurrentChapterNum();
    if (!chaptersAsset || chapter < 0 ||
        chapter >= static_cast<std::int32_t>(chaptersAsset->Chapters.size()))
        return nullptr;
    return &chaptersAsset->Chapters[static_cast<std::size_t>(chapter)];
}

std::int32_t LevelLoader::TotalChaptersCount() const {
    return chaptersAsset ? static_cast<std::int32_t>(chaptersAsset->Chapters.size()) : 0;
}

std::int32_t LevelLoader::CurrentLevelsCount() const {
    const ChapterStruct* chapter = CurrentChapter();
    return chapter ? chapter->levelsCount : 0;
}

bool LevelLoader::IsLastLevelAtChapter() const {
    const ChapterStruct* chapter = CurrentChapter();
    return PlayingChapterLevel() && chapter && chapter->levelsCount == levelNumber_ + 1;
}

glm::vec3 LevelLoader::FinalLevelCameraMoveTo() const {
    const ChapterStruct* chapter = CurrentChapter();
    return chapter ? chapter->finalLevelCameraPos : glm::vec3(0.0f);
}

std::string LevelLoader::LevelName() const {
    return LevelAsset::ResourceName(CurrentChapterNum(), levelNumber_);
}

std::string LevelLoader::EnvironmentName() const {
    if (!PlayingChapterLevel())
        return LevelAsset::kPuzzleEnvironment;
    return LevelAsset::EnvironmentName(CurrentChapterNum(), levelNumber_);
}

std::shared_ptr<LevelAsset> LevelLoader::Level() const {
    if (!PlayingChapterLevel())
        return puzzle_;
    return engine::World::Current().resources().Load<LevelAsset>(LevelName());
}

// A level that cannot be built into a board and played safely (no columns, no source or exit, a
// cell far off the board ...) would leave the player on a board that never ends; it is refused
// before the switch, as a missing one is. What the board builder makes without trouble is played
// as it stands, though the level check would not ship it.
std::string LevelLoader::PlayableScene(const std::string& sceneName) const {
    if (sceneName != Tags::SCENE_GAME)
        return sceneName;
    const std::shared_ptr<LevelAsset> level = Level();
    if (!level) {
        engine::Log::Error("Level " + LevelName() + " has no level data; back to the menu");
        return Tags::SCENE_MENU;
    }
    const std::vector<std::string> found = LevelBuildCheck::Problems(*level);
    if (found.empty())
        return sceneName;
    std::string problems;
    for (const std::string& problem : found)
        problems += (problems.empty() ? "" : "; ") + problem;
    engine::Log::Error("Level " + LevelName() + " cannot be played (" + problems +
                       "); back to the menu");
    return Tags::SCENE_MENU;
}

void LevelLoader::StartLevel(engine::Transform* levelButton, std::int32_t chapter,
                             std::int32_t level) {
    ChooseLevel(chapter, level);
    if (CameraMan* director = cameraMan_.get())
        director->BeforeLoadLevel(levelButton);
    StartSwitch(Tags::SCENE_GAME);
}

bool LevelLoader::PrepareDaily() {
    const engine::CalendarDate today = engine::World::Current().app().localDate;
    auto level = DailyPuzzle::Make(today);
    if (!level) {
        engine::Log::Error("No daily puzzle could be made for " + CalendarDays::Text(today));
        return false;
    }
    playKind_ = PlayKind::Daily;
    puzzle_ = std::move(level);
    dailyDate_ = today;
    return true;
}

bool LevelLoader::StartDaily(engine::Transform* button) {
    if (!PrepareDaily())
        return false;
    StartPuzzle(button);
    return true;
}

bool LevelLoader::StartQuickPlay(engine::Transform* button, const QuickPlay::Choice& choice) {
    engine::Preferences& prefs = engine::World::Current().prefs();
    QuickPlay::Remember(prefs, choice);
    const std::uint64_t seed = QuickPlay::NextSeed(prefs);
    auto level = QuickPlay::Make(choice, seed);
    if (!level) {
        engine::Log::Error("No quick play puzzle could be made");
        return false;
    }
    playKind_ = PlayKind::Quick;
    puzzle_ = std::move(level);
    quickChoice_ = choice;
    quickSeed_ = seed;
    StartPuzzle(button);
    return true;
}

void LevelLoader::StartMadePuzzle(std::shared_ptr<LevelAsset> level, PlayKind kind,
                                  const std::string& code) {
    playKind_ = kind;
    puzzle_ = std::move(level);
    openedCode_ = code;
    StartPuzzle(nullptr);
}

bool LevelLoader::PrepareCode(const std::string& code) {
    std::string error;
    const auto opened = PuzzleCode::Open(code, error);
    if (!opened) {
        engine::Log::Error("Puzzle code " + code + " cannot be opened: " + error);
        return false;
    }
    playKind_ = PlayKind::Code;
    puzzle_ = opened->level;
    openedCode_ = CodeText::Tidy(code);
    return true;
}

void LevelLoader::OpenScene(const std::string& sceneName) {
    playKind_ = PlayKind::Chapter;
    puzzle_.reset();
    openedCode_.clear();
    if (CameraMan* director = cameraMan_.get())
        director->BeforeBackToMenu();
    StartSwitch(sceneName);
}

// A made level is started as a chapter's is: the camera sets off and the scene switches after
// the delay.
void LevelLoader::StartPuzzle(engine::Transform* button) {
    if (CameraMan* director = cameraMan_.get())
        director->BeforeLoadLevel(button);
    StartSwitch(Tags::SCENE_GAME);
}

void LevelLoader::BackToMenu() {
    if (CameraMan* director = cameraMan_.get())
        director->BeforeBackToMenu();
    StartSwitch(playKind_ == PlayKind::Test ? Tags::SCENE_EDITOR : Tags::SCENE_MENU);
}

std::optional<LevelAndChapterNum> LevelLoader::NextLevel() const {
    if (!PlayingChapterLevel())
        return std::nullopt;
    const std::int32_t chapter = CurrentChapterNum();
    if (HasLevel(chapter, levelNumber_ + 1))
        return LevelAndChapterNum{chapter, levelNumber_ + 1};
    if (HasLevel(chapter + 1, 0))
        return LevelAndChapterNum{chapter + 1, 0};
    return std::nullopt;
}

void LevelLoader::StartNextLevel() {
    if (const auto next = NextLevel())
        StartLevel(nullptr, next->ChapterNum, next->LevelNum);
}

void LevelLoader::ChooseLevel(std::int32_t chapter, std::int32_t level) {
    playKind_ = PlayKind::Chapter;
    puzzle_.reset();
    openedCode_.clear();
    levelNumber_ = level;
    if (SaveManager* save = SaveManager::Instance.get())
        save->SetCurrentChapterNum(chapter);
}

bool LevelLoader::HasLevel(std::int32_t chapter, std::int32_t level) const {
    if (!chaptersAsset || chapter < 0 || level < 0 ||
        chapter >= static_cast<std::int32_t>(chaptersAsset->Chapters.size()))
        return false;
    return level < chaptersAsset->Chapters[static_cast<std::size_t>(chapter)].levelsCount;
}

bool LevelLoader::SwitchUnderWay() const {
    const SceneController* controller = SceneController::Instance.get();
    return switchTask_.Running() || (controller && controller->Switching());
}

void LevelLoader::FirstStartScene() {
    ChooseLevel(0, 0);
    StartSwitch(Tags::SCENE_GAME);
}

void LevelLoader::StartSwitch(const std::string& sceneName) {
    StopTask(switchTask_);
    switchTask_ = StartTask(SwitchAfterDelay(sceneName));
}

engine::Task LevelLoader::SwitchAfterDelay(std::string sceneName) {
    co_await engine::WaitSeconds{delayBeforeLoad};
    if (SceneController* controller = SceneController::Instance.get())
        controller->FadeAndLoadScene(PlayableScene(sceneName));
}

void LevelLoader::LoadEnvironment() {
    StopTask(environmentTask_);
    environmentTask_ = StartTask(LoadEnvironmentFromTemplate());
}

engine::Task LevelLoader::OnSceneLoadingInProgress(std::string sceneName) {
    if (sceneName == Tags::SCENE_GAME)
        co_await LoadEnvironmentFromTemplate();
}

engine::Task LevelLoader::LoadEnvironmentFromTemplate() {
    // This task may run nested in the scene controller's switch; it checks that the loader
    // still lives after every wait.
    engine::Ref<LevelLoader> self = this;
    auto request =
        engine::World::Current().resources().LoadAsync<engine::Template>(EnvironmentName());
    while (!request->isDone()) {
        co_await engine::NextFrame{};
        if (!self)
            co_return;
    }
    // A level without scenery is played without decoration.
    environment_ = request->asset;
}

void LevelLoader::AfterSceneLoad(const std::string& sceneName) {
    if (CameraMan* director = cameraMan_.get())
        director->AfterLevelLoad(sceneName);
    if (sceneName == Tags::SCENE_MENU)
        MenuLoadedEvent.Invoke();
    else if (sceneName == Tags::SCENE_GAME)
        LevelSceneLoadedEvent.Invoke();
}

bool LevelLoader::InLevelScene() {
    const engine::Scene* active = engine::World::Current().scenes().GetActiveScene();
    return active && active->name() == Tags::SCENE_GAME;
}

void LevelLoader::OnFrame() {
    engine::World& world = engine::World::Current();
    // In the menu the back key quits, which a platform with a back of its own does its way.
    world.app().gameTakesBackKey = InLevelScene();
    if (world.input().GetKeyUp(engine::Key::Escape))
        OnBackKey();
}

void LevelLoader::OnBackKey() {
    engine::Scene* active = engine::World::Current().scenes().GetActiveScene();
    if (!active)
        return;
    // In the level scene the back key leaves the level as the dialog's continue does.
    if (active->name() == Tags::SCENE_GAME) {
        if (GameManager* game = GameManager::Instance.get())
            game->OnClickContinue();
        return;
    }
    // In the menu it quits the game, once the player has said yes to the question.
    if (active->name() == Tags::SCENE_MENU) {
        if (QuitConfirm* question = QuitConfirm::Instance.get())
            question->OnBackKey();
        else
            QuitGame();
    }
}

void LevelLoader::QuitGame() {
    if (!engine::World::Current().app().canQuit)
        return;
    try {
        engine::World::Current().app().Quit();
    } catch (const std::exception& e) {
        engine::Log::Error("Crashed on back button press");
        engine::Log::Error(e.what());
    }
}

}  // namespace aqueduct
