#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "game/board/SharedEnums.h"

namespace aqueduct {

class CloudsParticles;
class ConnectionManager;
class Shape;

// The referee of one level: reads the mode and allowances of the running level, counts turns
// or spilled water while the level plays, decides the win and the loss and rates a win with
// stars. Lives on the level scene's "GameManager" object.
class GameModeManager : public engine::Component {
  public:
    static constexpr const char* kNoNumKey = "NoNum";
    // The extra-steps offer comes once a turn leaves this many turns or fewer.
    static constexpr std::int32_t kOfferAtSteps = 10;
    static constexpr std::int32_t kExtraSteps = 5;

    engine::Event<> GameOverEvent{"GameOverEvent"};
    engine::Event<std::int32_t, std::int32_t> StepTickEvent{"StepTickEvent", {"max", "count"}};
    engine::Event<std::int32_t, std::int32_t> WaterTickEvent{"WaterTickEvent", {"max", "count"}};
    engine::Event<GameModesEnum> WinGameEvent{"WinGameEvent", {"mode"}};

    GameModesEnum GameMode = GameModesEnum::Simple;
    std::int32_t StepsCounter = 0;
    std::int32_t stepsCounterMax = 1;
    std::int32_t WaterCounter = 0;
    std::int32_t waterCounterMax = 1;
    // Waterfalls pouring right now.
    std::int32_t waterMultiplier = 0;
    // Seconds between two ticks of the water timer.
    float waterDrainSpeed = 0.5f;
    bool exitFound = false;
    // How often the player declined the extra-steps offer in this level ("NoNum").
    std::int32_t noNum = 0;
    engine::Ref<engine::GameObject> videoPanel;
    // The player took the extra turns since the level (re)started: a win then earns one star at
    // most, since the turns were free.
    bool extraStepsTaken = false;
    // The hint showed a piece to turn while this level was played (restarts included, since
    // what it showed is known from then on): a win then earns two stars at most. Undo is free.
    bool hintUsed = false;

    // The counts where the stars are lost: a turn-limited win with this many turns left or more
    // earns three stars, with kTwoStarsSteps two.
    static constexpr std::int32_t kThreeStarsSteps = 7;
    static constexpr std::int32_t kTwoStarsSteps = 4;

    GameModeManager();

    LevelStateEnum GetLevelState() const;
    // The rating of a win in a limited mode with `count` of `max` left, before any cap.
    static LevelStateEnum RatingFor(GameModesEnum mode, std::int32_t count, std::int32_t max);
    // The fewest turns or units left with which a win of this level still earns `stars` (2 or
    // 3) before any cap; more than the allowance when no count does.
    std::int32_t CountForStars(int stars) const;
    // The most stars a win can earn now: three, or fewer after extra turns or a hint.
    int StarsCap() const;
    // The hint has shown a piece to turn.
    void OnHintShown();
    // The allowance of the mode: the turns in a turn-limited level, else the water.
    std::int32_t GetMax() const;
    // The extra-steps offer's two choices.
    void VideoGetSteps();
    void NoPlayVideo();
    // Behind the covered screen of a restart, after the board is reset and the water drained.
    void OnRestart();
    // Ends the checks of a level left in the middle of play (a restart while it runs): no win
    // or loss is decided until the sky clears again, and the offer goes away.
    void StopPlay();
    // The exit holds water but an end still spills, which in the limited modes keeps the win
    // back.
    bool SpillKeepsWinBack() const;

    void OnFirstFrame() override;
    void OnDisable() override;

    const engine::TaskHandle& waterTimer() const { return waterCoroutine_; }
    const engine::TaskHandle& stepsFinishChecker() const { return stepsFinishChecker_; }

  private:
    void ReadLevel();
    void Subscribe(bool subscribe);
    static CloudsParticles* Clouds();
    bool FillRunning() const;
    void ShowVideoPanel(bool visible);
    void RaiseStepTick();
    void RaiseGameOver();
    void RaiseWin();

    engine::Task StepsModeFinishChecker();
    engine::Task WaterCoroutine();
    engine::Task SimpleModeFinishChecker();

    void OnSkyBecomeClear();
    void OnFinishRotate(Shape* shape, RotationType rotationType);
    void OnWaterFallTurnedOn();
    void OnWaterFallTurnOff();
    void OnExitFound();
    void OnExitLost();

    engine::TaskHandle waterCoroutine_;
    engine::TaskHandle stepsFinishChecker_;
    engine::TaskHandle simpleFinishChecker_;
    engine::Ref<ConnectionManager> subscribedNetwork_;
    engine::Ref<CloudsParticles> subscribedClouds_;
};

}  // namespace aqueduct
