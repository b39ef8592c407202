// Tests of Preferences: small player settings.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "support/TempFolder.h"

namespace {

// Checks what survives in prefs.json across two Preferences objects, and that missing, damaged or
// odd files still leave usable defaults. Each test makes a folder, prepares the file or a
// neighbour of it, and calls Open before it gets or sets a value. A second object opened on the
// same folder shows what reached the disk, not what the first one holds in memory.
std::filesystem::path FreshFolder(const std::string& name) {
    return testing_support::TempFolder("prefs-" + name);
}

// A file that cannot be opened reads as an empty string, so a missing copy fails the comparison
// with its non-empty text.
std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the copies set aside under dated names hold, oldest first.
std::vector<std::string> KeptCopies(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().rfind("prefs.json.bad-", 0) == 0)
            kept.push_back(entry.path());
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
        return a.string().size() != b.string().size() ? a.string().size() < b.string().size()
                                                      : a < b;
    });
    std::vector<std::string> contents;
    for (const auto& file : kept)
        contents.push_back(Read(file));
    return contents;
}

TEST(Preferences, ValuesSurviveAReopenAndEveryChangeIsWrittenAtOnce) {
    const auto dir = FreshFolder("roundtrip");
    {
        engine::Preferences prefs;
        prefs.Open(dir);
        EXPECT_EQ(prefs.GetInt("sound", 1), 1);
        prefs.SetInt("sound", 0);
        prefs.SetInt("chapter", -5);
    }
    engine::Preferences again;
    again.Open(dir);
    EXPECT_EQ(again.GetInt("sound", 1), 0);
    EXPECT_EQ(again.GetInt("chapter"), -5);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp"));
    again.DeleteAll();
    // The object that deleted the values is still alive here, so the deletion must already be on
    // disk.
    engine::Preferences cleared;
    cleared.Open(dir);
    EXPECT_FALSE(cleared.HasKey("sound"));
}

TEST(Preferences, AMissingFileGivesDefaultsSilently) {
    const auto dir = FreshFolder("missing");
    engine::LogCapture log;
    engine::Preferences prefs;
    prefs.Open(dir);
    EXPECT_EQ(prefs.GetInt("First Start", 1), 1);
    EXPECT_EQ(log.ErrorCount(), 0u);
}

class DamagedPreferences : public ::testing::TestWithParam<std::string> {};

TEST_P(DamagedPreferences, AreLoggedKeptAsideAndReplacedByDefaults) {
    const auto dir = FreshFolder("damaged");
    std::ofstream(dir / "prefs.json") << GetParam();
    engine::LogCapture log;
    engine::Preferences prefs;
    prefs.Open(dir);
    EXPECT_TRUE(log.Contains("prefs.json", true));
    EXPECT_EQ(prefs.GetInt("sound", 1), 1);
    EXPECT_EQ(KeptCopies(dir), std::vector<std::string>{GetParam()})
        << "the damaged file is kept, not lost";
    prefs.SetInt("sound", 0);
    engine::Preferences again;
    again.Open(dir);
    EXPECT_EQ(again.GetInt("sound", 1), 0);
}

// One value out of range drops that value alone: the daily record and the streak stay. The
// file as it was is kept under a dated name, and the file is written back without the value.
TEST(Preferences, OneBadValueDropsOnlyItselfAndTheFileIsKept) {
    const auto dir = FreshFolder("one-bad");
    const std::string damaged =
        R"({"QualityLevel": 99999999999, "sound": 0, "Daily 2025-05-14": 3, "Daily streak": 30})";
    std::ofstream(dir / "prefs.json") << damaged;
    engine::LogCapture log;
    engine::Preferences prefs;
    prefs.Open(dir);
    EXPECT_TRUE(log.Contains("\"QualityLevel\"", true));
    EXPECT_EQ(prefs.All(), (engine::Preferences::Values{
                               {"Daily 2025-05-14", 3}, {"Daily streak", 30}, {"sound", 0}}));
    EXPECT_EQ(KeptCopies(dir), std::vector<std::string>{damaged});
    engine::Preferences again;
    again.Open(dir);
    EXPECT_EQ(again.All(), prefs.All()) << "the file was written back without the bad value";
}

// A second damage is kept beside the first, never over it.
TEST(Preferences, ASecondDamageKeepsTheFirstCopy) {
    const auto dir = FreshFolder("second-damage");
    const std::vector<std::string> damages{"{\"sound\": ", "[\"not\", \"an object\"]"};
    for (const std::string& damage : damages) {
        std::ofstream(dir / "prefs.json") << damage;
        engine::Preferences prefs;
        prefs.Open(dir);
    }
    EXPECT_EQ(KeptCopies(dir), damages);
}

// Two copies of the game on one folder: each writes only what it changed, over what the file
// holds, so a copy opened earlier does not write its stale values over the other's.
TEST(Preferences, TwoCopiesOnOneFolderKeepEachOthersChanges) {
    const auto dir = FreshFolder("two-copies");
    engine::Preferences first, second;
    first.Open(dir);
    second.Open(dir);
    first.SetInt("Daily streak", 30);
    second.SetInt("music", 0);
    first.DeleteKey("tutorial");
    engine::Preferences next;
    next.Open(dir);
    EXPECT_EQ(next.All(), (engine::Preferences::Values{{"Daily streak", 30}, {"music", 0}}));
    EXPECT_EQ(second.All(), next.All()) << "a write takes in what the file held";
}

// A change that could not be written (a file stood where the folder was) goes with the next
// write.
TEST(Preferences, AChangeThatCouldNotBeWrittenGoesWithTheNextOne) {
    const auto dir = FreshFolder("unwritten");
    engine::Preferences prefs;
    prefs.Open(dir / "data");
    std::ofstream(dir / "data") << "in the way";
    engine::LogCapture log;
    prefs.SetInt("sound", 0);
    EXPECT_TRUE(log.Contains("could not be written", true));
    std::filesystem::remove(dir / "data");
    prefs.SetInt("music", 0);
    engine::Preferences next;
    next.Open(dir / "data");
    EXPECT_EQ(next.All(), (engine::Preferences::Values{{"music", 0}, {"sound", 0}}));
}

// Cut-off text, a wrong root, a wrong type and numbers beyond a 32-bit int. 4294967296 is 2^32 and
// would narrow to 0, which differs from the expected default 1. The last text needs its length, 3
// bytes plus 7 letters, because a plain C string would end at the leading zero.
INSTANTIATE_TEST_SUITE_P(Files, DamagedPreferences,
                         ::testing::Values("{\"sound\": 1", "[1, 2]", "{\"sound\": \"on\"}",
                                           "{\"sound\": 1e12}", "{\"sound\": 4294967296}",
                                           "{\"sound\": 18446744073709551615}",
                                           std::string("\x00\xff\x10garbage", 10)));

}  // namespace
