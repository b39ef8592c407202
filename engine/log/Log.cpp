// Log: the engine's log: plain lines and error lines.

#include "engine/log/Log.h"

#include <map>

namespace engine {
namespace {

// Hands each logged line, with its error flag, to the registered sinks in ascending id order. Info
// and Error both go through Write, and the id AddSink returns is what RemoveSink needs. LogCapture
// is itself such a sink, registered from construction to destruction.
struct Sinks {
    std::map<int, Log::Sink> byId;
    int next = 1;
};

Sinks& AllSinks() {
    static Sinks sinks;
    return sinks;
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(text, false);
}
void Log::Error(std::string_view text) {
    Write(text, true);
}

void Log::Write(std::string_view text, bool error) {
    // Iterating over a copy lets a sink add or remove sinks while it is called. One removed midway
    // still gets this line; one added misses it.
    auto snapshot = AllSinks().byId;
    for (auto& [id, sink] : snapshot)
        sink(text, error);
}

int Log::AddSink(Sink sink) {
    auto& sinks = AllSinks();
    const int id = sinks.next++;
    sinks.byId.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    AllSinks().byId.erase(id);
}

LogCapture::LogCapture() {
    // The lambda keeps this object's address, so the destructor must unregister it.
    sink_ = Log::AddSink([this](std::string_view text, bool error) {
        lines_.push_back({std::string(text), error});
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sink_);
}

bool LogCapture::Contains(std::string_view fragment, bool errorsOnly) const {
    for (auto& line : lines_)
        if ((!errorsOnly || line.error) && line.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

std::size_t LogCapture::ErrorCount() const {
    std::size_t n = 0;
    for (auto& line : lines_)
        n += line.error ? 1 : 0;
    return n;
}

}  // namespace engine
