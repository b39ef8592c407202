// What the page's browser test asks of the running game: where to click, how many frames ran
// and how much game time passed, what the camera shows, where the screen buttons take touches,
// what a screen text says, how far every control's touches reach, the progress held, a switch
// request to a server of the test's own, and the frame held on the canvas with its read-back.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "app/TouchReach.h"
#include "app/web/PageGame.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "frontends/headless/ScriptPlayer.h"
#include "game/board/AbstractCell.h"
#include "game/board/BoardManager.h"
#include "game/progress/SaveManager.h"
#include "game/progress/cloud/JsonHelper.h"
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

// A rectangle of the engine's screen (origin bottom left) in CSS pixels of the page.
nlohmann::json PageRect(const aqueduct::PageGame& game, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 p = game.runner().PagePoint(a), q = game.runner().PagePoint(b);
    return {{"left", std::min(p.x, q.x)},
            {"top", std::min(p.y, q.y)},
            {"right", std::max(p.x, q.x)},
            {"bottom", std::max(p.y, q.y)}};
}

const char* Answer(const nlohmann::json& value) {
    static std::string answer;
    answer = value.dump();
    return answer.c_str();
}

// The square of a board cell on the ground, as the main camera shows it.
nlohmann::json CellOnScreen(const aqueduct::PageGame& game, const engine::Camera& camera,
                            const engine::GameObject& cell) {
    const glm::vec3 centre = cell.transform().position();
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const glm::vec3 corner : {glm::vec3(-0.5f, 0, -0.5f), glm::vec3(0.5f, 0, -0.5f),
                                   glm::vec3(-0.5f, 0, 0.5f), glm::vec3(0.5f, 0, 0.5f)}) {
        const glm::vec3 p = camera.WorldToScreenPoint(centre + corner);
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    const auto* kind = cell.GetComponent<aqueduct::AbstractCell>();
    return {
        {"link", kind ? engine::EnumNames<aqueduct::LinkTypeEnum>::Name(kind->LinkType) : "none"},
        {"rect", PageRect(game, lo, hi)}};
}

}  // namespace

// The page (CSS pixels from the canvas's top left) where a finger would tap the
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

// Game time in seconds.
extern "C" EMSCRIPTEN_KEEPALIVE double aq_test_time() {
    aqueduct::PageGame* game = aqueduct::PageGame::Running();
    return game ? game->world().clock().time : 0.0;
}

// The main camera: {"size": orthographic size, "x", "y", "z": its position}; "null" without one.
extern "C" EMSCRIPTEN_KEEPALIVE const char* aq_test_camera() {
    const engine::Camera* camera = engine::Camera::main();
    if (!aqueduct::PageGame::Running() || !camera)
        return Answer(nullptr);
    const glm::vec3 at = camera->transform().position();
    return Answer({{"size", camera->orthographicSize}, {"x", at.x}, {"y", at.y}, {"z", at.z}});
}

// Every cell of the board (the source and the exit among them) as the camera shows it, each
// {"link": "In" | "Out" | "Regular", "rect": {left, top, right, bottom}} in CSS pixels.
extern "C" EMSCRIPTEN_KEEPALIVE const char* aq_test_board() {
    aqueduct::PageGame* game = aqueduct::PageGame::Running();
    const engine::Camera* camera = engine::Camera::main();
    const aqueduct::BoardManager* board = aqueduct::BoardManager::Instance.get();
    nlohmann::json cells = nlohmann::json::array();
    if (game && camera && board)
        for (const auto& ref : board->boardCellList)
            if (const engine::GameObject* cell = ref.get())
                cells.push_back(CellOnScreen(*game, *camera, *cell));
    return Answer(cells);
}

// Every control a player could press now (screen buttons and 3D buttons; an open panel's own
// only) with its middle and the side of the largest square about it, up to `enough`, whose
// touches all land on it, in CSS pixels: [{"name", "x", "y", "reach"}].
extern "C" EMSCRIPTEN_KEEPALIVE const char* aq_test_touch_reach(double enough) {
    aqueduct::PageGame* game = aqueduct::PageGame::Running();
    nlohmann::json controls = nlohmann::json::array();
    if (!game)
        return Answer(controls);
    const auto& runner = game->runner();
    const float perCss =
        1.0f / (runner.PagePoint({1.0f, 0.0f}).x - runner.PagePoint({0.0f, 0.0f}).x);
    engine::World& world = game->world();
    for (const aqueduct::TouchReach::Control& control :
         aqueduct::TouchReach::PressableControls(world)) {
        const float reach = aqueduct::TouchReach::ReachOf(
            world, control, static_cast<float>(enough) * perCss, 2.0f * perCss);
        const glm::vec2 at = runner.PagePoint(control.centre);
        controls.push_back(
            {{"name", control.object->name}, {"x", at.x}, {"y", at.y}, {"reach", reach / perCss}});
    }
    return Answer(controls);
}

// Every screen button shown, with the rectangle it is drawn in and the one it takes touches in,
// in CSS pixels: [{"name", "drawn": {..}, "touch": {..}}].
extern "C" EMSCRIPTEN_KEEPALIVE const char* aq_test_screen_buttons() {
    aqueduct::PageGame* game = aqueduct::PageGame::Running();
    nlohmann::json buttons = nlohmann::json::array();
    if (!game)
        return Answer(buttons);
    for (engine::GameObject* object : game->world().AllObjects()) {
        const auto* rect = object->GetComponent<engine::ScreenRect>();
        if (!rect || !object->GetComponent<engine::ScreenButton>() || !object->activeInHierarchy())
            continue;
        const engine::ScreenRect::Rect drawn = rect->ScreenRectangle();
        const engine::ScreenRect::Rect touch = engine::Input::TouchRectOf(*rect);
        buttons.push_back({{"name", object->name},
                           {"drawn", PageRect(*game, drawn.min, drawn.max)},
                           {"touch", PageRect(*game, touch.min, touch.max)}});
    }
    return Answer(buttons);
}

// What the screen text on the named object, or the first one under it, says; "null" without one.
extern "C" EMSCRIPTEN_KEEPALIVE const char* aq_test_text(const char* name) {
    aqueduct::PageGame* game = aqueduct::PageGame::Running();
    const engine::GameObject* object = game ? game->world().Find(name) : nullptr;
    const auto* text = object ? object->GetComponentInChildren<engine::ScreenText>() : nullptr;
    return text ? Answer(text->text) : Answer(nullptr);
}

// The progress the store holds, as the cloud text writes it; "null" while it holds none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* aq_test_progress() {
    const aqueduct::SaveManager* store = aqueduct::SaveManager::Instance.get();
    if (!aqueduct::PageGame::Running() || !store || !store->ChaptersData)
        return Answer(nullptr);
    return Answer(JsonHelper::ToJson(*store->ChaptersData));
}

// Holds the page at its next frame, drawn on the canvas and read back (WebRunner::HoldAtNextFrame).
extern "C" EMSCRIPTEN_KEEPALIVE int aq_test_hold_frame() {
    aqueduct::PageGame* game = aqueduct::PageGame::Running();
    if (!game)
        return 0;
    game->runner().HoldAtNextFrame();
    return 1;
}

// The held frame's read-back: {"width", "height", "pixels": where its RGBA rows from the top lie
// in the module's memory}; "null" until the page holds a frame.
extern "C" EMSCRIPTEN_KEEPALIVE const char* aq_test_held_frame() {
    aqueduct::PageGame* game = aqueduct::PageGame::Running();
    if (!game || game->runner().heldFrame().empty())
        return Answer(nullptr);
    const desktop::RgbaImage& frame = game->runner().heldFrame();
    return Answer({{"width", frame.width},
                   {"height", frame.height},
                   {"pixels", reinterpret_cast<std::uintptr_t>(frame.rgba.data())}});
}
