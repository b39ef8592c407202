// What the page's browser test asks of the running game: where to click, how many frames ran,
// and a switch request to a server of the test's own.
#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

#include "app/web/PageGame.h"
#include "engine/core/World.h"
#include "frontends/headless/ScriptPlayer.h"
#include "game/board/BoardManager.h"
#include "game/services/AdsManagerInfo.h"
#include "game/services/Const.h"
#include "game/services/ReleaseSettings.h"

namespace {

// The object a target names: {"cell": 2} (the piece of board cell 2) or {"object": "NextButton"}.
engine::GameObject* Find(engine::World& world, const nlohmann::json& target) {
    if (target.contains("cell") && target["cell"].is_number_integer())
        return aqueduct::BoardManager::CellColliderObject(target["cell"].get<int>());
    if (target.contains("object") && target["object"].is_string())
        return world.Find(target["object"].get<std::string>());
    return nullptr;
}

}  // namespace

// The point of the page (CSS pixels from the canvas's top left) where a finger would tap the
// target, as {"x": .., "y": ..}; "null" when the game has no such target to tap.
extern "C" EMSCRIPTEN_KEEPALIVE const char* aq_test_point(const char* targetJson) {
    static std::string answer;
    answer = "null";
    aqueduct::PageGame* game = aqueduct::PageGame::Running();
    const auto target = nlohmann::json::parse(targetJson, nullptr, false);
    engine::GameObject* object = game && target.is_object() ? Find(game->world(), target) : nullptr;
    const auto point = object ? aqueduct::ScriptPlayer::TapPointOf(*object) : std::nullopt;
    if (point) {
        const glm::vec2 page = game->runner().PagePoint(*point);
        answer = nlohmann::json{{"x", page.x}, {"y", page.y}}.dump();
    }
    return answer.c_str();
}

// Frames the game has run.
extern "C" EMSCRIPTEN_KEEPALIVE double aq_test_frames() {
    aqueduct::PageGame* game = aqueduct::PageGame::Running();
    return game ? static_cast<double>(game->world().clock().frameCount) : 0.0;
}

// Starts the switch request as the game would, with the release's settings but sent to `url`.
extern "C" EMSCRIPTEN_KEEPALIVE int aq_test_request_server(const char* url) {
    aqueduct::PageGame* game = aqueduct::PageGame::Running();
    aqueduct::AdsManagerInfo* bridge = aqueduct::AdsManagerInfo::Instance.get();
    std::string error;
    if (!game || !bridge || !aqueduct::ReleaseSettings::Load(game->world().resources(), error))
        return 0;
    aqueduct::Const::SERVER_URL = url;
    bridge->StartTask(bridge->RequestServer());
    return 1;
}
