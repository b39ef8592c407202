#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/events/Event.h"

namespace engine {

// How the writes of the player's files are going, so that the game can tell the player when
// progress is not being kept. The first write that fails logs one line that says so in plain
// words ("Progress cannot be saved: the folder is read-only", the details after it) and raises
// ProblemEvent with the plain reason; further failures for the same reason, of that file or
// another, say nothing more. A file written again clears its problem (and the folder's, found
// at start), so a later failure is told again. Nothing here stops a write: every change goes on
// trying, and a folder that is mended saves at the next one.
class WriteHealth {
  public:
    static constexpr const char* kLine = "Progress cannot be saved: ";

    // Raised with the plain reason when a problem begins.
    Event<const std::string&> ProblemEvent{"ProgressNotSaved", {"reason"}};

    // A write of `file` failed with the system's error number; `detail` is its full reason
    // (naming the folder and the file). The data folder itself, when its check at start fails,
    // is told as the file `{}`.
    void Failed(const std::filesystem::path& file, int errorNumber, const std::string& detail);
    void Succeeded(const std::filesystem::path& file);
    // The plain reason of a problem now, empty while writes succeed.
    std::string problem() const;

    // Whether a folder can hold the player's files: none when it can (it is made if missing),
    // otherwise the plain reason, as for a failed write there.
    static std::optional<std::string> CheckFolder(const std::filesystem::path& folder,
                                                  int& errorNumber);
    // A failed write's reason in the player's words.
    static std::string PlainReason(int errorNumber);

  private:
    // The plain reason of each file whose last write failed.
    std::map<std::filesystem::path, std::string> problems_;
};

}  // namespace engine
