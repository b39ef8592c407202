#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "game/progress/ProgressMerge.h"
#include "game/progress/save/LevelsData.h"

namespace aqueduct {

// The player's progress carried between devices as the save file itself. Exported, the save
// file's bytes are handed to the player (the browser's download) under the file's own name, so
// the desktop game reads it as it stands. Imported, a file the player picks goes through the
// save reader that reads the save file (bounded in size, every record checked, the store's
// repair of its last level). A file that is not a saved game, or holds level values the game
// cannot show (none of the level states), is refused with a message and changes nothing;
// progress past the chapters and levels the game has is left out. What the file holds is then
// shown against what is here, and nothing changes until the player chooses: merged (the
// default: every level keeps the better of its two states, ProgressMerge), or replaced by the
// file, the progress there was being set aside first so that it can be put back. Both need the
// platform's way of handing files over; where it has none they are not offered.
class ProgressTransfer : public engine::Component {
  public:
    // What became of a request, as the key of the text the player reads.
    static constexpr const char* kExported = "Progress saved to a file";
    static constexpr const char* kNothingToExport = "No progress to save yet";
    static constexpr const char* kMerged = "Progress merged: every level keeps its best";
    static constexpr const char* kKeptLocal = "The progress here already holds all of the file's";
    static constexpr const char* kReplaced = "Progress replaced; the earlier progress is kept";
    static constexpr const char* kRestored = "The earlier progress is back";
    static constexpr const char* kNotSaved = "The progress could not be saved";
    static constexpr const char* kRefused = "This file is not a saved game";
    static constexpr const char* kUnknownStates = "This file holds levels this game cannot show";

    // A file read and waiting for the player's choice.
    struct Choice {
        std::vector<LevelsData> chapters;  // what the file holds, fitted to the game's chapters
        ProgressMerge::Tally file;
        ProgressMerge::Tally here;
    };

    // Raised with the key of the text that says what became of a request.
    engine::Event<const std::string&> MessageEvent{"ProgressMessage", {"key"}};
    // Raised when a file waits for the player's choice (pending()).
    engine::Event<> ChoiceEvent{"ProgressImportChoice"};

    // Whether the platform can hand the player a file and take one (the browser page).
    static bool Offered();
    // The save file's name, as the desktop keeps it.
    static std::string FileName();

    void Export();
    // Opens the platform's file chooser; the picked file is taken in a later frame.
    void Import();
    // The player's choice for the file waiting; each does nothing when none waits.
    void Merge();
    void Replace();
    void Cancel();
    // Puts back the progress the last replace set aside (canRestore()).
    void Restore();

    const std::optional<Choice>& pending() const { return pending_; }
    bool canRestore() const { return replaced_.has_value(); }

  private:
    struct Picked {
        bool answered = false;
        std::vector<std::uint8_t> bytes;
        std::string error;
    };

    engine::Task TakePicked(std::shared_ptr<Picked> picked);
    void Take(const std::vector<std::uint8_t>& bytes);
    void Refuse(const std::string& reason, const char* key = kRefused);
    void Tell(const char* key);
    static std::optional<std::string> UnknownState(const std::vector<LevelsData>& chapters);
    static void FitToTheGame(std::vector<LevelsData>& chapters);

    engine::TaskHandle importTask_;
    std::optional<Choice> pending_;
    std::optional<std::filesystem::path> replaced_;
};

}  // namespace aqueduct
