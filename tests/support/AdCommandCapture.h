/*
 * The constructor installs a static observer on the event log and the destructor clears it, so the
 * observed code must run while the object is alive; an AdCommand line without a message is kept as
 * an empty string.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/events/EventLog.h"

namespace aqueduct::testing {

// Collects the "message" of every "AdCommand" event line while it lives.
class AdCommandCapture {
  public:
    AdCommandCapture() {
        engine::EventLog::SetObserver(
            [this](std::string_view event, const nlohmann::ordered_json& fields) {
                if (event == "AdCommand")
                    messages_.push_back(fields.value("message", std::string()));
            });
    }
    ~AdCommandCapture() { engine::EventLog::SetObserver(nullptr); }
    // The observer holds this object's address, so a copy would not receive messages, and its
    // destructor would clear the observer early.
    AdCommandCapture(const AdCommandCapture&) = delete;
    AdCommandCapture& operator=(const AdCommandCapture&) = delete;

    const std::vector<std::string>& messages() const { return messages_; }

  private:
    std::vector<std::string> messages_;
};

}  // namespace aqueduct::testing
