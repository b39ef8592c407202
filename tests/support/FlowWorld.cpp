// FlowWorld: a running game for tests.

#include "support/FlowWorld.h"

#include "content/ContentRegistry.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenRect.h"
#include "game/flow/CameraMan.h"
#include "game/flow/CloudsParticles.h"
#include "game/flow/SceneController.h"
#include "support/TempFolder.h"

namespace aqueduct {

std::filesystem::path FlowWorld::FreshDataDir(const std::string& name) {
    return testing_support::TempFolder("flow-" + name);
}

FlowWorld::FlowWorld(const std::filesystem::path& dataDir, BeforeContent beforeContent,
                     std::optional<std::filesystem::path> contentDir)
    : world_(std::make_unique<engine::World>()) {
    // The stream is attached before content is registered and the scene load begins, so that lines
    // from the start of the game can be collected.
    events_ = std::make_unique<EventStream>(*world_, nullptr);
    world_->app().persistentDataPath = dataDir;
    world_->prefs().Open(dataDir);
    // The hook sees open preferences but no registered content yet, which lets a test add search
    // folders or change settings ahead of the registration.
    if (beforeContent)
        beforeContent(*world_);
    ContentRegistry::Register(*world_, contentDir);
    // The load is asynchronous: the constructor runs no frame, so the test must step the world
    // before it relies on the scene.
    world_->scenes().LoadSceneAsync("MainScene");
}

bool FlowWorld::TapScreenObject(const std::string& name) {
    engine::GameObject* object = world_->Find(name);
    auto* rect = object ? object->GetComponent<engine::ScreenRect>() : nullptr;
    if (!rect)
        return false;
    const glm::vec2 centre = rect->ScreenRectangle().Center();
    // Press and release are in separate frames, so a tap moves the game on by two frames.
    world_->input().PointerDown(1, centre);
    Step();
    world_->input().PointerUp(1, centre);
    Step();
    return true;
}

FlowWorld::~FlowWorld() {
    // Left to themselves, members are destroyed in reverse order, the stream first. Resetting by
    // hand ends the world while the stream still exists.
    world_.reset();
    events_.reset();
}

void FlowWorld::ListenForClearSky() {
    // Step calls this after each frame until the clouds exist; the flag then keeps a second
    // subscription from counting one clear sky twice.
    if (listening_)
        return;
    SceneController* controller = SceneController::Instance.get();
    if (!controller || !controller->cameraMan || !controller->cameraMan->clouds)
        return;
    controller->cameraMan->clouds->SkyBecomeClear.Add(this, [this] { ++skyClearCount_; });
    listening_ = true;
}

void FlowWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        world_->Step(kDt);
        ListenForClearSky();
    }
}

void FlowWorld::RunFor(double seconds) {
    // Rounds to the nearest frame: 0.4 s becomes 24 frames.
    Step(static_cast<int>(seconds / kDt + 0.5));
}

bool FlowWorld::RunUntil(const std::function<bool()>& done, double timeoutSeconds) {
    // The limit is in game time, not real time. The predicate is tested before the first step, so
    // a condition that already holds costs no frame.
    const double end = world_->clock().time + timeoutSeconds;
    while (!done()) {
        if (world_->clock().time >= end)
            return false;
        Step();
    }
    return true;
}

bool FlowWorld::RunUntilEvent(const std::string& event, const nlohmann::ordered_json& with,
                              double timeoutSeconds, std::size_t from) {
    // Find answers with the line count when nothing matches, so a smaller index means the line has
    // come.
    return RunUntil([&] { return Find(event, with, from) < LineCount(); }, timeoutSeconds);
}

bool FlowWorld::SettleInMenu() {
    if (!RunUntilEvent("SceneLoaded", {{"scene", "Menu"}}))
        return false;
    return RunUntilFaded();
}

bool FlowWorld::RunUntilFaded(double timeoutSeconds) {
    return RunUntil(
        [] {
            // Looked up anew each time; while there is no controller or fader the answer is false
            // and the waiting goes on.
            SceneController* controller = SceneController::Instance.get();
            return controller && !controller->isFading && controller->FaderCanvasGroup &&
                   controller->FaderCanvasGroup->alpha == 0.0f;
        },
        timeoutSeconds);
}

std::size_t FlowWorld::Find(const std::string& event, const nlohmann::ordered_json& with,
                            std::size_t from) const {
    const auto& lines = Lines();
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (lines[i].value("event", "") != event)
            continue;
        bool matches = true;
        // Only the fields in `with` are compared: extra fields in the line are ignored, a missing
        // one is a mismatch, and an empty `with` matches on the event name alone.
        for (auto& [key, value] : with.items())
            matches = matches && lines[i].contains(key) && lines[i][key] == value;
        if (matches)
            return i;
    }
    return lines.size();
}

std::size_t FlowWorld::Count(const std::string& event, const nlohmann::ordered_json& with,
                             std::size_t from) const {
    std::size_t n = 0;
    // Each search resumes one past the last match. With matches at 2 and 5 among 8 lines, Find
    // gives 2, 5 and then 8, which ends the loop with a count of 2.
    for (std::size_t i = Find(event, with, from); i < LineCount(); i = Find(event, with, i + 1))
        ++n;
    return n;
}

}  // namespace aqueduct
