#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/events/Event.h"

namespace engine {

// How the writes of the player's files are going, so that the game can tell the player when
// progress is not being kept. The first write that fails logs one line that says so in plain
// words ("Progress cannot be saved: the folder is read-only", the details after it) and raises
// ProblemEvent with the plain reason; further failures for the same reason say nothing more.
// A write that succeeds again clears the problem, so a later failure is told again. Nothing here
// stops a write: every change goes on trying, and a folder that is mended saves at the next one.
class WriteHealth {
  public:
    static constexpr const char* kLine = "Progress cannot be saved: ";

    // Raised with the plain reason when a problem begins.
    Event<const std::string&> ProblemEvent{"ProgressNotSaved", {"reason"}};

    // A write failed with the system's error number; `detail` is its full reason (naming the
    // folder and the file).
    void Failed(int errorNumber, const std::string& detail);
    void Succeeded();
    // The plain reason of the problem now, empty while writes succeed.
    const std::string& problem() const { return problem_; }

    // Whether a folder can hold the player's files: none when it can (it is made if missing),
    // otherwise the plain reason, as for a failed write there.
    static std::optional<std::string> CheckFolder(const std::filesystem::path& folder,
                                                  int& errorNumber);
    // A failed write's reason in the player's words.
    static std::string PlainReason(int errorNumber);

  private:
    std::string problem_;
};

}  // namespace engine
