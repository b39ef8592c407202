// Tests of SystemUrlOpener: opens web links with the desktop's opener (xdg-open).

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/app/SystemUrlOpener.h"
#include "engine/log/Log.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A stand-in opener that writes its argument count and first argument beside itself.
class RecordingOpener {
  public:
    RecordingOpener() : dir_(testing_support::TempFolder("url-opener")) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // "$0" is the script's own path, so the record lands at output(). It holds the argument
        // count on the first line and the first argument on the second. The temporary stream
        // closes at the end of the statement, so the script is complete before anything runs it.
        std::ofstream(program()) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$0.out\"\n";
        fs::permissions(program(), fs::perms::owner_all);
    }
    ~RecordingOpener() { fs::remove_all(dir_); }
    fs::path program() const { return dir_ / "opener"; }
    fs::path output() const { return dir_ / "opener.out"; }
    // Gives an empty string while the opener has not yet written its record.
    std::string Recorded() const {
        std::ifstream in(output());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

  private:
    fs::path dir_;
};

TEST(SystemUrlOpener, OnlyWebLinksAreOpened) {
    // The scheme is matched without regard to case.
    for (const char* good : {"https://example.org", "http://example.org/a?b=c", "HTTPS://X.org"})
        EXPECT_TRUE(SystemUrlOpener::IsWebLink(good)) << good;
    // Refused here are a missing host, other schemes, option-like text, and a space or line break
    // anywhere in the link.
    for (const char* bad : {"", "https://", "https:///etc/passwd", "file:///etc/passwd",
                            "ftp://example.org", "--help", "javascript:alert(1)",
                            " https://example.org", "https://exa mple.org", "https://a\nb"})
        EXPECT_FALSE(SystemUrlOpener::IsWebLink(bad)) << bad;
}

TEST(SystemUrlOpener, TheLinkReachesTheOpenerAsOneArgumentWithoutAShell) {
    RecordingOpener opener;
    // A shell would split this link at the semicolon and spaces and run the $(id) part. A count of
    // 1 and the unchanged text show that it was passed on whole.
    const std::string link = "https://example.org/?a=1;touch x&b=$(id) 'q'";
    const pid_t child = SystemUrlOpener(opener.program().string()).Spawn(link);
    ASSERT_GT(child, 0);
    int status = 0;
    // Waiting for the child to exit makes sure its record is fully written before it is read.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(opener.Recorded(), "1\n" + link + "\n");
}

TEST(SystemUrlOpener, OpeningStartsTheOpenerAndReturnsAtOnce) {
    RecordingOpener opener;
    EXPECT_TRUE(SystemUrlOpener(opener.program().string())("https://example.org/game"));
    // The opener runs on its own; wait for its record without timing anything.
    for (int i = 0; i < 1000 && opener.Recorded().find('\n', 2) == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(opener.Recorded(), "1\nhttps://example.org/game\n");
}

// 200 taps on the rate button used to start 200 openers. While the opener runs every tap is
// refused; once it has ended, taps are still refused until the cool-down (measured by a clock of
// the test's own) has passed since it started.
TEST(SystemUrlOpener, OneOpenerAtATimeAndACoolDownBetween) {
    const fs::path dir = testing_support::TempFolder("slow-opener");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path program = dir / "opener";
    std::ofstream(program) << "#!/bin/sh\necho started >> \"$0.out\"\nsleep 0.3\n"
                           << "echo ended >> \"$0.out\"\n";
    fs::permissions(program, fs::perms::owner_all);
    const auto record = [&] {
        std::ifstream in(dir / "opener.out");
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // The opener's record, once it reads `text` (or after ten seconds of looking).
    const auto waitFor = [&](const std::string& text) {
        for (int i = 0; i < 1000 && record() != text; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return record();
    };
    std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
    const SystemUrlOpener opener(program.string(), std::chrono::milliseconds(500),
                                 [&now] { return now; });
    int started = 0;
    for (int tap = 0; tap < 200; ++tap)
        started += SystemUrlOpener(opener)("https://example.org/game") ? 1 : 0;
    EXPECT_EQ(started, 1);
    EXPECT_EQ(waitFor("started\nended\n"), "started\nended\n");
    // The opener has ended; once its reaper has seen that, taps are refused for the cool-down.
    LogCapture log;
    bool cooling = false, startedAgain = false;
    for (int i = 0; i < 1000 && !cooling && !startedAgain; ++i) {
        startedAgain = opener("https://example.org/game");
        cooling = log.Contains("A link was opened a moment ago");
        if (!cooling)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(startedAgain) << "a second opener within the cool-down";
    EXPECT_TRUE(cooling);
    now += std::chrono::milliseconds(500);
    EXPECT_TRUE(opener("https://example.org/game"));
    EXPECT_EQ(waitFor("started\nended\nstarted\nended\n"), "started\nended\nstarted\nended\n");
    fs::remove_all(dir);
}

TEST(SystemUrlOpener, RefusedLinksAndMissingOpenersAreErrors) {
    RecordingOpener opener;
    // Has to exist before the calls whose messages it is to catch.
    LogCapture log;
    EXPECT_FALSE(SystemUrlOpener(opener.program().string())("file:///etc/passwd"));
    EXPECT_TRUE(log.Contains("Refused to open \"file:///etc/passwd\"", /*errorsOnly=*/true));
    EXPECT_FALSE(fs::exists(opener.output()));

    // The failure to start must come back to the caller as false and a logged error, not get lost
    // in a child process.
    EXPECT_FALSE(SystemUrlOpener("/nonexistent/aq-opener")("https://example.org"));
    EXPECT_TRUE(log.Contains("Could not start /nonexistent/aq-opener", /*errorsOnly=*/true));
}

}  // namespace
}  // namespace engine
