#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SharedInstance.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "game/board/SharedEnums.h"

namespace aqueduct {

class BoardManager;
class GameModeManager;
class GameOverDialog;

// Runs one level inside the level scene: builds the board on the level's first frame, holds
// `gameRunning`, the switch that lets the player turn pieces, reacts to the referee's verdicts
// (a win is saved and shown, a loss shown), restarts the level behind a full-screen fade and
// sends the player back to the menu.
class GameManager : public engine::Component, public engine::SharedInstance<GameManager> {
  public:
    // Seconds between the reset behind the covered screen and the camera's return.
    static constexpr float kRestartPause = 0.5f;

    bool gameRunning = false;
    // True from a win until the end of the next restart.
    bool WinGame() const { return winGame_; }

    engine::Event<> RestartEvent{"RestartEvent"};
    engine::Event<> GameWinEvent{"GameWinEvent"};
    engine::Event<> GameLooseEvent{"GameLooseEvent"};

    engine::Ref<BoardManager> BoardScript;
    engine::Ref<GameModeManager> gameModeManager;
    engine::Ref<GameOverDialog> gameOverDialog;

    void OnWinGame();
    void OnWinGame(GameModesEnum gameMode);
    void OnGameLoose();
    void Restart();
    // The same as Restart, refused while the level runs.
    void OnClickRestart();
    // The level screen's restart: the same fade, reset and counters as the dialog's, while the
    // level runs (refused otherwise). The pieces take no taps from its start.
    void RestartWhileRunning();
    // The win dialog's next level: straight to the level after this one through the ordinary
    // loading path, or back to the menu after the last level of the last chapter.
    void OnClickNextLevel();
    // Leaves the level for the menu, once: while the switch to the menu is under way, or while a
    // restart runs, a continue or the back key changes nothing. After a chapter's last level the
    // menu opens on the next chapter, once the player has opened it.
    void OnClickContinue();
    // Quick play's next puzzle of the same size and difficulty, through the usual loading.
    void OnClickNewPuzzle();
    engine::Task FadeForRestart();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;

  private:
    void Subscribe(bool subscribe);
    void ShowWinDialog();
    void ShowLooseDialog();
    void SaveResult();
    void ResetBehindCover();
    void TellCameraLevelPassed();
    bool LeavingLevel() const;

    bool winGame_ = false;
    // From a restart's request until the reset behind the cover: a verdict the water still
    // brings in that time belongs to the play being thrown away.
    bool resetPending_ = false;
    bool subscribed_ = false;
    engine::TaskHandle restartTask_;
};

}  // namespace aqueduct
