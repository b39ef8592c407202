// Tests of the cloud save's merge and its cloud text.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/ScreenText.h"
#include "frontends/headless/EventStream.h"
#include "game/progress/SaveGameSystem.h"
#include "game/progress/SaveManager.h"
#include "game/progress/cloud/GameService.h"
#include "game/progress/cloud/JsonHelper.h"
#include "game/progress/cloud/PlayGamesScript.h"
#include "game/progress/cloud/UIScript.h"
#include "game/progress/save/Saves.h"
#include "support/TempFolder.h"

namespace aqueduct {
namespace {

using Progress = std::vector<std::vector<std::int32_t>>;
// Ends the lists of levels in the cases below: {3, O} is one level with three stars and the next
// one open.
constexpr std::int32_t O = -1;  // Open

// The names stay empty because Progress carries level states alone.
std::vector<LevelsData> ToChapters(const Progress& progress) {
    std::vector<LevelsData> chapters;
    for (const auto& levels : progress)
        chapters.push_back(LevelsData{levels, ""});
    return chapters;
}

// Drops the chapter names, so comparisons made through it cover the level states and nothing else.
Progress ToProgress(const std::vector<LevelsData>& chapters) {
    Progress progress;
    for (const auto& chapter : chapters)
        progress.push_back(chapter.LevelsState);
    return progress;
}

// Expected cloud texts come from the same JsonHelper the game uses, so the merge cases compare
// content; TheCloudTextIsCompact pins the literal form.
std::string Text(const Progress& progress) {
    return JsonHelper::ToJson(ToChapters(progress));
}

// Builds count - 1 finished chapters of five three-star levels and puts last behind them:
// Chapters(3, {3, O}) is {3,3,3,3,3}, {3,3,3,3,3}, {3,-1}. The count must be at least 1, because
// count - 1 is unsigned and would wrap at 0.
Progress Chapters(std::size_t count, std::vector<std::int32_t> last) {
    Progress progress(count - 1, std::vector<std::int32_t>(5, 3));
    progress.push_back(std::move(last));
    return progress;
}

// The store, the cloud save with the desktop service and a cloud folder, both after their
// first frame (which creates the first-launch flag), and the messages and refreshes they raise.
class PlayGamesScriptTest : public testing::Test {
  protected:
    void SetUp() override {
        // Folders and preferences are set before the components exist, so their first frame
        // already works on this test's own data.
        world_.app().persistentDataPath = data_;
        world_.app().cloudFolder = cloud_;
        world_.prefs().Open(data_);
        store_ = &world_.CreateObject("SaveManager").AddComponent<SaveManager>();
        script_ = &world_.CreateObject("PlayGamesScript").AddComponent<PlayGamesScript>();
        // The handlers are attached before the first frame, so a message raised there would be
        // recorded too. The merge cases expect "string to game data" as the first message and
        // thereby also check that this frame raises none.
        script_->DebugMessageEvent.Add(this,
                                       [this](const std::string& m) { messages_.push_back(m); });
        script_->DataSavedLocalEvent.Add(this, [this] { ++refreshes_; });
        world_.Step(1.0f / 60.0f);
    }

    std::filesystem::path CloudFile() const { return cloud_ / "GPGS"; }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next call reads it.
    void WriteCloud(const std::string& text) { std::ofstream(CloudFile()) << text; }
    // Keeps a cloud that was never written (no value) apart from a file that exists but is empty
    // (an empty string).
    std::optional<std::string> CloudContent() const {
        if (!std::filesystem::exists(CloudFile()))
            return std::nullopt;
        std::ifstream in(CloudFile());
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::optional<Progress> Local() const {
        if (!store_->ChaptersData)
            return std::nullopt;
        return ToProgress(*store_->ChaptersData);
    }
    // Loads the save from disk instead of asking the store, so a merge that changed memory but
    // forgot to save is noticed. No save, an object of another type and a save without chapters
    // all give no value.
    std::optional<Progress> SaveFileProgress() const {
        std::unique_ptr<SaveGame> stored = SaveGameSystem::LoadGame("sluvet_save");
        const auto* saves = dynamic_cast<const Saves*>(stored.get());
        if (!saves || !saves->ChaptersData)
            return std::nullopt;
        return ToProgress(*saves->ChaptersData);
    }

    const std::filesystem::path data_ = testing_support::TempFolder("play-games-data");
    const std::filesystem::path cloud_ = testing_support::TempFolder("play-games-cloud");
    engine::World world_;
    // Both components belong to objects of world_; these pointers do not own them.
    SaveManager* store_ = nullptr;
    PlayGamesScript* script_ = nullptr;
    std::vector<std::string> messages_;
    int refreshes_ = 0;
};

struct MergeCase {
    const char* name;
    std::optional<Progress> local;
    std::optional<std::string> cloud;  // the cloud file's text; none: never written
    // What the merge leaves: the progress in memory and in the save file, the cloud file.
    std::optional<Progress> localAfter;
    // No value means the merge must not write a save, even where localAfter holds progress: the
    // case's local progress is put in memory only, so a save file can come from nowhere but the
    // merge.
    std::optional<Progress> saveFileAfter;
    std::optional<std::string> cloudAfter;
    const char* message;  // the merge's last message
    // Turns 0 in the cases where the cloud delivered chapters, even if they brought nothing new;
    // it stays 1 for an absent, empty or damaged cloud.
    std::int32_t firstTimeFlagAfter;
};

class PlayGamesScriptMerge : public PlayGamesScriptTest,
                             public testing::WithParamInterface<MergeCase> {};

// Level by level, the best of both: the local progress takes what the cloud holds beyond it, the
// cloud is sent what the local side holds beyond it; the panel's lines still say which side has
// reached further.
TEST_P(PlayGamesScriptMerge, EachSideGetsTheBestOfBoth) {
    const MergeCase& c = GetParam();
    if (c.local)
        store_->ChaptersData = ToChapters(*c.local);
    if (c.cloud)
        WriteCloud(*c.cloud);

    // Signing in, loading and merging all finish inside this call, so the results are checked
    // without stepping the world.
    script_->GPGSInit();

    EXPECT_EQ(Local(), c.localAfter);
    EXPECT_EQ(SaveFileProgress(), c.saveFileAfter);
    EXPECT_EQ(CloudContent(), c.cloudAfter);
    // The refresh is tied to the save: one when local progress was written, none when only the
    // cloud or neither side changed.
    EXPECT_EQ(refreshes_, c.saveFileAfter ? 1 : 0);
    ASSERT_FALSE(messages_.empty());
    EXPECT_EQ(messages_.front(), "string to game data");
    EXPECT_EQ(messages_.back(), c.message);
    // The default -9 is neither flag value, so a missing key cannot pass for 0 or 1.
    EXPECT_EQ(world_.prefs().GetInt(PlayGamesScript::IsFirstTimeGPGS, -9), c.firstTimeFlagAfter);
}

const Progress kThree = Chapters(3, {3, O});
const Progress kFour = Chapters(4, {2, O});
const Progress kFourFiveLevelsAllStars = Chapters(4, {3, 3, 3, 3, O});
const Progress kFourSevenLevelsFewStars = Chapters(4, {1, 1, 1, 1, 1, 1, O});
// Level by level, the higher state of the two lists above: 3 against 1 gives 3 for the first four,
// open (-1) against 1 gives 1 for the fifth, the sixth is 1 and the seventh stays open.
const Progress kFourSevenLevelsBestOfBoth = Chapters(4, {3, 3, 3, 3, 1, 1, O});
const Progress kFifteenLevels = {{3, 3, 3, 3, 3}, {3, 3, 3, 3, 3}, {3, 3, 3, 3, 2, O}};
const Progress kFourEmptyChapters = {{O}, {O}, {O}, {O}};
// The first three chapters keep their stars, since 3 or 2 beats the cloud's -1; the fourth exists
// in the cloud alone and is taken as it is.
const Progress kFifteenLevelsAndOneMore = {
    {3, 3, 3, 3, 3}, {3, 3, 3, 3, 3}, {3, 3, 3, 3, 2, O}, {O}};

// The rows cover each direction of the merge. CloudHasMoreChapters fills the save and leaves the
// cloud text alone, LocalHasMoreChapters does the reverse, and where each side is ahead somewhere
// both are rewritten with the same progress. The last message depends on the path taken, so it can
// differ between rows with the same outcome. The row names become test names and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Frontiers, PlayGamesScriptMerge,
    testing::Values(
        MergeCase{"CloudHasMoreChapters", kThree, Text(kFour), kFour, kFour, Text(kFour),
                  "cloud data > chapters data", 0},
        MergeCase{"CloudLastChapterHasMoreLevelsAndFewerStars", kFourFiveLevelsAllStars,
                  Text(kFourSevenLevelsFewStars), kFourSevenLevelsBestOfBoth,
                  kFourSevenLevelsBestOfBoth, Text(kFourSevenLevelsBestOfBoth),
                  "user auth for save", 0},
        MergeCase{"LocalHasMoreChapters", kFour, Text(kThree), kFour, std::nullopt, Text(kFour),
                  "user auth for save", 0},
        MergeCase{"LocalLastChapterHasMoreLevelsAndFewerStars", kFourSevenLevelsFewStars,
                  Text(kFourFiveLevelsAllStars), kFourSevenLevelsBestOfBoth,
                  kFourSevenLevelsBestOfBoth, Text(kFourSevenLevelsBestOfBoth),
                  "local levels > cloud levels", 0},
        // Fifteen levels and 44 stars here, four chapters of nothing but an open
        // first level in the cloud: the cloud's frontier comes in, no star goes.
        MergeCase{"RicherLocalProgressSurvivesACloudWithMoreChapters", kFifteenLevels,
                  Text(kFourEmptyChapters), kFifteenLevelsAndOneMore, kFifteenLevelsAndOneMore,
                  Text(kFifteenLevelsAndOneMore), "user auth for save", 0},
        MergeCase{"EqualFrontiersWithMoreStarsHereSendThemToTheCloud", Chapters(2, {3, O}),
                  Text(Chapters(2, {1, O})), Chapters(2, {3, O}), std::nullopt,
                  Text(Chapters(2, {3, O})), "user auth for save", 0},
        MergeCase{"EqualProgressSavesNothingEitherWay", Chapters(2, {1, O}),
                  Text(Chapters(2, {1, O})), Chapters(2, {1, O}), std::nullopt,
                  Text(Chapters(2, {1, O})), "cloudList.Count:2", 0},
        MergeCase{"NoLocalProgressTakesTheCloud", std::nullopt, Text(kThree), kThree, kThree,
                  Text(kThree), "cloudList.Count:3", 0},
        MergeCase{"ANeverWrittenCloudReceivesTheLocalProgress", kThree, std::nullopt, kThree,
                  std::nullopt, Text(kThree), "user auth for save", 1},
        MergeCase{"NoProgressOnEitherSideWritesNothing", std::nullopt, std::nullopt, std::nullopt,
                  std::nullopt, std::nullopt, "cloudData is empty and progress is null", 1},
        MergeCase{"ACloudListWithoutChaptersIsNoProgress", std::nullopt, R"({"Items":[]})",
                  std::nullopt, std::nullopt, R"({"Items":[]})",
                  "cloudData is empty and progress is null", 1},
        MergeCase{"ADamagedCloudTextChangesNothing", kThree, R"({"Items":[{"LevelsState":[7]})",
                  kThree, std::nullopt, R"({"Items":[{"LevelsState":[7]})",
                  "cloud data cannot be read: cloud text is not valid JSON", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayGamesScriptTest, ADamagedCloudTextIsLoggedAndReportedToThePanel) {
    store_->ChaptersData = ToChapters(kThree);
    WriteCloud("not json");
    engine::LogCapture log;
    script_->GPGSInit();
    EXPECT_EQ(log.ErrorCount(), 1u);
    EXPECT_TRUE(log.Contains("GPGS", true));
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the parser's own wording open.
    EXPECT_EQ(messages_.back().rfind("cloud data cannot be read: ", 0), 0u) << messages_.back();
    EXPECT_FALSE(script_->isCloudDataLoaded);
}

// 120,000 empty chapters are 3.5 MB of cloud text but about 15 MB as a save file, which the
// reader would refuse at the next start: the merge refuses them first and keeps what is local.
TEST_F(PlayGamesScriptTest, ACloudTextLargerThanASaveCanBeIsRefused) {
    store_->ChaptersData = ToChapters(kThree);
    // The save is written first, so the test can tell a file left alone from one that was never
    // there.
    ASSERT_TRUE(SaveGameSystem::SaveGame(Saves(store_->ChaptersData), "sluvet_save"));
    // An empty chapter takes 28 characters as {"LevelsState":[],"name":""} and a comma, so 120,000
    // of them come to about 3.5 million.
    WriteCloud(Text(Progress(120000, std::vector<std::int32_t>{})));
    engine::LogCapture log;
    script_->GPGSInit();
    // The refusal has to come before anything is taken over: memory, save file and refresh count
    // are all as they were.
    EXPECT_EQ(Local(), kThree);
    EXPECT_EQ(SaveFileProgress(), kThree);
    EXPECT_EQ(refreshes_, 0);
    EXPECT_TRUE(log.Contains("GPGS is refused: the progress takes", true));
    EXPECT_EQ(messages_.back().rfind("cloud data refused: ", 0), 0u) << messages_.back();
}

TEST_F(PlayGamesScriptTest, TheCloudTextIsCompact) {
    store_->ChaptersData = ToChapters({{2, O}});
    // Written out by hand rather than through Text, so a change of keys, spacing or the number for
    // an open level shows up here.
    EXPECT_EQ(script_->GameDataToString(), R"({"Items":[{"LevelsState":[2,-1],"name":""}]})");
}

TEST_F(PlayGamesScriptTest, SavingToTheCloudWritesTheProgressWhenSignedIn) {
    // Signs in while both sides are empty, which writes nothing; the progress set afterwards can
    // reach the cloud only through SaveDataToCloud.
    script_->GPGSInit();
    store_->ChaptersData = ToChapters({{3, 2, O}});
    // Forgets the messages of signing in, so the list compared below holds just what the save
    // raised.
    messages_.clear();
    script_->SaveDataToCloud();
    // The flag tells the direction of the last cloud operation and stays set after the write is
    // done; LoadData below turns it back.
    EXPECT_TRUE(script_->isSaving);
    EXPECT_EQ(messages_, std::vector<std::string>{"user auth for save"});
    EXPECT_EQ(CloudContent(), Text({{3, 2, O}}));
    // Exactly one entry in the folder means the write leaves no temporary file beside GPGS.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cloud_),
                            std::filesystem::directory_iterator()),
              1);

    script_->LoadData();
    EXPECT_FALSE(script_->isSaving);
}

// Where the cloud folder is: none (signing in fails and saves are ignored), a plain file (it
// cannot be signed into, which is logged), or a folder not made yet (made at sign-in).
struct SignInCase {
    const char* name;
    // A function, because the table is built without a fixture and the test's cloud folder is
    // known only once one exists.
    std::function<std::filesystem::path(const std::filesystem::path& cloud)> folder;
    bool signedIn;
    // Errors logged over signing in and the save attempt together.
    std::size_t errors;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name; without
// it the struct would be shown as raw bytes.
void PrintTo(const SignInCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayGamesScriptSignIn : public PlayGamesScriptTest,
                              public testing::WithParamInterface<SignInCase> {};

TEST_P(PlayGamesScriptSignIn, TheCloudFolderDecidesWhetherThePlayerSignsIn) {
    const SignInCase& c = GetParam();
    const std::filesystem::path folder = c.folder(cloud_);
    // SetUp has already run a frame with another folder, so this also shows that the folder is
    // looked up at sign-in and not fixed at start.
    world_.app().cloudFolder = folder;
    store_->ChaptersData = ToChapters(kThree);
    engine::LogCapture log;
    script_->GPGSInit();
    // Called even where signing in failed: the save must then be ignored without a message or a
    // further error, which is why the plain file still counts one.
    script_->SaveDataToCloud();
    EXPECT_EQ(script_->gameService->IsAuthenticated(), c.signedIn);
    EXPECT_EQ(script_->isSaving, c.signedIn);
    EXPECT_EQ(log.ErrorCount(), c.errors);
    // An empty folder is ruled out first, since an empty path joined with "GPGS" would name a file
    // in the working directory.
    EXPECT_EQ(!folder.empty() && std::filesystem::exists(folder / "GPGS"), c.signedIn);
    if (!c.signedIn) {
        EXPECT_TRUE(messages_.empty());
        EXPECT_FALSE(CloudContent());
    }
}

// In the last row neither "new" nor "cloud" below it exists, so signing in has to make nested
// folders, not just one.
INSTANTIATE_TEST_SUITE_P(
    Folders, PlayGamesScriptSignIn,
    testing::Values(SignInCase{"None", [](const auto&) { return std::filesystem::path(); }, false,
                               0},
                    SignInCase{"APlainFile",
                               [](const auto& cloud) {
                                   // Makes the file before its path is handed out, so the cloud
                                   // folder setting points at something that exists but is no
                                   // directory.
                                   std::ofstream(cloud / "plain-file") << "x";
                                   return cloud / "plain-file";
                               },
                               false, 1},
                    SignInCase{"NotMadeYet",
                               [](const auto& cloud) { return cloud / "new" / "cloud"; }, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayGamesScriptTest, TakingTheCloudProgressIsReportedAsEventLines) {
    store_->ChaptersData = ToChapters(kThree);
    WriteCloud(Text(kFour));
    // Attached after SetUp's frame and before the merge, so the lines it collects begin with what
    // GPGSInit causes.
    EventStream events(world_, nullptr);
    script_->GPGSInit();
    std::vector<std::string> names;
    // Other events may come in between; what counts is that the save is written before the refresh
    // is announced, once each.
    for (const auto& line : events.Lines())
        if (line["event"] == "SaveWritten" || line["event"] == "DataSavedLocalEvent")
            names.push_back(line["event"]);
    EXPECT_EQ(names, (std::vector<std::string>{"SaveWritten", "DataSavedLocalEvent"}));
    for (const auto& line : events.Lines()) {
        if (line["event"] == "SaveWritten") {
            // The merged progress equals kFour because the cloud is at least as good as kThree on
            // each level. The event carries it in the same form as the cloud text.
            EXPECT_EQ(line["chapters"], Text(kFour));
        }
    }
}

TEST_F(PlayGamesScriptTest, TheDebugPanelShowsTheLatestMessage) {
    auto& panel = world_.CreateObject("Panel");
    auto& status = panel.AddComponent<engine::ScreenText>();
    auto& ui = panel.AddComponent<UIScript>();
    ui.statusTxt = &status;
    // No frame has run since the component was added, so the instance must be registered on adding
    // it.
    EXPECT_EQ(UIScript::Instance.get(), &ui);
    store_->ChaptersData = ToChapters(kThree);
    script_->GPGSInit();
    // The panel replaces its text with each message instead of collecting them, so it equals the
    // last one recorded.
    EXPECT_EQ(status.text, messages_.back());
    // Destroys the text and the script along with their object; status and ui must not be used
    // after this.
    world_.DestroyImmediate(&panel);
    script_->SaveDataToCloud();  // the panel is gone; nothing to show it on
    EXPECT_EQ(messages_.back(), "user auth for save");
}

// Two launches over the same data and cloud folders.
class PlayGamesScriptLaunches : public testing::Test {
  protected:
    // One run of the game, set up like the fixture above. Leaving the scope destroys its world, so
    // what the next launch knows comes from the two folders alone.
    struct Launch {
        engine::World world;
        SaveManager* store = nullptr;
        PlayGamesScript* script = nullptr;

        Launch(const std::filesystem::path& data, const std::filesystem::path& cloud) {
            world.app().persistentDataPath = data;
            world.app().cloudFolder = cloud;
            world.prefs().Open(data);
            store = &world.CreateObject("SaveManager").AddComponent<SaveManager>();
            script = &world.CreateObject("PlayGamesScript").AddComponent<PlayGamesScript>();
            // The first frame either creates the first-launch flag or, when the flag is already 0,
            // signs in and merges. The tests look at the result right after construction.
            world.Step(1.0f / 60.0f);
        }
    };
    void WriteCloud(const Progress& progress) { std::ofstream(cloud_ / "GPGS") << Text(progress); }

    const std::filesystem::path data_ = testing_support::TempFolder("play-games-data");
    const std::filesystem::path cloud_ = testing_support::TempFolder("play-games-cloud");
};

// Follows the flag through three runs: the first creates it as 1, the second still finds 1 and
// merges only on request, which stores 0, and the third finds 0 and signs in by itself.
TEST_F(PlayGamesScriptLaunches, NoLaunchSignsInByItselfUntilCloudProgressCameOnce) {
    WriteCloud(kThree);
    {
        Launch first(data_, cloud_);
        EXPECT_EQ(first.world.prefs().GetInt(PlayGamesScript::IsFirstTimeGPGS, -9), 1);
        EXPECT_FALSE(first.script->gameService->IsAuthenticated());
        // Progress is waiting in the cloud from the start, so an unwanted sign-in would show up as
        // chapters here.
        EXPECT_FALSE(first.store->ChaptersData);
    }
    {
        Launch second(data_, cloud_);
        EXPECT_FALSE(second.script->gameService->IsAuthenticated());
        second.script->GPGSInit();  // the player presses the cloud button
        ASSERT_TRUE(second.store->ChaptersData);
        EXPECT_EQ(second.world.prefs().GetInt(PlayGamesScript::IsFirstTimeGPGS, -9), 0);
    }
    // Puts the cloud ahead of the local save between two runs; the third can reach kFour only by
    // merging again, as the save on disk holds kThree.
    WriteCloud(kFour);
    {
        Launch third(data_, cloud_);
        // GPGSInit is not called by the test here: the sign-in and the merge both happened in the
        // launch's first frame.
        EXPECT_TRUE(third.script->gameService->IsAuthenticated());
        ASSERT_TRUE(third.store->ChaptersData);
        EXPECT_EQ(ToProgress(*third.store->ChaptersData), kFour);
    }
}

}  // namespace
}  // namespace aqueduct
