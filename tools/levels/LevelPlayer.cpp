// LevelPlayer: plays a level in the real game, headless.

#include "tools/levels/LevelPlayer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>

#include <unistd.h>

#include "content/ContentRegistry.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenButton.h"
#include "frontends/headless/EventStream.h"
#include "frontends/headless/Script.h"
#include "frontends/headless/ScriptPlayer.h"
#include "game/board/BoardManager.h"
#include "game/board/Tags.h"
#include "game/flow/LevelLoader.h"
#include "game/flow/SceneController.h"

namespace aqueduct::levels {
namespace {

constexpr double kTimeout = 90.0;
constexpr int kOfferAtTurnsLeft = 10;
constexpr const char* kDeclineButton = "NoPlayVideoButton";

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

// The player's actions in order: a tap on a piece per quarter turn; in a turn-limited level the
// referee offers extra turns once ten or fewer are left and ignores taps on pieces while the
// offer is up, so the player declines it, as a player in a hurry would.
std::vector<nlohmann::json> Actions(const std::vector<LevelSolver::Tap>& taps, int stepsNum) {
    int total = 0;
    for (const auto& tap : taps)
        total += tap.turns;
    const int offerAfter = stepsNum > 0 ? std::max(1, stepsNum - kOfferAtTurnsLeft) : 0;
    std::vector<nlohmann::json> actions;
    int made = 0;
    for (const auto& tap : taps)
        for (int turn = 0; turn < tap.turns; ++turn) {
            actions.push_back({{"tap", {{"cell", tap.cell}}}});
            if (++made == offerAfter && made < total)
                actions.push_back({{"tap", {{"object", kDeclineButton}}}});
        }
    return actions;
}

bool IsDecline(const nlohmann::json& action) {
    return action["tap"].value("object", "") == kDeclineButton;
}

// The offer shows, and its first moments, when it takes no presses, are over.
bool DeclineTakesPresses(engine::World& world) {
    const engine::GameObject* button = world.Find(kDeclineButton);
    const auto* choice = button ? button->GetComponent<engine::ScreenButton>() : nullptr;
    return choice && choice->interactable;
}

// Frames from the clear sky to the release of action k. The actions are laid on the clock, not
// after one another, so that they come at the same moments whatever the step.
std::uint64_t ReleaseFrame(std::size_t k, float dt) {
    const double at =
        LevelPlayer::kFirstTapDelay + LevelPlayer::kTapInterval * static_cast<double>(k);
    return static_cast<std::uint64_t>(std::llround(at / static_cast<double>(dt)));
}

}  // namespace

LevelPlayer::Result LevelPlayer::Play(const std::optional<std::filesystem::path>& contentDir,
                                      int chapter, int level,
                                      const std::vector<LevelSolver::Tap>& taps, int stepsNum,
                                      float dt) {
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
        world.Step(dt);
    if (!LevelLoader::Instance) {
        result.failure = "the game did not reach the menu";
        return result;
    }
    const std::size_t from = events.Count();
    LevelLoader::Instance->StartLevel(nullptr, chapter, level);

    const std::vector<nlohmann::json> actions = Actions(taps, stepsNum);
    std::optional<ScriptPlayer> tapping;
    std::size_t nextAction = 0;
    std::optional<std::uint64_t> clearFrame;
    double clearAt = -1.0;
    const double giveUpAt = world.clock().time + kTimeout;
    for (std::size_t next = from;;) {
        for (; next < events.Count(); ++next) {
            const auto& line = events.Lines()[next];
            const std::string event = line.value("event", "");
            if (event == "SkyBecomeClear" && !clearFrame) {
                clearFrame = world.clock().frameCount;
                clearAt = world.clock().time;
            }
            result.exitFound = result.exitFound || event == "ExitFoundEvent";
            if (event == "WinGameEvent") {
                result.won = true;
                result.stars = line.value("stars", -1);
            }
            result.lost = result.lost || event == "GameOverEvent";
        }
        if (result.won || result.lost)
            break;
        if (world.clock().time > giveUpAt) {
            result.failure = !clearFrame ? "the sky did not clear within " +
                                               std::to_string(static_cast<int>(kTimeout)) + " s"
                                         : "no decision within " +
                                               std::to_string(static_cast<int>(kTimeout)) + " s";
            break;
        }
        // A tap presses in one frame and releases in the next, so it is begun two frames before
        // the frame of its release; the offer is declined once it shows and takes presses, as a
        // player would.
        if (!tapping && clearFrame && nextAction < actions.size() &&
            world.clock().frameCount + 2 >= *clearFrame + ReleaseFrame(nextAction, dt) &&
            (!IsDecline(actions[nextAction]) || DeclineTakesPresses(world))) {
            std::string error;
            auto tap = Script::Parse(nlohmann::json::array({actions[nextAction]}), error);
            if (!tap) {
                result.failure = "the tap " + actions[nextAction].dump() + " is no step: " + error;
                break;
            }
            tapping.emplace(std::move(*tap), events, BoardManager::CellColliderObject);
            ++nextAction;
        }
        if (tapping) {
            const auto status = tapping->Update(world);
            if (status == ScriptPlayer::Status::Failed) {
                result.failure = tapping->failure();
                break;
            }
            if (status != ScriptPlayer::Status::Running)
                tapping.reset();
        }
        world.Step(dt);
    }
    if (std::getenv("AQ_LEVELS_TRACE"))
        for (const auto& line : events.Lines())
            std::cerr << EventStream::Text(line) << "\n";
    // From the level scene's arrival on; the sounds are left out, since their fades and loops
    // run on the clock and say nothing about the level.
    bool inLevel = false;
    for (std::size_t i = from; i < events.Count(); ++i) {
        EventStream::Line line = events.Lines()[i];
        const std::string event = line.value("event", "");
        inLevel = inLevel || event == "LevelSceneLoadedEvent";
        if (!inLevel || event == "PlaySound" || event == "StopSound")
            continue;
        line.erase("t");
        line.erase("frame");
        result.log.push_back(EventStream::Text(line));
    }
    result.seconds = clearAt < 0 ? 0.0 : world.clock().time - clearAt;
    if (result.lost && result.failure.empty())
        result.failure = "the level was lost (GameOverEvent)";
    return result;
}

}  // namespace aqueduct::levels
