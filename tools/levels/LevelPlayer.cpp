// LevelPlayer: plays a level in the real game, headless.

#include "tools/levels/LevelPlayer.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iostream>

#include <unistd.h>

#include "content/ContentRegistry.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "frontends/headless/EventStream.h"
#include "frontends/headless/Script.h"
#include "frontends/headless/ScriptPlayer.h"
#include "game/board/BoardManager.h"
#include "game/board/Tags.h"
#include "game/flow/LevelLoader.h"
#include "game/flow/SceneController.h"
#include "game/rules/ExtraStepsPanel.h"

namespace aqueduct::levels {
namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr double kTimeout = 90.0;
constexpr int kOfferAtTurnsLeft = 10;

// A data directory of the run's own, removed afterwards.
class ScratchDir {
  public:
    ScratchDir() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("aqueduct-levels-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// In a turn-limited level the referee offers extra turns once ten or fewer are left and ignores
// taps on pieces while the offer is up; the player declines it, as a player in a hurry would,
// once it takes presses.
nlohmann::json TapScript(const std::vector<LevelSolver::Tap>& taps, int stepsNum) {
    nlohmann::json steps = nlohmann::json::array();
    steps.push_back({{"waitFor", "LevelSceneLoadedEvent"}, {"timeout", kTimeout}});
    steps.push_back({{"waitFor", "SkyBecomeClear"}, {"timeout", kTimeout}});
    steps.push_back({{"wait", LevelPlayer::kFirstTapDelay}});
    int total = 0;
    for (const auto& tap : taps)
        total += tap.turns;
    const int offerAfter = stepsNum > 0 ? std::max(1, stepsNum - kOfferAtTurnsLeft) : 0;
    int made = 0;
    for (const auto& tap : taps)
        for (int turn = 0; turn < tap.turns; ++turn) {
            steps.push_back({{"tap", {{"cell", tap.cell}}}});
            steps.push_back({{"wait", LevelPlayer::kTapInterval}});
            if (++made == offerAfter && made < total) {
                // The offer takes no presses for its first moments.
                steps.push_back({{"wait", ExtraStepsPanel::kDeafSeconds}});
                steps.push_back({{"tap", {{"object", "NoPlayVideoButton"}}}});
                steps.push_back({{"wait", LevelPlayer::kTapInterval}});
            }
        }
    steps.push_back({{"waitFor", "WinGameEvent"}, {"timeout", kTimeout}});
    return steps;
}

}  // namespace

LevelPlayer::Result LevelPlayer::Play(const std::optional<std::filesystem::path>& contentDir,
                                      int chapter, int level,
                                      const std::vector<LevelSolver::Tap>& taps, int stepsNum) {
    Result result;
    ScratchDir data;
    engine::World world;
    world.app().persistentDataPath = data.path();
    world.prefs().Open(data.path());
    // Past the first start, so the game opens on the menu and the level is started from there.
    world.prefs().SetInt(Tags::FIRST_START, 0);
    EventStream events(world, nullptr);
    ContentRegistry::Register(world, contentDir);
    world.scenes().LoadSceneAsync(Tags::SCENE_MAIN);

    auto menuLoaded = [&] {
        for (const auto& line : events.Lines())
            if (line.value("event", "") == "SceneLoaded" && line.value("scene", "") == "Menu")
                return true;
        return false;
    };
    // The menu is settled once its fade-in has ended; a level started earlier is not switched to.
    auto settled = [&] {
        const SceneController* controller = SceneController::Instance.get();
        return menuLoaded() && controller && !controller->isFading &&
               controller->FaderCanvasGroup && controller->FaderCanvasGroup->alpha == 0.0f;
    };
    while (!settled() && world.clock().time < kTimeout)
        world.Step(kDt);
    if (!LevelLoader::Instance) {
        result.failure = "the game did not reach the menu";
        return result;
    }
    const std::size_t from = events.Count();
    LevelLoader::Instance->StartLevel(nullptr, chapter, level);

    std::string error;
    auto script = Script::Parse(TapScript(taps, stepsNum), error);
    ScriptPlayer player(std::move(*script), events, BoardManager::CellColliderObject);
    double clearAt = -1.0;
    for (std::size_t next = from;;) {
        const auto status = player.Update(world);
        for (; next < events.Count(); ++next) {
            const auto& line = events.Lines()[next];
            const std::string event = line.value("event", "");
            if (event == "SkyBecomeClear" && clearAt < 0)
                clearAt = world.clock().time;
            result.exitFound = result.exitFound || event == "ExitFoundEvent";
            if (event == "WinGameEvent") {
                result.won = true;
                result.stars = line.value("stars", -1);
            }
            result.lost = result.lost || event == "GameOverEvent";
        }
        if (result.won || result.lost)
            break;
        if (status == ScriptPlayer::Status::Failed) {
            result.failure = player.failure();
            break;
        }
        if (status != ScriptPlayer::Status::Running) {
            result.failure = "the script ended without a decision";
            break;
        }
        world.Step(kDt);
    }
    if (std::getenv("AQ_LEVELS_TRACE"))
        for (const auto& line : events.Lines())
            std::cerr << line.dump() << "\n";
    result.seconds = clearAt < 0 ? 0.0 : world.clock().time - clearAt;
    if (result.lost && result.failure.empty())
        result.failure = "the level was lost (GameOverEvent)";
    return result;
}

}  // namespace aqueduct::levels
