#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace aqueduct {

// Collects every raised event and log line of a run, in order, as the event lines the harness
// prints: {"t": 3.25, "frame": 195, "event": "ExitFoundEvent", ...}. It observes only; it never
// subscribes to an event. Optionally prints each line as it happens.
class EventStream {
  public:
    using Line = nlohmann::ordered_json;

    EventStream(engine::World& world, std::ostream* print);
    ~EventStream();
    EventStream(const EventStream&) = delete;
    EventStream& operator=(const EventStream&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    // A line as printed: compact JSON, always valid. Texts from outside (a folder's name, a
    // chapter name read from a save) may hold bytes that are not UTF-8; they are printed as
    // U+FFFD instead of ending the program.
    static std::string Text(const Line& line);
    std::size_t Count() const { return lines_.size(); }

  private:
    void Add(std::string_view event, const nlohmann::ordered_json& fields);

    engine::World& world_;
    std::ostream* print_;
    std::vector<Line> lines_;
    int logSink_ = 0;
};

}  // namespace aqueduct
