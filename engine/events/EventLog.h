#pragma once

#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The engine-level observer of raised events. Events report themselves here at the moment they
// are raised; observing never counts as subscribing. The game may also emit lines of its own
// (a sound that starts, a save written).
class EventLog {
  public:
    using Observer =
        std::function<void(std::string_view event, const nlohmann::ordered_json& fields)>;

    static bool Active() { return static_cast<bool>(Slot()); }
    static void SetObserver(Observer observer) { Slot() = std::move(observer); }
    static void Emit(std::string_view event, const nlohmann::ordered_json& fields = {}) {
        if (auto& observer = Slot())
            observer(event, fields);
    }

  private:
    static Observer& Slot() {
        static Observer observer;
        return observer;
    }
};

}  // namespace engine
