#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "frontends/headless/EventStream.h"

namespace aqueduct {

// A running game for tests: a world with the real content registered, the main scene loading
// and every event line collected. It listens to the cloud cover's SkyBecomeClear as the level's
// own subscribers will, so that the clear sky is raised and seen.
class FlowWorld {
  public:
    static constexpr float kDt = 1.0f / 60.0f;
    using BeforeContent = std::function<void(engine::World&)>;

    // `contentDir` is a designer's content folder, searched before the built-in content.
    explicit FlowWorld(const std::filesystem::path& dataDir, BeforeContent beforeContent = {},
                       std::optional<std::filesystem::path> contentDir = std::nullopt);
    ~FlowWorld();

    engine::World& world() { return *world_; }
    void Step(int frames = 1);
    void RunFor(double seconds);
    // Steps until the predicate holds; false when the time ran out first.
    bool RunUntil(const std::function<bool()>& done, double timeoutSeconds = 20.0);
    // Steps until a line with this event (and these fields) has come after line `from`.
    bool RunUntilEvent(const std::string& event, const nlohmann::ordered_json& with = {},
                       double timeoutSeconds = 20.0, std::size_t from = 0);
    // Presses and releases a finger on the middle of the named screen control (false when there
    // is no such control).
    bool TapScreenObject(const std::string& name);
    // Starts the game and waits until the ordinary start has shown the menu and its fade ended.
    bool SettleInMenu();
    // Steps until the fader is clear and no fade runs: until then it takes every touch.
    bool RunUntilFaded(double timeoutSeconds = 20.0);

    const std::vector<EventStream::Line>& Lines() const { return events_->Lines(); }
    std::size_t LineCount() const { return events_->Count(); }
    std::size_t Count(const std::string& event, const nlohmann::ordered_json& with = {},
                      std::size_t from = 0) const;
    // The index of the first matching line at or after `from`, or the line count.
    std::size_t Find(const std::string& event, const nlohmann::ordered_json& with = {},
                     std::size_t from = 0) const;
    int skyClearCount() const { return skyClearCount_; }

    // A fresh, empty data directory of the running test's own, kept until the test ends (a
    // second launch may use it after this world is gone).
    static std::filesystem::path FreshDataDir(const std::string& name);

  private:
    void ListenForClearSky();

    std::unique_ptr<engine::World> world_;
    std::unique_ptr<EventStream> events_;
    bool listening_ = false;
    int skyClearCount_ = 0;
};

}  // namespace aqueduct
