// ProgressTransfer: the progress exported as the save file, and a saved game imported and merged.

#include "game/progress/ProgressTransfer.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/events/EventLog.h"
#include "engine/log/Log.h"
#include "engine/tasks/Waits.h"
#include "game/board/ChaptersAsset.h"
#include "game/board/Tags.h"
#include "game/flow/LevelLoader.h"
#include "game/progress/SaveManager.h"
#include "game/progress/save/NrbfReader.h"
#include "game/progress/save/SaveFile.h"
#include "game/progress/save/SaveLimits.h"
#include "game/progress/save/Saves.h"

namespace aqueduct {
namespace {

// Carries progress out of and into the game as the bytes of a save file. Export reads the file and
// offers it to the platform; Import asks for one and starts a task that waits for the answer and
// hands it to Take. Take checks and trims the content and parks it in pending_, leaving the store
// as it is, until Merge or Replace uses it or Cancel drops it. A replace leaves a path in
// replaced_ for Restore. Outcomes go out through MessageEvent as text keys, a waiting choice
// through ChoiceEvent.
engine::Application& App() {
    return engine::World::Current().app();
}

}  // namespace

bool ProgressTransfer::Offered() {
    // Both functions are needed: a platform that can do just one of the two gets neither export
    // nor import.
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
        // A missing file leaves the error empty and is not logged; the player gets the same
        // message either way.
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
    // A new request ends the earlier one: a late answer to it lands in a Picked that no task
    // reads. A waiting choice is dropped even if the player then picks nothing.
    StopTask(importTask_);
    pending_.reset();
    // Owned by the callback and the task together, so either may outlive the other.
    auto picked = std::make_shared<Picked>();
    const bool asked = App().pickFile(
        SaveFile::kMaxBytes,
        [picked](std::optional<std::vector<std::uint8_t>> bytes, std::string error) {
            picked->answered = true;
            // The task tells failure from success by the error text alone, so a failure without a
            // reason is given one here.
            if (bytes)
                picked->bytes = std::move(*bytes);
            else
                picked->error = error.empty() ? "the file cannot be read" : std::move(error);
        });
    // No task starts for a request that was not accepted, as it could wait for an answer for ever.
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

// A value outside the level states would show as a locked level among won ones (99) or count
// as stars it never was: such a file is refused whole, naming the first such value.
std::optional<std::string> ProgressTransfer::UnknownState(const std::vector<LevelsData>& chapters) {
    for (std::size_t c = 0; c < chapters.size(); ++c) {
        const std::vector<std::int32_t>& levels = chapters[c].LevelsState;
        // The message counts from 1: a 99 at c = 0, l = 2 reads "level 3 of chapter 1 holds 99".
        for (std::size_t l = 0; l < levels.size(); ++l)
            if (!ProgressMerge::IsKnownState(levels[l]))
                return "level " + std::to_string(l + 1) + " of chapter " + std::to_string(c + 1) +
                       " holds " + std::to_string(levels[l]) + ", which is no level's state";
    }
    return std::nullopt;
}

// Progress past what the game has cannot be shown or played: chapters past the last one (but
// the entry that a win of the very last level opens), levels past a chapter's count.
void ProgressTransfer::FitToTheGame(std::vector<LevelsData>& chapters) {
    const LevelLoader* loader = LevelLoader::Instance.get();
    if (!loader || !loader->chaptersAsset)
        return;
    const auto& known = loader->chaptersAsset->Chapters;
    const std::size_t before = chapters.size();
    // With 10 known chapters, a file of 13 is cut to 11, and the eleventh entry keeps one level at
    // most.
    if (chapters.size() > known.size() + 1)
        chapters.resize(known.size() + 1);
    // Counts levels cut from the chapters that stay; the dropped chapters are counted through
    // `before`.
    std::size_t cut = 0;
    for (std::size_t c = 0; c < chapters.size(); ++c) {
        // A negative count is taken as 0, because the cast to an unsigned size would turn it into
        // a huge limit.
        const std::size_t levels =
            c < known.size() ? static_cast<std::size_t>(std::max(known[c].levelsCount, 0)) : 1;
        std::vector<std::int32_t>& states = chapters[c].LevelsState;
        if (states.size() > levels) {
            cut += states.size() - levels;
            states.resize(levels);
        }
    }
    if (before > chapters.size() || cut > 0)
        engine::Log::Info("the imported file goes past the game's " + std::to_string(known.size()) +
                          " chapters or their levels (" + std::to_string(before - chapters.size()) +
                          " chapters, " + std::to_string(cut) + " levels); that part is left out");
}

void ProgressTransfer::Take(const std::vector<std::uint8_t>& bytes) {
    std::string error;
    std::optional<Saves> saves;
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
    // Comes before the trimming, so an unknown value refuses the file even in a chapter that
    // FitToTheGame would drop.
    if (auto unknown = UnknownState(*saves->ChaptersData))
        return Refuse(*unknown, kUnknownStates);
    const SaveManager* store = SaveManager::Instance.get();
    if (!store)
        return Refuse("the game has no progress store to take it in");
    std::vector<LevelsData> chapters = std::move(*saves->ChaptersData);
    FitToTheGame(chapters);
    SaveManager::Repair(chapters);
    const auto here = store->ChaptersData.value_or(std::vector<LevelsData>{});
    // Counted after the trimming and repair, so the player compares the very list that a merge or
    // replace will use.
    pending_ = Choice{chapters, ProgressMerge::Count(chapters), ProgressMerge::Count(here)};
    engine::EventLog::Emit("ProgressImportRead", {{"chapters", pending_->file.chapters},
                                                  {"won", pending_->file.levelsWon},
                                                  {"stars", pending_->file.stars},
                                                  {"hereWon", pending_->here.levelsWon},
                                                  {"hereStars", pending_->here.stars}});
    ChoiceEvent.Invoke();
}

// The best of both, written as every write of progress is.
void ProgressTransfer::Merge() {
    SaveManager* store = SaveManager::Instance.get();
    if (!pending_ || !store)
        return;
    // Empties pending_ before any message goes out: the settings rows ask for it on each message
    // and would otherwise still offer the choice.
    const Choice choice = std::move(*std::exchange(pending_, std::nullopt));
    const std::vector<LevelsData> before = store->ChaptersData.value_or(std::vector<LevelsData>{});
    // The progress here is the first side, so it keeps ties and chapter names.
    const std::vector<LevelsData> best = ProgressMerge::Best(before, choice.chapters);
    // An equal result means the file had nothing better, so nothing is written or announced.
    // `before` is also empty when the store has no list, hence the first test.
    if (store->ChaptersData && best == before) {
        engine::EventLog::Emit("ProgressKept", {{"chapters", choice.chapters.size()}});
        return Tell(kKeptLocal);
    }
    // Set before the save and the event, so listeners find the merged list in the store.
    store->ChaptersData = best;
    store->SaveGame();
    store->ProgressChangedEvent.Invoke();
    engine::EventLog::Emit("ProgressImported", {{"chapters", best.size()}, {"how", "merged"}});
    Tell(kMerged);
}

void ProgressTransfer::Replace() {
    SaveManager* store = SaveManager::Instance.get();
    if (!pending_ || !store)
        return;
    const Choice choice = std::move(*std::exchange(pending_, std::nullopt));
    std::string error;
    std::optional<std::filesystem::path> kept;
    // By now the choice is used up, so after a failure another try needs a new import; replaced_
    // keeps its earlier value.
    if (!store->ReplaceProgress(choice.chapters, kept, error)) {
        engine::Log::Error("the imported progress cannot replace the progress here: " + error);
        return Tell(kNotSaved);
    }
    // Set before Tell, because the settings rows ask canRestore as soon as they hear kReplaced.
    replaced_ = kept;
    engine::EventLog::Emit("ProgressImported",
                           {{"chapters", choice.chapters.size()},
                            {"how", "replaced"},
                            {"kept", kept ? kept->filename().string() : std::string()}});
    Tell(kReplaced);
}

void ProgressTransfer::Cancel() {
    pending_.reset();
}

void ProgressTransfer::Restore() {
    SaveManager* store = SaveManager::Instance.get();
    if (!replaced_ || !store)
        return;
    std::string error;
    std::optional<std::filesystem::path> keptNow;
    // The path is taken out before the call, so each replace can be undone once, and a failed try
    // uses up the offer too.
    if (!store->RestoreReplaced(*std::exchange(replaced_, std::nullopt), keptNow, error)) {
        engine::Log::Error("the earlier progress cannot be put back: " + error);
        return Tell(kNotSaved);
    }
    engine::EventLog::Emit("ProgressRestored",
                           {{"kept", keptNow ? keptNow->filename().string() : std::string()}});
    Tell(kRestored);
}

// The exact reason goes to the logs, while the player sees the text of `key`.
void ProgressTransfer::Refuse(const std::string& reason, const char* key) {
    engine::Log::Error("the imported file is refused: " + reason);
    engine::EventLog::Emit("ProgressRefused", {{"reason", reason}});
    Tell(key);
}

}  // namespace aqueduct
