// Tests of the aqueduct-sounds command.

#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "content/audio/SoundLibrary.h"

namespace {

// Runs the built command line tool as a child process and checks what a user sees: exit code,
// standard output and written files. The tests go through RunTool and expect 0 for success, 2 for
// bad arguments and 1 when the target cannot be used as a directory. Expected names come from
// SoundLibrary, so a new sound is covered without editing the tests.
const std::string kTool = std::string(AQ_BINARY_DIR) + "/tools/aqueduct-sounds";

struct ToolRun {
    int exitCode;
    std::string output;
};

// The shell parses `arguments`, so quoting is up to the caller: "render ''" passes an empty second
// argument, while "" passes none. An exit code of -1 means the pipe could not be opened or the
// tool did not exit normally.
ToolRun RunTool(const std::string& arguments) {
    const std::string command = kTool + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return {-1, ""};
    }
    std::string output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output += buffer;
    }
    // pclose gives a wait status, which has to be unpacked to get the exit code. It comes after
    // the read loop so that the tool can finish writing first.
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(SoundsTool, ListsEverySound) {
    const ToolRun run = RunTool("list");
    EXPECT_EQ(run.exitCode, 0);
    // The tab ends the match, so a name that is only the beginning of a longer one is not counted
    // as listed.
    for (std::string_view name : content::SoundLibrary::Names()) {
        EXPECT_NE(run.output.find(std::string(name) + "\t"), std::string::npos) << name;
    }
}

TEST(SoundsTool, RejectsBadArgumentsWithUsage) {
    for (const char* arguments : {"", "render", "play", "list extra", "render a b", "render ''"}) {
        EXPECT_EQ(RunTool(arguments).exitCode, 2) << '"' << arguments << '"';
    }
}

TEST(SoundsTool, RendersEveryClipAsAWavFile) {
    const auto directory = testing_support::TempFolder("aq_sounds_tool_test");
    // Files left by an earlier run would satisfy the existence checks below.
    std::filesystem::remove_all(directory);
    EXPECT_EQ(RunTool(directory.string()).exitCode, 2);
    ASSERT_EQ(RunTool("render " + directory.string()).exitCode, 0);
    for (std::string_view name : content::SoundLibrary::Names()) {
        const auto path = directory / (std::string(name) + ".wav");
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        // A plain PCM WAV header takes 44 bytes, so a larger file holds more than the header.
        EXPECT_GT(std::filesystem::file_size(path), 44u) << path;
    }
    std::filesystem::remove_all(directory);
}

TEST(SoundsTool, ReportsAnUnwritableDirectory) {
    // A regular file stands where the directory should be.
    const auto blocker = testing_support::TempFolder("aq_sounds_tool") / "a-file";
    {
        std::FILE* file = std::fopen(blocker.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
    }
    EXPECT_EQ(RunTool("render " + blocker.string()).exitCode, 1);
    std::filesystem::remove(blocker);
}

}  // namespace
