// GameManager: runs one level inside the level scene.

#include "game/flow/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Waits.h"
#include "game/audio/SoundManager.h"
#include "game/board/BoardManager.h"
#include "game/device/PowerManager.h"
#include "game/flow/CameraMan.h"
#include "game/flow/CloudsParticles.h"
#include "game/flow/LevelLoader.h"
#include "game/flow/SceneController.h"
#include "game/progress/SaveManager.h"
#include "game/progress/cloud/PlayGamesScript.h"
#include "game/puzzles/DailyRecord.h"
#include "game/rules/GameModeManager.h"
#include "game/rules/GameOverDialog.h"
#include "game/services/AdManager.h"
#include "game/services/AdsManagerInfo.h"
#include "game/water/ConnectionManager.h"

namespace aqueduct {
namespace {

// Passed to ad calls that take a callback when nothing has to follow.
void Nothing() {}

CameraMan* Director() {
    const LevelLoader* loader = LevelLoader::Instance.get();
    return loader ? loader->cameraMan().get() : nullptr;
}

// Reaches the clouds through the scene controller's camera man. Any missing link gives null, which
// the caller takes as having no clouds to tell.
CloudsParticles* Clouds() {
    const SceneController* controller = SceneController::Instance.get();
    const CameraMan* director = controller ? controller->cameraMan.get() : nullptr;
    return director ? director->clouds.get() : nullptr;
}

// Falls back to chapter 0 when there is no save manager, as CurrentLevel does to level 0 without a
// loader.
std::int32_t CurrentChapter() {
    const SaveManager* progress = SaveManager::Instance.get();
    return progress ? progress->CurrentChapterNum() : 0;
}

std::int32_t CurrentLevel() {
    const LevelLoader* loader = LevelLoader::Instance.get();
    return loader ? loader->LevelNumber() : 0;
}

// A chapter the player has reached: its first level is open or won. The menu is not moved on to
// a chapter whose levels are all still locked.
bool ChapterIsOpen(const SaveManager& progress, std::int32_t chapter) {
    const ::LevelsData* saved = progress.GetLevelDataByChapter(chapter);
    return saved && !saved->LevelsState.empty() &&
           saved->LevelsState.front() != static_cast<std::int32_t>(LevelStateEnum::Locked);
}

void AskForInterstitial() {
    if (AdsManagerInfo* bridge = AdsManagerInfo::Instance.get())
        bridge->AddInsertScreenAds(Nothing);
}

}  // namespace

void GameManager::OnCreate() {
    ClaimSharedInstance();
}

// ---- Level start ------------------------------------------------------------------------------

void GameManager::OnFirstFrame() {
    if (AdsManagerInfo* bridge = AdsManagerInfo::Instance.get())
        bridge->ShowBanner(Nothing);
    const LevelLoader* loader = LevelLoader::Instance.get();
    if (loader && loader->environment())
        loader->environment()->Instantiate();
    // The board is filled only when a loader is there to name the level.
    if (BoardManager* board = BoardScript.get(); board && loader)
        board->LoadFromLevelAsset(loader->Level());
    Subscribe(true);
    if (CloudsParticles* clouds = Clouds())
        clouds->ListenForRestart();
    // Pieces stay locked at first. This class only ever clears the flag; it never sets it to true.
    gameRunning = false;
}

void GameManager::OnDisable() {
    Subscribe(false);
}

// Adds or removes both verdict handlers together. The subscribed_ flag makes repeated calls
// harmless: a second add would handle one verdict twice. Without a referee the flag stays as it
// was.
void GameManager::Subscribe(bool subscribe) {
    GameModeManager* referee = gameModeManager.get();
    if (!referee || subscribe == subscribed_)
        return;
    // OnWinGame is overloaded, so the typed pointer picks the version that takes the game mode.
    void (GameManager::*win)(GameModesEnum) = &GameManager::OnWinGame;
    if (subscribe) {
        referee->GameOverEvent.Add(this, &GameManager::OnGameLoose);
        referee->WinGameEvent.Add(this, win);
    } else {
        referee->GameOverEvent.Remove(this, &GameManager::OnGameLoose);
        referee->WinGameEvent.Remove(this, win);
    }
    subscribed_ = subscribe;
}

// ---- Win and loss -----------------------------------------------------------------------------

void GameManager::OnWinGame(GameModesEnum /*gameMode*/) {
    OnWinGame();
}

void GameManager::OnWinGame() {
    if (resetPending_)
        return;
    if (PowerManager* governor = PowerManager::Instance.get())
        governor->OnGameEnd();
    winGame_ = true;
    if (SoundManager* sound = SoundManager::Instance.get())
        sound->PlaySound(AudioClipEnum::WinGame);
    GameWinEvent.Invoke();
    if (AdManager* ads = AdManager::Instance.get())
        ads->OnGameOver();
    ShowWinDialog();
    if (winGame_)
        SaveResult();
}

// Locks the pieces, tells the camera, then leaves the rest to the dialog's callback. Chapter and
// level are read now and copied into it, so the dialog names the level that was won even if the
// current one has changed by the time the callback runs.
void GameManager::ShowWinDialog() {
    gameRunning = false;
    const std::int32_t chapter = CurrentChapter();
    const std::int32_t level = CurrentLevel();
    TellCameraLevelPassed();
    GameOverDialog* dialog = gameOverDialog.get();
    // With no dialog the interstitial is not asked for either, as that happens inside the
    // callback.
    if (!dialog)
        return;
    // The callback may outlive the dialog or the referee, so it holds Refs and looks at them again
    // when it runs. A missing referee counts as a plain Passed.
    engine::Ref<GameOverDialog> dialogRef = dialog;
    engine::Ref<GameModeManager> referee = gameModeManager;
    dialog->ShowAdThenDialog([dialogRef, referee, chapter, level] {
        AskForInterstitial();
        const LevelStateEnum stars = referee ? referee->GetLevelState() : LevelStateEnum::Passed;
        if (GameOverDialog* shown = dialogRef.get())
            shown->ShowWinDialog(chapter, level, static_cast<std::int32_t>(stars));
    });
}

// Stored with the rating the dialog was given: the counters do not change after the verdict. A
// chapter's level goes into the progress (and to the cloud); the daily puzzle into its own
// record; a quick play puzzle, a board from a code and the editor's board under test are kept
// nowhere.
void GameManager::SaveResult() {
    const GameModeManager* referee = gameModeManager.get();
    const LevelStateEnum stars = referee ? referee->GetLevelState() : LevelStateEnum::Passed;
    const LevelLoader* loader = LevelLoader::Instance.get();
    const auto kind = loader ? loader->playKind() : LevelLoader::PlayKind::Chapter;
    if (kind == LevelLoader::PlayKind::Daily) {
        DailyRecord(engine::World::Current().prefs()).RecordWin(loader->dailyDate(), stars);
        return;
    }
    if (kind != LevelLoader::PlayKind::Chapter)
        return;
    if (SaveManager* progress = SaveManager::Instance.get())
        progress->SaveCurrentLevel(stars);
    if (PlayGamesScript* cloud = PlayGamesScript::Instance.get())
        cloud->SaveDataToCloud();
}

void GameManager::OnGameLoose() {
    if (resetPending_)
        return;
    if (PowerManager* governor = PowerManager::Instance.get())
        governor->OnGameEnd();
    if (AdManager* ads = AdManager::Instance.get())
        ads->OnGameOver();
    gameRunning = false;
    GameLooseEvent.Invoke();
    TellCameraLevelPassed();
    ShowLooseDialog();
}

void GameManager::ShowLooseDialog() {
    GameOverDialog* dialog = gameOverDialog.get();
    if (!dialog)
        return;
    engine::Ref<GameOverDialog> dialogRef = dialog;
    dialog->ShowAdThenDialog([dialogRef] {
        AskForInterstitial();
        if (GameOverDialog* shown = dialogRef.get())
            shown->ShowLooseDialog(CurrentChapter(), CurrentLevel());
    });
}

void GameManager::TellCameraLevelPassed() {
    if (CameraMan* director = Director())
        director->OnLevelPassed();
}

// ---- Restart and continue ---------------------------------------------------------------------

void GameManager::Restart() {
    if (LeavingLevel())
        return;
    StopTask(restartTask_);
    resetPending_ = true;
    restartTask_ = StartTask(FadeForRestart());
    if (AdManager* ads = AdManager::Instance.get())
        ads->OnGameStart();
}

void GameManager::OnClickRestart() {
    if (!gameRunning)
        Restart();
}

void GameManager::RestartWhileRunning() {
    if (!gameRunning || LeavingLevel() || restartTask_.Running())
        return;
    gameRunning = false;
    if (GameModeManager* referee = gameModeManager.get())
        referee->StopPlay();
    Restart();
}

void GameManager::OnClickNextLevel() {
    if (LeavingLevel() || restartTask_.Running())
        return;
    LevelLoader* loader = LevelLoader::Instance.get();
    if (!loader || !loader->NextLevel()) {
        OnClickContinue();
        return;
    }
    loader->StartNextLevel();
}

engine::Task GameManager::FadeForRestart() {
    if (SceneController* controller = SceneController::Instance.get())
        co_await controller->Fade(1.0f);
    ResetBehindCover();
    resetPending_ = false;
    co_await engine::WaitSeconds{kRestartPause};
    if (CameraMan* director = Director())
        director->OnClickRestart();
    if (SceneController* controller = SceneController::Instance.get())
        co_await controller->Fade(0.0f);
    winGame_ = false;
    if (ConnectionManager* network = ConnectionManager::Instance.get())
        network->IsFinalModuleBeforeLoseFound = false;
}

// The order matters to listeners: when RestartEvent fires, the board has been restarted and the
// water drained. The referee is reset last, after the listeners have run.
void GameManager::ResetBehindCover() {
    if (BoardManager* board = BoardScript.get())
        board->Restart();
    if (ConnectionManager* network = ConnectionManager::Instance.get())
        network->DrainAllWater();
    RestartEvent.Invoke();
    if (GameModeManager* referee = gameModeManager.get())
        referee->OnRestart();
}

// Like continuing, refused while the level restarts or is already being left.
void GameManager::OnClickNewPuzzle() {
    LevelLoader* loader = LevelLoader::Instance.get();
    if (!loader || loader->playKind() != LevelLoader::PlayKind::Quick || gameRunning ||
        LeavingLevel() || restartTask_.Running())
        return;
    // The ad manager hears of a new game only if a next puzzle could really be started.
    if (loader->NextQuickPuzzle()) {
        if (AdManager* ads = AdManager::Instance.get())
            ads->OnGameStart();
    }
}

// The scene controller drops a switch asked for during a fade, so the level is left neither
// during a restart (its fades) nor a second time while the first leave is under way; and a
// restart is refused once the level is being left. Otherwise the chapter would move on while the
// level stayed, and a second continue would move it on again.
void GameManager::OnClickContinue() {
    if (LeavingLevel() || restartTask_.Running())
        return;
    LevelLoader* loader = LevelLoader::Instance.get();
    SaveManager* progress = SaveManager::Instance.get();
    if (loader && progress && loader->IsLastLevelAtChapter() &&
        loader->ChaptersCount() != progress->CurrentChapterNum() + 1 &&
        ChapterIsOpen(*progress, progress->CurrentChapterNum() + 1))
        progress->SetCurrentChapterNum(progress->CurrentChapterNum() + 1);
    // The loader's way back prepares the camera itself; preparing it here too gathered the
    // clouds twice, each with its gust of wind.
    if (loader)
        loader->BackToMenu();
    else if (CameraMan* director = Director())
        director->BeforeBackToMenu();
    if (AdManager* ads = AdManager::Instance.get())
        ads->OnMenu();
}

// True from the loader's delay before the switch until the scene controller has finished it.
// Without a loader there is no way out of the level, so the answer is false and a restart stays
// possible.
bool GameManager::LeavingLevel() const {
    const LevelLoader* loader = LevelLoader::Instance.get();
    return loader && loader->SwitchUnderWay();
}

}  // namespace aqueduct
