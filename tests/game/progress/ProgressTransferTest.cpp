// Tests of the progress carried as a file: exported as the save file's own bytes, imported through
// the save reader and merged by the cloud save's rule, refused whole when it is not a saved game.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/progress/ProgressTransfer.h"
#include "game/progress/SaveManager.h"
#include "game/progress/cloud/PlayGamesScript.h"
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

// The store and the cloud save after their first frame, and the transfer with the platform's
// files stood in for: what it offered, and the chooser's answer, given between frames.
class ProgressTransferTest : public testing::Test {
  protected:
    // The data path, the two file hooks and the preferences are in place before the components are
    // created, because the components may use them from their first frame on.
    void SetUp() override {
        world_.app().persistentDataPath = data_;
        world_.app().offerFile = [this](const std::string& name, const Bytes& bytes) {
            offered_.emplace_back(name, bytes);
            return true;
        };
        // The callback is kept instead of being called here, so a test decides in which frame the
        // chooser answers. The size limit is noted for the merge tests.
        world_.app().pickFile = [this](std::size_t maxBytes,
                                       engine::Application::PickedFile picked) {
            maxBytes_ = maxBytes;
            picked_ = std::move(picked);
            return true;
        };
        world_.prefs().Open(data_);
        store_ = &world_.CreateObject("SaveManager").AddComponent<SaveManager>();
        cloud_ = &world_.CreateObject("PlayGamesScript").AddComponent<PlayGamesScript>();
        // Counts how often the listeners are told of new local progress; an import that changes
        // nothing must leave it at 0.
        cloud_->DataSavedLocalEvent.Add(this, [this] { ++refreshes_; });
        transfer_ = &world_.CreateObject("ProgressTransfer").AddComponent<ProgressTransfer>();
        transfer_->MessageEvent.Add(this,
                                    [this](const std::string& key) { messages_.push_back(key); });
        // One frame runs so that the components have started before a test uses them.
        world_.Step(1.0f / 60.0f);
    }

    // The store already exists at this point and will not read the file again by itself, so the
    // same progress goes both to disk and into memory. SaveFile::Write returns the reason of a
    // failure, hence the check for false.
    void HaveProgress(const Progress& progress) {
        ASSERT_FALSE(SaveFile::Write(data_, "sluvet_save", SaveOf(progress)));
        store_->ChaptersData.emplace();
        for (const auto& levels : progress)
            store_->ChaptersData->push_back(LevelsData{levels, ""});
    }
    // The player picks a file with these bytes; the game takes it in the next frame.
    void Import(const std::optional<Bytes>& bytes, const std::string& error = "") {
        transfer_->Import();
        // Import must have reached the chooser, otherwise there is no callback to answer below.
        ASSERT_TRUE(picked_);
        world_.Step(1.0f / 60.0f);
        EXPECT_TRUE(messages_.empty()) << "nothing is decided before the player has chosen";
        // The callback is taken out of the member before it is called, so an answer is given once
        // and a later import has to open the chooser again.
        std::exchange(picked_, nullptr)(bytes, error);
        world_.Step(1.0f / 60.0f);
    }
    // Keeps an absent chapter list apart from an empty one, so a comparison notices when one turns
    // into the other.
    std::optional<Progress> Local() const {
        if (!store_->ChaptersData)
            return std::nullopt;
        Progress progress;
        for (const auto& chapter : *store_->ChaptersData)
            progress.push_back(chapter.LevelsState);
        return progress;
    }
    // A failed read gives no value and its reason is dropped. Two missing files therefore compare
    // equal, while a missing file never equals real bytes.
    std::optional<Bytes> SaveFileBytes() const {
        std::string error;
        return SaveFile::Read(data_, "sluvet_save", error);
    }

    // Declared before the world, so the path outlives it when the members are destroyed in reverse
    // order.
    const std::filesystem::path data_ = testing_support::TempFolder("progress-transfer-data");
    engine::World world_;
    // These three point at components made in the world during SetUp; the fixture never deletes
    // them.
    SaveManager* store_ = nullptr;
    PlayGamesScript* cloud_ = nullptr;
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

// The name becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
struct RefusedCase {
    const char* name;
    std::optional<Bytes> bytes;  // none: the chooser answered with a reason
};

class ProgressTransferRefusal : public ProgressTransferTest,
                                public testing::WithParamInterface<RefusedCase> {};

// Whatever is wrong with the file, the progress in memory and on disk stays as it was.
TEST_P(ProgressTransferRefusal, AFileThatIsNotASavedGameChangesNothing) {
    HaveProgress({{3, O}});
    // Taken after the progress is written and before the import, so any rewrite of the file that
    // alters a byte is noticed.
    const auto before = SaveFileBytes();
    engine::LogCapture log;
    // The reason is passed only when there are no bytes, the way a chooser answers when it could
    // not read the file.
    Import(GetParam().bytes, GetParam().bytes ? "" : "the file is larger than a saved game can be");
    EXPECT_EQ(Local(), (Progress{{3, O}}));
    EXPECT_EQ(SaveFileBytes(), before);
    EXPECT_EQ(refreshes_, 0);
    EXPECT_EQ(messages_, (std::vector<std::string>{ProgressTransfer::kRefused}));
    EXPECT_TRUE(log.Contains("the imported file is refused: ", true));
}

// Half of a valid save: it starts correctly and breaks off midway, so checking only its beginning
// would not be enough to refuse it.
Bytes Truncated() {
    Bytes bytes = SaveOf(Progress{{3, 3, 3, O}, {O}});
    bytes.resize(bytes.size() / 2);
    return bytes;
}

// WithoutProgress and WithoutChapters are well-formed saves made by the writer, refused because
// they hold no progress to merge. TooLargeToTake is one byte over the limit and arrives as bytes,
// so the limit must hold even when the chooser ignored it.
INSTANTIATE_TEST_SUITE_P(
    Files, ProgressTransferRefusal,
    testing::Values(RefusedCase{"Truncated", Truncated()},
                    RefusedCase{"NotASaveAtAll", Bytes{'{', '"', 'I', 't', 'e', 'm', 's', '"'}},
                    RefusedCase{"Empty", Bytes{}}, RefusedCase{"WithoutProgress", SaveOf({})},
                    RefusedCase{"WithoutChapters", SaveOf(Progress{})},
                    RefusedCase{"TooLargeToRead", std::nullopt},
                    RefusedCase{"TooLargeToTake", Bytes(SaveFile::kMaxBytes + 1, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

struct MergeCase {
    const char* name;
    Progress local;
    Progress imported;
    Progress after;
    const char* message;
};

class ProgressTransferMerge : public ProgressTransferTest,
                              public testing::WithParamInterface<MergeCase> {};

// The cloud save's rule: the side that has reached further wins whole, stars never count.
TEST_P(ProgressTransferMerge, TheSideThatReachedFurtherWinsWhole) {
    const MergeCase& c = GetParam();
    HaveProgress(c.local);
    Import(SaveOf(c.imported));
    // The chooser is given the same limit that the save file itself has.
    EXPECT_EQ(maxBytes_, SaveFile::kMaxBytes);
    EXPECT_EQ(Local(), c.after);
    EXPECT_EQ(SaveFileBytes(), SaveOf(c.after));
    // Listeners are told only when the progress here really changed; keeping the local side is no
    // news for them.
    EXPECT_EQ(refreshes_, c.after == c.local ? 0 : 1);
    EXPECT_EQ(messages_, (std::vector<std::string>{c.message}));
}

// With one chapter each, {0, 0, 0, O} has reached the fourth level and {3, 3, O} the third, so the
// import wins without a single star. {{0}, {O}} wins by its second chapter although the first one
// is shorter. When both have reached the third level, the tie goes to the progress here, even
// against more stars. In the last case the imported {3, 3, L} is stored as {3, 3, O}.
INSTANTIATE_TEST_SUITE_P(
    Frontiers, ProgressTransferMerge,
    testing::Values(
        MergeCase{"FurtherInTheLastChapter",
                  {{3, 3, O}},
                  {{0, 0, 0, O}},
                  {{0, 0, 0, O}},
                  ProgressTransfer::kImported},
        MergeCase{
            "MoreChapters", {{3, 3, 3, O}}, {{0}, {O}}, {{0}, {O}}, ProgressTransfer::kImported},
        MergeCase{"BehindKeepsTheProgressHere",
                  {{3, 3, 3, O}},
                  {{0, O}},
                  {{3, 3, 3, O}},
                  ProgressTransfer::kKeptLocal},
        MergeCase{"AsFarWithMoreStarsIsStillNotFurther",
                  {{1, 1, O}},
                  {{3, 3, O}},
                  {{1, 1, O}},
                  ProgressTransfer::kKeptLocal},
        // The store's repair on reading a save file: the last level reached is always open.
        MergeCase{"ItsLastLevelIsMadePlayable",
                  {{3, O}},
                  {{3, 3, L}},
                  {{3, 3, O}},
                  ProgressTransfer::kImported}),
    [](const auto& info) { return std::string(info.param.name); });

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
