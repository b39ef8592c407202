#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine's log: plain lines and error lines. Sinks observe every line (the headless event
// log, stderr, a test's capture); nothing in the game depends on them.
class Log {
  public:
    using Sink = std::function<void(std::string_view text, bool error)>;

    static void Info(std::string_view text);
    static void Error(std::string_view text);

    static int AddSink(Sink sink);
    static void RemoveSink(int id);

  private:
    static void Write(std::string_view text, bool error);
};

// Collects log lines while it lives (for tests).
class LogCapture {
  public:
    struct Line {
        std::string text;
        bool error;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment, bool errorsOnly = false) const;
    std::size_t ErrorCount() const;

  private:
    std::vector<Line> lines_;
    int sink_;
};

}  // namespace engine
