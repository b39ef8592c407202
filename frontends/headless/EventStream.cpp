// EventStream: collects every raised event and log line of a run, in order.

#include "frontends/headless/EventStream.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/events/EventLog.h"
#include "engine/log/Log.h"

namespace aqueduct {

EventStream::EventStream(engine::World& world, std::ostream* print) : world_(world), print_(print) {
    // Both callbacks hold this object's address, so it must stay in place until the destructor has
    // taken them off.
    engine::EventLog::SetObserver(
        [this](std::string_view event, const nlohmann::ordered_json& fields) {
            Add(event, fields);
        });
    logSink_ = engine::Log::AddSink([this](std::string_view text, bool error) {
        Add("Log", {{"text", std::string(text)}, {"error", error}});
    });
}

EventStream::~EventStream() {
    engine::EventLog::SetObserver(nullptr);
    engine::Log::RemoveSink(logSink_);
}

void EventStream::Add(std::string_view event, const nlohmann::ordered_json& fields) {
    Line line;
    // Rounded to four decimals to keep the printed time short: 3.250049 becomes 3.25.
    line["t"] = std::round(world_.clock().time * 10000.0) / 10000.0;
    line["frame"] = world_.clock().frameCount;
    line["event"] = std::string(event);
    // The fields follow the three fixed keys in their own order; one that bears a fixed key's name
    // replaces that value. Fields that are not an object add nothing.
    if (fields.is_object())
        for (auto& [key, value] : fields.items())
            line[key] = value;
    // Print before the move below, which leaves the line without its contents.
    if (print_)
        *print_ << Text(line) << '\n';
    lines_.push_back(std::move(line));
}

std::string EventStream::Text(const Line& line) {
    return line.dump(-1, ' ', false, Line::error_handler_t::replace);
}

}  // namespace aqueduct
