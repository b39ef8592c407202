#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"

namespace aqueduct {

// The player's progress carried between devices as the save file itself. Exported, the save
// file's bytes are handed to the player (the browser's download) under the file's own name, so
// the desktop game reads it as it stands. Imported, a file the player picks goes through the
// save reader that reads the save file (bounded in size, every record checked, the store's
// repair of its last level); a saved game it holds is then merged with the progress here by the
// cloud save's rule, the one that has reached further winning whole. A file that is not a saved
// game is refused with a message and changes nothing. Both need the platform's way of handing
// files over; where it has none they are not offered.
class ProgressTransfer : public engine::Component {
  public:
    // What became of a request, as the key of the text the player reads.
    static constexpr const char* kExported = "Progress saved to a file";
    static constexpr const char* kNothingToExport = "No progress to save yet";
    static constexpr const char* kImported = "Progress imported";
    static constexpr const char* kKeptLocal = "The progress here is as far or further";
    static constexpr const char* kRefused = "This file is not a saved game";

    // Raised with the key of the text that says what became of a request.
    engine::Event<const std::string&> MessageEvent{"ProgressMessage", {"key"}};

    // Whether the platform can hand the player a file and take one (the browser page).
    static bool Offered();
    // The save file's name, as the desktop keeps it.
    static std::string FileName();

    void Export();
    // Opens the platform's file chooser; the picked file is taken in a later frame.
    void Import();

  private:
    struct Picked {
        bool answered = false;
        std::vector<std::uint8_t> bytes;
        std::string error;
    };

    engine::Task TakePicked(std::shared_ptr<Picked> picked);
    void Take(const std::vector<std::uint8_t>& bytes);
    void Refuse(const std::string& reason);
    void Tell(const char* key);

    engine::TaskHandle importTask_;
};

}  // namespace aqueduct
