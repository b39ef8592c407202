// The data folder as the built game uses it, with real processes: two copies on one folder keep
// every win of both, a starting copy leaves another's write under way alone and removes only the
// game's own leftovers, and a folder the game cannot use is told plainly, once.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/FolderLock.h"
#include "game/board/AssetReader.h"
#include "game/board/LevelAsset.h"
#include "game/board/LevelModel.h"
#include "game/board/LevelSolver.h"
#include "game/progress/save/NrbfReader.h"
#include "game/progress/save/NrbfWriter.h"
#include "game/progress/save/SaveFile.h"
#include "game/progress/save/Saves.h"
#include "support/ProcessRun.h"
#include "support/TempFolder.h"

namespace aqueduct {
namespace {

namespace fs = std::filesystem;
using Levels = std::vector<std::int32_t>;

struct GameRun {
    int status = -1;
    std::vector<nlohmann::json> lines;
    std::string err;

    std::vector<nlohmann::json> Named(const std::string& event) const {
        std::vector<nlohmann::json> found;
        for (const auto& line : lines)
            if (line.value("event", "") == event)
                found.push_back(line);
        return found;
    }
    std::size_t ErrorLinesWith(const std::string& text) const {
        std::size_t count = 0;
        std::istringstream lines(err);
        for (std::string line; std::getline(lines, line);)
            count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
};

// The game binary, headless, with its event lines; `script` is written beside `scratch`.
GameRun Play(const std::vector<std::string>& args, const nlohmann::json& script = {},
             const fs::path& scratch = {}) {
    std::vector<std::string> argv{std::string(AQ_BINARY_DIR) + "/app/aqueduct", "--headless",
                                  "--events"};
    argv.insert(argv.end(), args.begin(), args.end());
    if (!script.is_null()) {
        std::ofstream(scratch) << script.dump();
        argv.insert(argv.end(), {"--script", scratch.string()});
    }
    const ProcessResult result = RunProcess(argv);
    GameRun run;
    run.status = result.exitCode;
    run.err = result.err;
    std::istringstream text(result.out);
    for (std::string line; std::getline(text, line);)
        run.lines.push_back(nlohmann::json::parse(line));
    return run;
}

LevelAsset ShippedLevel(int chapter, int level) {
    const std::string name = "Level_" + std::to_string(chapter) + "_" + std::to_string(level);
    std::string error;
    const auto json = AssetReader::ParseFile(
        std::string(AQ_SOURCE_DIR) + "/content/Resources/" + name + ".json", error);
    EXPECT_TRUE(json) << error;
    auto asset = LevelAsset::FromJson(*json, name, error);
    EXPECT_TRUE(asset) << error;
    return *asset;
}

// The solver's taps on a shipped level and the wait for the win (turn-limited levels this early
// never come near the extra-turns offer).
void AppendWin(nlohmann::json& steps, const LevelAsset& level) {
    const auto solution = LevelSolver(LevelModel::Build(level))
                              .Solve(LevelSolver::NeedsClosedNetwork(level.Features.GameMode))
                              .solution;
    ASSERT_TRUE(solution);
    steps.push_back({{"waitFor", "SkyBecomeClear"}, {"timeout", 30}});
    steps.push_back({{"wait", 0.3}});
    for (const auto& tap : solution->taps)
        for (int turn = 0; turn < tap.turns; ++turn) {
            steps.push_back({{"tap", {{"cell", tap.cell}}}});
            steps.push_back({{"wait", 0.3}});
        }
    steps.push_back({{"waitFor", "WinGameEvent"}, {"timeout", 60}});
    steps.push_back({{"wait", 2.5}});
}

// Wins the levels from `first` to `last` of chapter 0, one after the other through "Next level".
nlohmann::json WinLevels(int first, int last) {
    nlohmann::json steps = nlohmann::json::array();
    for (int level = first; level <= last; ++level) {
        AppendWin(steps, ShippedLevel(0, level));
        if (level < last)
            steps.push_back({{"tap", {{"object", "NextButton"}}}});
    }
    steps.push_back({{"quit", true}});
    return steps;
}

std::optional<std::vector<Levels>> SavedProgress(const fs::path& data) {
    std::string error;
    const auto bytes = SaveFile::Read(data, "sluvet_save", error);
    if (!bytes)
        return std::nullopt;
    const auto saves = NrbfReader::Read(*bytes, error);
    if (!saves || !saves->ChaptersData)
        return std::nullopt;
    std::vector<Levels> progress;
    for (const auto& chapter : *saves->ChaptersData)
        progress.push_back(chapter.LevelsState);
    return progress;
}

bool WaitForFile(const fs::path& file, std::chrono::seconds patience) {
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (!fs::exists(file)) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Copy A wins ten levels while copy B, started once A has saved its first win, wins the first
// level: every win of both is in the save file at the end, whichever wrote last.
TEST(DataFolder, TwoCopiesOnOneFolderKeepEveryWinOfBoth) {
    const fs::path dir = testing_support::TempFolder("two-copies");
    const fs::path data = dir / "data";
    auto first = std::async(std::launch::async, [&] {
        return Play({"--data-dir", data.string(), "--level", "0:1"}, WinLevels(1, 10),
                    dir / "a.json");
    });
    const bool firstSaved = WaitForFile(data / "sluvet_save.sav", std::chrono::seconds(60));
    const GameRun second =
        Play({"--data-dir", data.string(), "--level", "0:0"}, WinLevels(0, 0), dir / "b.json");
    const GameRun copyA = first.get();
    ASSERT_TRUE(firstSaved);
    ASSERT_EQ(copyA.status, 0) << copyA.err;
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(copyA.ErrorLinesWith("cannot replace") + second.ErrorLinesWith("cannot replace"), 0u);

    Levels expected(12, -2);
    const auto winsOfA = copyA.Named("WinGameEvent");
    const auto winsOfB = second.Named("WinGameEvent");
    ASSERT_EQ(winsOfA.size(), 10u);
    ASSERT_EQ(winsOfB.size(), 1u);
    expected[0] = winsOfB[0]["stars"].get<int>();
    for (int level = 1; level <= 10; ++level)
        expected[level] = winsOfA[level - 1]["stars"].get<int>();
    expected[11] = -1;  // opened by the win of level 10
    EXPECT_EQ(SavedProgress(data), std::vector<Levels>{expected});
}

// Another copy is in the middle of a write (it holds the folder's lock and its temporary file is
// there): a copy that starts waits for it instead of taking the file for a leftover.
TEST(DataFolder, AStartingCopyLeavesAWriteUnderWayAlone) {
    const fs::path dir = testing_support::TempFolder("write-under-way");
    const fs::path data = dir / "data";
    fs::create_directories(data);
    const fs::path temporary = data / "sluvet_save.sav.tmp-Ab12Cd";
    std::future<GameRun> starting;
    {
        const engine::FolderLock writing(data);
        ASSERT_TRUE(writing.held());
        const auto bytes = NrbfWriter().Write(Saves(std::vector<LevelsData>{{{3, -1}, ""}}));
        ASSERT_FALSE(SaveFile::WriteAt(temporary, bytes));
        starting = std::async(std::launch::async, [&] {
            return Play({"--data-dir", data.string(), "--seconds", "1"});
        });
        // Long enough for a copy that does not wait to start, clean up and write its settings.
        WaitForFile(data / "prefs.json", std::chrono::seconds(3));
        std::error_code renamed;
        fs::rename(temporary, data / "sluvet_save.sav", renamed);
        EXPECT_FALSE(renamed) << "the write under way lost its temporary file: "
                              << renamed.message();
    }
    EXPECT_EQ(starting.get().status, 0);
    EXPECT_EQ(SavedProgress(data), (std::vector<Levels>{{3, -1}}));
}

// Only the game's own leftovers go, by their full names, in the data folder and in the cloud
// folder (the player is signed in at start, as after cloud progress was once received).
TEST(DataFolder, TheStartRemovesOnlyTheGamesOwnLeftovers) {
    const fs::path dir = testing_support::TempFolder("leftovers");
    const fs::path data = dir / "data";
    const fs::path cloud = dir / "cloud";
    fs::create_directories(data);
    fs::create_directories(cloud);
    std::ofstream(data / "prefs.json") << R"({"IsFirstTimeGPGS": 0, "First Start": 0})";
    const std::vector<fs::path> ours{data / "sluvet_save.sav.tmp-Ab12Cd",
                                     data / "prefs.json.tmp-x9Y8z7", cloud / "GPGS.tmp-Qw3Er4"};
    const std::vector<fs::path> theirs{data / "thesis.tmp-backup", data / "notes.txt.tmp-abc123",
                                       cloud / "photos.tmp-202406", cloud / "GPGS.tmp-backup.zip"};
    for (const auto& file : ours)
        std::ofstream(file) << "half a write";
    for (const auto& file : theirs)
        std::ofstream(file) << "the player's";
    const GameRun run =
        Play({"--data-dir", data.string(), "--cloud-dir", cloud.string(), "--seconds", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.Named("DebugMessageEvent").empty(), false) << "the game signed in";
    for (const auto& file : ours)
        EXPECT_FALSE(fs::exists(file)) << file;
    for (const auto& file : theirs)
        EXPECT_TRUE(fs::exists(file)) << file;
}

// A folder that root cannot write in either: the immutable flag (ext4 and most others), or for
// anyone else the permission bits. Undone when it goes.
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(const fs::path& folder) : folder_(folder) {
        if (::geteuid() != 0) {
            fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
            made_ = true;
        } else {
            made_ = SetImmutable(true);
        }
    }
    ~ReadOnlyFolder() {
        if (!made_)
            return;
        if (::geteuid() != 0)
            fs::permissions(folder_, fs::perms::owner_all);
        else
            SetImmutable(false);
    }
    bool made() const { return made_; }

  private:
    bool SetImmutable(bool on) {
        const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        if (fd >= 0)
            ::close(fd);
        return done;
    }
    fs::path folder_;
    bool made_ = false;
};

struct UnusableCase {
    const char* name;
    const char* reason;
};

class UnusableDataFolder : public testing::TestWithParam<UnusableCase> {};

// The game says plainly why progress cannot be saved, once (on standard error and on screen)
// however many writes fail after it, plays on, and never calls the preferences damaged.
TEST_P(UnusableDataFolder, IsToldPlainlyOnceAndNeverAsDamagedPreferences) {
    const fs::path dir = testing_support::TempFolder("unusable");
    const std::string kind = GetParam().name;
    fs::path data = dir / "data";
    std::optional<ReadOnlyFolder> readOnly;
    if (kind == "AFile") {
        std::ofstream(data) << "a file of the player's";
    } else if (kind == "ANameTooLong") {
        data = dir / std::string(300, 'd');
    } else {
        fs::create_directories(data);
        std::ofstream(data / "prefs.json") << R"({"First Start": 0})";
        readOnly.emplace(data);
        if (!readOnly->made())
            GTEST_SKIP() << "this file system keeps no folder from root";
    }
    nlohmann::json script = nlohmann::json::array();
    AppendWin(script, ShippedLevel(0, 0));
    script.push_back({{"quit", true}});
    const GameRun run =
        Play({"--data-dir", data.string(), "--level", "0:0"}, script, dir / "script.json");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.Named("WinGameEvent").size(), 1u) << "the game plays on";
    const std::string line = std::string("Progress cannot be saved: ") + GetParam().reason;
    EXPECT_EQ(run.ErrorLinesWith(line), 1u) << run.err;
    EXPECT_EQ(run.ErrorLinesWith("damaged"), 0u) << run.err;
    EXPECT_EQ(run.ErrorLinesWith("prefs.json.bad"), 0u) << run.err;
    const auto shown = run.Named("SaveProblemShown");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["text"], line);
    if (kind == "AFile") {
        std::ifstream in(data);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "a file of the player's");
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, UnusableDataFolder,
                         testing::Values(UnusableCase{"AFile", "the folder's path names a file"},
                                         UnusableCase{"ANameTooLong",
                                                      "the folder's name is too long"},
                                         UnusableCase{"ReadOnly", "the folder is read-only"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace aqueduct
