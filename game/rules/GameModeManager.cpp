// GameModeManager: the referee of one level.

#include "game/rules/GameModeManager.h"

#include <algorithm>
#include <memory>

#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/tasks/Waits.h"
#include "game/audio/SoundManager.h"
#include "game/board/LevelAsset.h"
#include "game/flow/CameraMan.h"
#include "game/flow/CloudsParticles.h"
#include "game/flow/LevelLoader.h"
#include "game/flow/SceneController.h"
#include "game/water/ConnectionManager.h"

namespace aqueduct {
namespace {

// Counts turns or spilled water and decides when a level is won or lost. Set-up subscribes to the
// water network and the sky and copies the level's mode and allowances. A clear sky starts the
// checking task of a limited mode, while in the simple mode the found exit starts it. The
// network's events keep exitFound, waterMultiplier and the turn count up to date; the tasks read
// them between waits and end once they have raised a win or a loss.
engine::Preferences& Prefs() {
    return engine::World::Current().prefs();
}

void PlaySound(AudioClipEnum clip) {
    if (SoundManager* sound = SoundManager::Instance.get())
        sound->PlaySound(clip);
}

}  // namespace

GameModeManager::GameModeManager() {
    // The win's event line also tells the stars the win is worth at that moment.
    WinGameEvent.SetLogExtra([this](nlohmann::ordered_json& line) {
        line["stars"] = static_cast<int>(GetLevelState());
    });
}

// ---- Set-up and teardown ----------------------------------------------------------------------

void GameModeManager::OnFirstFrame() {
    noNum = Prefs().GetInt(kNoNumKey, 0);
    Subscribe(true);
    ReadLevel();
}

// Writes 0 over the refusals that NoPlayVideo stored, so a referee started later reads 0 and can
// offer extra turns again.
void GameModeManager::OnDisable() {
    Subscribe(false);
    Prefs().SetInt(kNoNumKey, 0);
}

// Without a loader or a level the defaults stand: the simple mode, counters at 0 and both maxima
// at 1.
void GameModeManager::ReadLevel() {
    const LevelLoader* loader = LevelLoader::Instance.get();
    const std::shared_ptr<LevelAsset> level = loader ? loader->Level() : nullptr;
    if (!level)
        return;
    const LevelFeatures& features = level->Features;
    GameMode = features.GameMode;
    StepsCounter = stepsCounterMax = features.StepsNum;
    WaterCounter = waterCounterMax = features.WaterNum;
}

CloudsParticles* GameModeManager::Clouds() {
    const SceneController* controller = SceneController::Instance.get();
    const CameraMan* director = controller ? controller->cameraMan.get() : nullptr;
    return director ? director->clouds.get() : nullptr;
}

// The objects subscribed to are remembered, so the removal goes to those same ones even if the
// current network or clouds have changed since. Clearing both references at the end makes a second
// removal do nothing.
void GameModeManager::Subscribe(bool subscribe) {
    if (subscribe) {
        if (ConnectionManager* network = ConnectionManager::Instance.get()) {
            network->FinishRotateEvent.Add(this, &GameModeManager::OnFinishRotate);
            network->WaterFallTurnedOnEvent.Add(this, &GameModeManager::OnWaterFallTurnedOn);
            network->WaterFallTurnOffEvent.Add(this, &GameModeManager::OnWaterFallTurnOff);
            network->ExitFoundEvent.Add(this, &GameModeManager::OnExitFound);
            network->ExitLostEvent.Add(this, &GameModeManager::OnExitLost);
            subscribedNetwork_ = network;
        }
        if (CloudsParticles* clouds = Clouds()) {
            clouds->SkyBecomeClear.Add(this, &GameModeManager::OnSkyBecomeClear);
            subscribedClouds_ = clouds;
        }
        return;
    }
    if (ConnectionManager* network = subscribedNetwork_.get()) {
        network->FinishRotateEvent.Remove(this, &GameModeManager::OnFinishRotate);
        network->WaterFallTurnedOnEvent.Remove(this, &GameModeManager::OnWaterFallTurnedOn);
        network->WaterFallTurnOffEvent.Remove(this, &GameModeManager::OnWaterFallTurnOff);
        network->ExitFoundEvent.Remove(this, &GameModeManager::OnExitFound);
        network->ExitLostEvent.Remove(this, &GameModeManager::OnExitLost);
    }
    if (CloudsParticles* clouds = subscribedClouds_.get())
        clouds->SkyBecomeClear.Remove(this, &GameModeManager::OnSkyBecomeClear);
    subscribedNetwork_ = nullptr;
    subscribedClouds_ = nullptr;
}

// ---- Queries ----------------------------------------------------------------------------------

LevelStateEnum GameModeManager::GetLevelState() const {
    if (GameMode != GameModesEnum::LimitedSteps && GameMode != GameModesEnum::LimitedWater)
        return LevelStateEnum::Passed;
    const std::int32_t count =
        GameMode == GameModesEnum::LimitedSteps ? StepsCounter : WaterCounter;
    const std::int32_t max =
        GameMode == GameModesEnum::LimitedSteps ? stepsCounterMax : waterCounterMax;
    // The smaller number wins, which relies on the enum's values for one to three stars rising as
    // 1, 2, 3. With 8 turns left the rating is three stars, but after extra turns the cap of 1
    // makes it one.
    const int stars = std::min(static_cast<int>(RatingFor(GameMode, count, max)), StarsCap());
    return static_cast<LevelStateEnum>(stars);
}

LevelStateEnum GameModeManager::RatingFor(GameModesEnum mode, std::int32_t count,
                                          std::int32_t max) {
    switch (mode) {
        case GameModesEnum::LimitedSteps:
            // Turns are rated by the bare count left and max plays no part: 7 or more give three
            // stars, 4 to 6 two, 3 or fewer one, however many the level allowed.
            if (count >= kThreeStarsSteps)
                return LevelStateEnum::ThreeStars;
            return count >= kTwoStarsSteps ? LevelStateEnum::TwoStars : LevelStateEnum::OneStar;
        case GameModesEnum::LimitedWater: {
            // Divided in single precision and compared in double: 2/5 and 1/5 as floats lie just
            // above 0.4 and 0.2, so exactly 40 % and 20 % left reach the higher rating.
            const float ratio = static_cast<float>(count) / static_cast<float>(max);
            const double widened = ratio;
            if (widened >= 0.4)
                return LevelStateEnum::ThreeStars;
            return widened >= 0.2 ? LevelStateEnum::TwoStars : LevelStateEnum::OneStar;
        }
        default:
            return LevelStateEnum::Passed;
    }
}

// Found by asking the rating itself, so that the marks on the counters can never disagree with
// the stars a win earns.
std::int32_t GameModeManager::CountForStars(int stars) const {
    const bool steps = GameMode == GameModesEnum::LimitedSteps;
    const std::int32_t max = steps ? stepsCounterMax : waterCounterMax;
    // Counting up makes the first hit the fewest. For three stars with 10 units of water, 3 gives
    // 0.3 and fails, 4 gives 0.4 and is returned. With 5 turns allowed no count reaches 7, so the
    // result is 6.
    for (std::int32_t count = 0; count <= max; ++count)
        if (static_cast<int>(RatingFor(GameMode, count, max)) >= stars)
            return count;
    return max + 1;
}

int GameModeManager::StarsCap() const {
    // Tested before the hint because its cap is the lower one, so a level with both extra turns
    // and a hint is capped at one star.
    if (extraStepsTaken && GameMode == GameModesEnum::LimitedSteps)
        return 1;
    return hintUsed ? 2 : 3;
}

void GameModeManager::OnHintShown() {
    hintUsed = true;
}

std::int32_t GameModeManager::GetMax() const {
    return GameMode == GameModesEnum::LimitedSteps ? StepsCounter : WaterCounter;
}

// A network that is gone counts as having no fill running, so the finish checks do not wait for it
// forever.
bool GameModeManager::FillRunning() const {
    const ConnectionManager* network = ConnectionManager::Instance.get();
    return network && network->waterAnimsCounter != 0;
}

// ---- Raising ----------------------------------------------------------------------------------

void GameModeManager::RaiseStepTick() {
    if (StepTickEvent.HasSubscribers())
        StepTickEvent.Invoke(stepsCounterMax, StepsCounter);
}

// The offer of extra turns means nothing once the level has ended; left up, it would stay over
// the level through the dialog (a winning turn that leaves ten or fewer shows it).
void GameModeManager::RaiseGameOver() {
    ShowVideoPanel(false);
    if (GameOverEvent.HasSubscribers())
        GameOverEvent.Invoke();
}

void GameModeManager::RaiseWin() {
    ShowVideoPanel(false);
    WinGameEvent.Invoke(GameMode);
}

void GameModeManager::ShowVideoPanel(bool visible) {
    if (engine::GameObject* panel = videoPanel.get())
        panel->SetActive(visible);
}

// ---- Play -------------------------------------------------------------------------------------

void GameModeManager::OnSkyBecomeClear() {
    // The task of an earlier run is stopped first; two water tasks side by side would each take a
    // unit per tick. The simple mode starts nothing here, as its check begins in OnExitFound.
    if (GameMode == GameModesEnum::LimitedWater) {
        StopTask(waterCoroutine_);
        waterCoroutine_ = StartTask(WaterCoroutine());
    } else if (GameMode == GameModesEnum::LimitedSteps) {
        StopTask(stepsFinishChecker_);
        stepsFinishChecker_ = StartTask(StepsModeFinishChecker());
    }
}

void GameModeManager::OnFinishRotate(Shape* /*shape*/, RotationType rotationType) {
    if (GameMode != GameModesEnum::LimitedSteps)
        return;
    // An undo gives its turn back. The offer is tested against the new count, so a turn from 11 to
    // 10 shows it, until a refusal makes noNum nonzero.
    StepsCounter += rotationType == RotationType::Undo ? 1 : -1;
    if (!StepTickEvent.HasSubscribers())
        return;
    if (StepsCounter <= kOfferAtSteps && noNum == 0)
        ShowVideoPanel(true);
    StepTickEvent.Invoke(stepsCounterMax, StepsCounter);
}

// The win is tested before the loss on every frame: with the turns spent, water at the exit
// still loses if a waterfall pours when the last fill ends.
engine::Task GameModeManager::StepsModeFinishChecker() {
    while (true) {
        const ConnectionManager* network = ConnectionManager::Instance.get();
        // When HasTeeSluvet is true the win also waits until no fill runs; otherwise a found exit
        // with no waterfall pouring wins even in the middle of a fill.
        const bool hasTee = network && network->HasTeeSluvet();
        if (exitFound && waterMultiplier == 0 && (!hasTee || !FillRunning())) {
            RaiseWin();
            co_return;
        }
        // Water set moving by the last turn may still reach the exit, so having no turns left
        // loses only once the fills have ended.
        if (!FillRunning() && StepsCounter <= 0) {
            RaiseGameOver();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

// One unit of water is spent per tick while any waterfall pours, however many pour.
engine::Task GameModeManager::WaterCoroutine() {
    // The wait comes before the loop, so no unit is spent at the very moment the task starts.
    co_await engine::WaitSeconds{waterDrainSpeed};
    while (true) {
        if (waterMultiplier >= 1)
            --WaterCounter;
        if (WaterTickEvent.HasSubscribers() && waterMultiplier != 0)
            WaterTickEvent.Invoke(waterCounterMax, WaterCounter);
        if (waterMultiplier == 0 && !FillRunning() && exitFound) {
            RaiseWin();
            co_return;
        }
        // The tick that spends the last unit does so with a waterfall pouring, which fails the win
        // test above. A win therefore needs a unit left after the last pouring tick: with 3 units,
        // the third such tick leaves 0 and loses.
        if (WaterCounter <= 0) {
            RaiseGameOver();
            if (ConnectionManager* network = ConnectionManager::Instance.get())
                network->DrainAllWater();
            co_return;
        }
        co_await engine::WaitSeconds{waterDrainSpeed};
    }
}

// The exit is reached by the exit piece's own fill, which is still running at that moment, so
// a win without limits waits for the fills to end and then asks whether the exit still holds
// water.
engine::Task GameModeManager::SimpleModeFinishChecker() {
    while (FillRunning())
        co_await engine::NextFrame{};
    if (exitFound)
        RaiseWin();
}

void GameModeManager::OnWaterFallTurnedOn() {
    if (GameMode == GameModesEnum::LimitedWater && WaterCounter == 0) {
        RaiseGameOver();
        return;
    }
    ++waterMultiplier;
    PlaySound(AudioClipEnum::WaterFallIn);
}

void GameModeManager::OnWaterFallTurnOff() {
    // Waterfalls can overlap, and the closing sound waits for the last of them: going from 2 to 1
    // is silent, from 1 to 0 plays it.
    if (--waterMultiplier == 0)
        PlaySound(AudioClipEnum::WaterFallOut);
}

void GameModeManager::OnExitFound() {
    // In the limited modes the flag is enough, since their running task polls it. In the simple
    // mode a second find replaces the check still waiting, so that one win is not raised twice.
    exitFound = true;
    if (GameMode != GameModesEnum::Simple)
        return;
    StopTask(simpleFinishChecker_);
    simpleFinishChecker_ = StartTask(SimpleModeFinishChecker());
}

// A simple-mode check that is still waiting is left to run; it reads the flag when the fills end
// and then raises nothing.
void GameModeManager::OnExitLost() {
    exitFound = false;
}

// ---- The extra-steps offer and the restart ----------------------------------------------------

void GameModeManager::VideoGetSteps() {
    StepsCounter += kExtraSteps;
    extraStepsTaken = true;
    // Raised after both fields are set, so a listener that asks for the stars cap during the tick
    // already gets the lowered one. From 3 turns left, the tick reports 8.
    RaiseStepTick();
    ShowVideoPanel(false);
}

void GameModeManager::NoPlayVideo() {
    // Any nonzero count keeps OnFinishRotate from showing the offer. OnRestart does not reset it,
    // so a refusal also holds after a restart.
    ++noNum;
    Prefs().SetInt(kNoNumKey, noNum);
    ShowVideoPanel(false);
}

void GameModeManager::OnRestart() {
    exitFound = false;
    extraStepsTaken = false;
    StopTask(simpleFinishChecker_);
    // The ticks pass the maximum as the count because the counters are refilled only below.
    // hintUsed is left alone, so its cap outlasts the restart.
    if (GameMode == GameModesEnum::LimitedSteps && StepTickEvent.HasSubscribers())
        StepTickEvent.Invoke(stepsCounterMax, stepsCounterMax);
    if (GameMode == GameModesEnum::LimitedWater && WaterTickEvent.HasSubscribers())
        WaterTickEvent.Invoke(waterCounterMax, waterCounterMax);
    StepsCounter = stepsCounterMax;
    WaterCounter = waterCounterMax;
}

void GameModeManager::StopPlay() {
    StopTask(waterCoroutine_);
    StopTask(stepsFinishChecker_);
    StopTask(simpleFinishChecker_);
    ShowVideoPanel(false);
}

// The simple mode is left out because its check never looks at waterMultiplier, so a spill there
// does not delay the win.
bool GameModeManager::SpillKeepsWinBack() const {
    return GameMode != GameModesEnum::Simple && exitFound && waterMultiplier > 0;
}

}  // namespace aqueduct
