// Tests of the progress carried as a file: exported as the save file's own bytes, imported through
// the save reader, shown against the progress here and merged level by level or replaced as the
// player chooses, refused whole when it is not a saved game or holds what no level can be.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/AsideFile.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/board/ChaptersAsset.h"
#include "game/flow/LevelLoader.h"
#include "game/progress/ProgressTransfer.h"
#include "game/progress/SaveManager.h"
#include "game/progress/save/NrbfReader.h"
#include "game/progress/save/NrbfWriter.h"
#include "game/progress/save/SaveFile.h"
#include "game/progress/save/Saves.h"
#include "support/TempFolder.h"

namespace aqueduct {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Progress = std::vector<std::vector<std::int32_t>>;
// Short names keep the progress tables below readable. Values from 0 up are a passed level and its
// stars, so {3, 2, O} is two levels won and a third one open.
constexpr std::int32_t O = -1;  // Open
constexpr std::int32_t L = -2;  // Locked

// Encodes progress just as the game's writer does, so tests can compare whole files byte for byte.
// No progress gives a save whose chapter list is absent, while an empty progress gives one whose
// list is there with no chapters in it.
Bytes SaveOf(const std::optional<Progress>& progress) {
    std::optional<std::vector<LevelsData>> chapters;
    if (progress) {
        // The list is created before the loop, otherwise a progress with no chapters would be
        // written as an absent list.
        chapters.emplace();
        for (const auto& levels : *progress)
            chapters->push_back(LevelsData{levels, ""});
    }
    return NrbfWriter().Write(Saves(chapters));
}

// The store after its first frame, a level loader that knows three chapters of 5, 5 and 6
// levels, and the transfer with the platform's files stood in for: what it offered, and the
// chooser's answer, given between frames.
class ProgressTransferTest : public testing::Test {
  protected:
    void SetUp() override {
        world_.app().persistentDataPath = data_;
        world_.app().offerFile = [this](const std::string& name, const Bytes& bytes) {
            offered_.emplace_back(name, bytes);
            return true;
        };
        world_.app().pickFile = [this](std::size_t maxBytes,
                                       engine::Application::PickedFile picked) {
            maxBytes_ = maxBytes;
            picked_ = std::move(picked);
            return true;
        };
        world_.prefs().Open(data_);
        auto& loader = world_.CreateObject("LevelLoader").AddComponent<LevelLoader>();
        loader.chaptersAsset = std::make_shared<ChaptersAsset>();
        for (int levels : {5, 5, 6})
            loader.chaptersAsset->Chapters.push_back(ChapterStruct{"", levels, {}});
        store_ = &world_.CreateObject("SaveManager").AddComponent<SaveManager>();
        store_->ProgressChangedEvent.Add(this, [this] { ++refreshes_; });
        transfer_ = &world_.CreateObject("ProgressTransfer").AddComponent<ProgressTransfer>();
        transfer_->MessageEvent.Add(this,
                                    [this](const std::string& key) { messages_.push_back(key); });
        world_.Step(1.0f / 60.0f);
    }

    void HaveProgress(const Progress& progress) {
        ASSERT_FALSE(SaveFile::Write(data_, "sluvet_save", SaveOf(progress)));
        store_->ChaptersData.emplace();
        for (const auto& levels : progress)
            store_->ChaptersData->push_back(LevelsData{levels, ""});
    }
    // The player picks a file with these bytes; the game takes it in the next frame.
    void Import(const std::optional<Bytes>& bytes, const std::string& error = "") {
        transfer_->Import();
        ASSERT_TRUE(picked_);
        world_.Step(1.0f / 60.0f);
        EXPECT_TRUE(messages_.empty()) << "nothing is decided before the player has chosen";
        std::exchange(picked_, nullptr)(bytes, error);
        world_.Step(1.0f / 60.0f);
    }
    // The files the replaces set aside.
    std::vector<std::filesystem::path> Replaced() const {
        std::vector<std::filesystem::path> kept;
        for (const auto& entry : std::filesystem::directory_iterator(data_))
            if (engine::AsideFile::IsAside(entry.path().filename().string(), "sluvet_save.sav",
                                           SaveManager::kReplaced))
                kept.push_back(entry.path());
        return kept;
    }
    std::optional<Progress> Local() const {
        if (!store_->ChaptersData)
            return std::nullopt;
        Progress progress;
        for (const auto& chapter : *store_->ChaptersData)
            progress.push_back(chapter.LevelsState);
        return progress;
    }
    std::optional<Bytes> SaveFileBytes() const {
        std::string error;
        return SaveFile::Read(data_, "sluvet_save", error);
    }

    const std::filesystem::path data_ = testing_support::TempFolder("progress-transfer-data");
    engine::World world_;
    SaveManager* store_ = nullptr;
    ProgressTransfer* transfer_ = nullptr;
    std::vector<std::pair<std::string, Bytes>> offered_;
    engine::Application::PickedFile picked_;
    std::size_t maxBytes_ = 0;
    std::vector<std::string> messages_;
    int refreshes_ = 0;
};

TEST_F(ProgressTransferTest, ExportHandsOverTheSaveFileAsTheDesktopKeepsIt) {
    // The store has no progress yet, so the player gets a message and no file is offered.
    transfer_->Export();
    EXPECT_TRUE(offered_.empty());
    EXPECT_EQ(messages_, (std::vector<std::string>{ProgressTransfer::kNothingToExport}));

    HaveProgress({{3, 2, O}});
    transfer_->Export();
    ASSERT_EQ(offered_.size(), 1u);
    EXPECT_EQ(offered_[0].first, "sluvet_save.sav");
    // Compared with the file on disk and not with a fresh encoding, which shows that the export
    // passes the stored bytes on as they are.
    EXPECT_EQ(offered_[0].second, SaveFileBytes());
    // The first export's message is still in the list, so only the last one is checked.
    EXPECT_EQ(messages_.back(), ProgressTransfer::kExported);
}

struct RefusedCase {
    const char* name;
    std::optional<Bytes> bytes;  // none: the chooser answered with a reason
    const char* message = ProgressTransfer::kRefused;
};

class ProgressTransferRefusal : public ProgressTransferTest,
                                public testing::WithParamInterface<RefusedCase> {};

// Whatever is wrong with the file, the progress in memory and on disk stays as it was.
TEST_P(ProgressTransferRefusal, AFileThatIsNotASavedGameChangesNothing) {
    HaveProgress({{3, O}});
    const auto before = SaveFileBytes();
    engine::LogCapture log;
    Import(GetParam().bytes, GetParam().bytes ? "" : "the file is larger than a saved game can be");
    EXPECT_EQ(Local(), (Progress{{3, O}}));
    EXPECT_EQ(SaveFileBytes(), before);
    EXPECT_EQ(refreshes_, 0);
    EXPECT_EQ(messages_, (std::vector<std::string>{GetParam().message}));
    EXPECT_FALSE(transfer_->pending()) << "nothing waits for a choice";
    EXPECT_TRUE(log.Contains("the imported file is refused: ", true));
}

// Half of a valid save: it starts correctly and breaks off midway, so checking only its beginning
// would not be enough to refuse it.
Bytes Truncated() {
    Bytes bytes = SaveOf(Progress{{3, 3, 3, O}, {O}});
    bytes.resize(bytes.size() / 2);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProgressTransferRefusal,
    testing::Values(RefusedCase{"Truncated", Truncated()},
                    RefusedCase{"NotASaveAtAll", Bytes{'{', '"', 'I', 't', 'e', 'm', 's', '"'}},
                    RefusedCase{"Empty", Bytes{}}, RefusedCase{"WithoutProgress", SaveOf({})},
                    RefusedCase{"WithoutChapters", SaveOf(Progress{})},
                    RefusedCase{"TooLargeToRead", std::nullopt},
                    RefusedCase{"TooLargeToTake", Bytes(SaveFile::kMaxBytes + 1, 0)},
                    // Values no level can have would show as locked levels among won ones.
                    RefusedCase{"AValueAboveTheStates", SaveOf(Progress{{3, 99, 3, O}}),
                                ProgressTransfer::kUnknownStates},
                    RefusedCase{"AValueBelowTheStates", SaveOf(Progress{{3, 3}, {-77, O}}),
                                ProgressTransfer::kUnknownStates},
                    RefusedCase{"TheLargestValue", SaveOf(Progress{{2147483647, O}}),
                                ProgressTransfer::kUnknownStates},
                    RefusedCase{"TheSmallestValue", SaveOf(Progress{{O, -2147483647 - 1}}),
                                ProgressTransfer::kUnknownStates}),
    [](const auto& info) { return std::string(info.param.name); });

// A file read is shown against the progress here, and nothing changes until the player chooses.
TEST_F(ProgressTransferTest, TheFileIsComparedWithTheProgressHereAndNothingChangesBeforeAChoice) {
    HaveProgress({{3, 3, 3, 3, 3}, {3, 3, 3, 3, 3}, {3, 3, O}});
    const auto before = SaveFileBytes();
    int choices = 0;
    transfer_->ChoiceEvent.Add(this, [&] { ++choices; });
    Import(SaveOf(Progress{{0, 0, 0, 0, 0}, {O}, {O}}));
    EXPECT_EQ(maxBytes_, SaveFile::kMaxBytes);
    EXPECT_EQ(choices, 1);
    ASSERT_TRUE(transfer_->pending());
    EXPECT_EQ(transfer_->pending()->file, (ProgressMerge::Tally{3, 5, 0}));
    EXPECT_EQ(transfer_->pending()->here, (ProgressMerge::Tally{3, 12, 36}));
    EXPECT_EQ(SaveFileBytes(), before);
    EXPECT_EQ(refreshes_, 0);
    transfer_->Cancel();
    transfer_->Merge();
    transfer_->Replace();
    EXPECT_EQ(SaveFileBytes(), before) << "a choice with nothing waiting does nothing";
    EXPECT_TRUE(messages_.empty());
}

enum class Choice { Merge, Replace };

struct ImportCase {
    const char* name;
    Progress local;
    Progress imported;
    Choice choice;
    Progress after;
    const char* message;
};

class ProgressTransferImport : public ProgressTransferTest,
                               public testing::WithParamInterface<ImportCase> {};

// Merged, every level keeps the better of its two states; replaced, the file's progress is
// taken as it is and the progress there was is set aside whole.
TEST_P(ProgressTransferImport, TheChoiceIsCarriedOutAndWritten) {
    const ImportCase& c = GetParam();
    HaveProgress(c.local);
    Import(SaveOf(c.imported));
    ASSERT_TRUE(transfer_->pending());
    if (c.choice == Choice::Merge)
        transfer_->Merge();
    else
        transfer_->Replace();
    EXPECT_EQ(Local(), c.after);
    EXPECT_EQ(SaveFileBytes(), SaveOf(c.after));
    EXPECT_EQ(refreshes_ > 0, c.after != c.local);
    EXPECT_EQ(messages_, (std::vector<std::string>{c.message}));
    const auto replaced = Replaced();
    ASSERT_EQ(replaced.size(), c.choice == Choice::Replace ? 1u : 0u);
    if (!replaced.empty()) {
        std::string error;
        EXPECT_EQ(SaveFile::ReadAt(replaced[0], error), SaveOf(c.local)) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ProgressTransferImport,
    testing::Values(
        // Three chapters of no stars over one chapter of stars: the stars stay, and the file's
        // further chapters come in.
        ImportCase{"MergeKeepsTheStarsHereAndTakesTheFurtherChapters",
                   {{3, 3, 3, O}},
                   {{0, 0, 0, 0, 0}, {O}, {O}},
                   Choice::Merge,
                   {{3, 3, 3, 0, 0}, {O}, {O}},
                   ProgressTransfer::kMerged},
        ImportCase{"MergeTakesTheFilesBetterStars",
                   {{1, 1, O}},
                   {{3, 2, O}},
                   Choice::Merge,
                   {{3, 2, O}},
                   ProgressTransfer::kMerged},
        ImportCase{"MergeWithNothingBetterInTheFileChangesNothing",
                   {{3, 3, 3, O}},
                   {{0, O}},
                   Choice::Merge,
                   {{3, 3, 3, O}},
                   ProgressTransfer::kKeptLocal},
        // The store's repair on reading a save file: the last level reached is always open.
        ImportCase{"ItsLastLevelIsMadePlayable",
                   {{3, O}},
                   {{3, 3, L}},
                   Choice::Merge,
                   {{3, 3, O}},
                   ProgressTransfer::kMerged},
        ImportCase{"ReplaceTakesTheFileAsItIs",
                   {{3, 3, 3, O}},
                   {{0, O}},
                   Choice::Replace,
                   {{0, O}},
                   ProgressTransfer::kReplaced}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressTransferTest, TheProgressAReplaceSetAsideIsPutBackWhole) {
    HaveProgress({{3, 3, 3, O}});
    Import(SaveOf(Progress{{0, O}}));
    transfer_->Replace();
    ASSERT_TRUE(transfer_->canRestore());
    transfer_->Restore();
    EXPECT_EQ(Local(), (Progress{{3, 3, 3, O}}));
    EXPECT_EQ(SaveFileBytes(), SaveOf(Progress{{3, 3, 3, O}}));
    EXPECT_EQ(messages_.back(), ProgressTransfer::kRestored);
    EXPECT_FALSE(transfer_->canRestore());
    // What the restore replaced is set aside in its turn: nothing is ever lost.
    const auto replaced = Replaced();
    ASSERT_EQ(replaced.size(), 1u);
    std::string error;
    EXPECT_EQ(SaveFile::ReadAt(replaced[0], error), SaveOf(Progress{{0, O}}));
}

// Progress past the game's chapters and levels cannot be shown or played: it is left out.
TEST_F(ProgressTransferTest, ProgressPastTheGamesChaptersAndLevelsIsLeftOut) {
    HaveProgress({{O}});
    Import(SaveOf(Progress(42, std::vector<std::int32_t>(200, 3))));
    ASSERT_TRUE(transfer_->pending());
    std::vector<std::size_t> sizes;
    for (const auto& chapter : transfer_->pending()->chapters)
        sizes.push_back(chapter.LevelsState.size());
    // Three chapters of 5, 5 and 6 levels, and the entry a win of the very last level opens.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{5, 5, 6, 1}));
    transfer_->Merge();
    EXPECT_EQ(Local(), (Progress{{3, 3, 3, 3, 3}, {3, 3, 3, 3, 3}, {3, 3, 3, 3, 3, 3}, {O}}));
}

TEST_F(ProgressTransferTest, WithoutTheWaysOfAPageNothingIsOffered) {
    // The chooser hook stays set, so this shows that one missing hook is enough to switch off both
    // directions: the import below never opens the chooser and the export gives no message.
    world_.app().offerFile = nullptr;
    EXPECT_FALSE(ProgressTransfer::Offered());
    HaveProgress({{3, O}});
    transfer_->Export();
    transfer_->Import();
    EXPECT_FALSE(picked_);
    EXPECT_TRUE(messages_.empty());
}

}  // namespace
}  // namespace aqueduct
