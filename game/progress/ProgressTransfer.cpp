// ProgressTransfer: the progress exported as the save file, and a saved game imported and merged.

#include "game/progress/ProgressTransfer.h"

#include <optional>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/events/EventLog.h"
#include "engine/log/Log.h"
#include "engine/tasks/Waits.h"
#include "game/board/Tags.h"
#include "game/progress/SaveManager.h"
#include "game/progress/cloud/PlayGamesScript.h"
#include "game/progress/save/NrbfReader.h"
#include "game/progress/save/SaveFile.h"
#include "game/progress/save/SaveLimits.h"

namespace aqueduct {
namespace {

// Carries the progress out as the save file's bytes and back in through the save reader and the
// cloud merge. Export finishes within its call; Import asks for a file and leaves a task waiting
// for the answer, which then goes to Take or to Refuse. Tell raises the text keys that the
// settings rows show.
engine::Application& App() {
    return engine::World::Current().app();
}

}  // namespace

// Both functions must be present: with either one missing, Export and Import alike do nothing.
bool ProgressTransfer::Offered() {
    return App().offerFile && App().pickFile;
}

std::string ProgressTransfer::FileName() {
    return SaveFile::Path({}, Tags::SAVE_NAME).filename().string();
}

void ProgressTransfer::Tell(const char* key) {
    MessageEvent.Invoke(key);
}

// The file as it lies in the data directory: the bytes every build of the game reads.
void ProgressTransfer::Export() {
    if (!Offered())
        return;
    const std::filesystem::path folder = App().persistentDataPath;
    std::string error;
    const auto bytes = SaveFile::Exists(folder, Tags::SAVE_NAME)
                           ? SaveFile::Read(folder, Tags::SAVE_NAME, error)
                           : std::nullopt;
    if (!bytes) {
        // A save that does not exist leaves the error empty, so the player is told but nothing is
        // logged.
        if (!error.empty())
            engine::Log::Error("the progress cannot be exported: " + error);
        Tell(kNothingToExport);
        return;
    }
    if (!App().offerFile(FileName(), *bytes)) {
        engine::Log::Error("the progress cannot be exported: the page refused the download");
        return;
    }
    engine::EventLog::Emit("ProgressExported", {{"bytes", bytes->size()}});
    Tell(kExported);
}

void ProgressTransfer::Import() {
    if (!Offered())
        return;
    // A new request replaces one still waiting. The old answer may still arrive, but it lands in
    // its own Picked, which no task reads any more.
    StopTask(importTask_);
    // Shared by the callback and the task, so the callback has somewhere to write even after the
    // task is stopped. It captures this alone and never touches the component.
    auto picked = std::make_shared<Picked>();
    const bool asked = App().pickFile(
        SaveFile::kMaxBytes,
        [picked](std::optional<std::vector<std::uint8_t>> bytes, std::string error) {
            picked->answered = true;
            // A failure must carry a text, because TakePicked reads an empty error as success.
            if (bytes)
                picked->bytes = std::move(*bytes);
            else
                picked->error = error.empty() ? "the file cannot be read" : std::move(error);
        });
    if (asked)
        importTask_ = StartTask(TakePicked(std::move(picked)));
}

// The answer comes between frames, whenever the player has chosen; it is taken in the frame
// after, like every other input.
engine::Task ProgressTransfer::TakePicked(std::shared_ptr<Picked> picked) {
    while (!picked->answered)
        co_await engine::NextFrame{};
    if (picked->error.empty())
        Take(picked->bytes);
    else
        Refuse(picked->error);
}

// The checks run in order and the first failure ends the import. Nothing of the present progress
// is touched before MergeReceived, as the repair works on the imported list alone.
void ProgressTransfer::Take(const std::vector<std::uint8_t>& bytes) {
    std::string error;
    std::optional<Saves> saves;
    // The chooser was given the same limit; it is checked again before the reader parses anything.
    // A file of exactly kMaxBytes passes.
    if (bytes.size() > SaveFile::kMaxBytes)
        error = "it is larger than a saved game can be";
    else
        saves = NrbfReader::Read(bytes, error);
    if (!saves)
        return Refuse(error);
    if (!saves->ChaptersData || saves->ChaptersData->empty())
        return Refuse("it holds no progress");
    if (auto exceeded = SaveLimits::Check(*saves->ChaptersData))
        return Refuse(*exceeded);
    PlayGamesScript* cloud = PlayGamesScript::Instance.get();
    if (!cloud)
        return Refuse("the game has no cloud save to merge it with");
    std::vector<::LevelsData> chapters = std::move(*saves->ChaptersData);
    SaveManager::Repair(chapters);
    const auto kept = cloud->MergeReceived(chapters);
    // Either result is a completed import; the flag only picks the event and the text for
    // whichever progress won.
    const bool took = kept == PlayGamesScript::MergeResult::TookReceived;
    engine::EventLog::Emit(took ? "ProgressImported" : "ProgressKept",
                           {{"chapters", chapters.size()}});
    Tell(took ? kImported : kKeptLocal);
}

// The exact reason goes to the log and the event, while the player reads the same text for every
// refusal.
void ProgressTransfer::Refuse(const std::string& reason) {
    engine::Log::Error("the imported file is refused: " + reason);
    engine::EventLog::Emit("ProgressRefused", {{"reason", reason}});
    Tell(kRefused);
}

}  // namespace aqueduct
