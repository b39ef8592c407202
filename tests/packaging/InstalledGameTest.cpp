// The installed game: a tree that `cmake --install` lays out elsewhere runs from any folder and
// plays with the content installed beside it, never with the build's or the source's.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int status = -1;
    std::string events;
    std::string errors;
};

// Built by appending: g++ 12 at -O2 warns falsely about a chain of + on strings.
std::string Quoted(const fs::path& path) {
    std::string quoted = "'";
    quoted += path.string();
    quoted += "'";
    return quoted;
}

std::string Command(std::initializer_list<std::string> words) {
    std::string command;
    for (const std::string& word : words) {
        command += word;
        command += ' ';
    }
    return command;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The installed game, started headless for three seconds from `workdir`, with its progress kept
// below `xdgData` as a desktop session sets it.
GameRun StartInstalledGame(const fs::path& prefix, const fs::path& workdir,
                           const fs::path& xdgData) {
    const fs::path out = workdir.parent_path() / "events.jsonl";
    const fs::path err = workdir.parent_path() / "errors.txt";
    const std::string command =
        Command({"cd", Quoted(workdir), "&&", "XDG_DATA_HOME=" + Quoted(xdgData),
                 Quoted(prefix / "games" / "aqueduct"), "--headless --seconds 3 --events >",
                 Quoted(out), "2>", Quoted(err)});
    GameRun run;
    run.status = WEXITSTATUS(std::system(command.c_str()));
    run.events = ReadAll(out);
    run.errors = ReadAll(err);
    return run;
}

TEST(InstalledGame, StartsALevelWithTheContentInstalledBesideItAndWithNoOther) {
    const fs::path root = testing_support::TempFolder("installed-game");
    const fs::path prefix = root / "prefix";
    const fs::path log = root / "install.log";
    const std::string install =
        Command({AQ_CMAKE_COMMAND, "--install", Quoted(AQ_BINARY_DIR), "--prefix", Quoted(prefix),
                 "--strip >", Quoted(log), "2>&1"});
    ASSERT_EQ(WEXITSTATUS(std::system(install.c_str())), 0) << ReadAll(log);
    const fs::path workdir = root / "elsewhere";
    fs::create_directories(workdir);

    const GameRun installed = StartInstalledGame(prefix, workdir, root / "xdg");
    EXPECT_EQ(installed.status, 0) << installed.errors;
    EXPECT_NE(installed.events.find("\"BoardLoadingFinishedEvent\""), std::string::npos)
        << installed.events << installed.errors;
    EXPECT_TRUE(fs::exists(root / "xdg" / "aqueduct" / "prefs.json"));
    EXPECT_TRUE(fs::is_empty(workdir)) << "the game wrote into its working directory";

    // With the installed content moved away, nothing of the build or the source stands in.
    const fs::path lookedIn = fs::canonical(prefix) / "share" / "games" / "aqueduct" / "Resources";
    fs::rename(prefix / "share" / "games" / "aqueduct", root / "content-moved-away");
    const GameRun bare = StartInstalledGame(prefix, workdir, root / "xdg-bare");
    EXPECT_EQ(bare.events.find("\"BoardLoadingFinishedEvent\""), std::string::npos) << bare.events;
    std::string missing = "the game's content is missing: there is no folder ";
    missing += lookedIn.string();
    EXPECT_NE(bare.errors.find(missing), std::string::npos) << bare.errors;
}

}  // namespace
