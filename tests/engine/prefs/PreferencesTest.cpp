// Tests of Preferences: small player settings.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "support/TempFolder.h"

namespace {

std::filesystem::path FreshFolder(const std::string& name) {
    return testing_support::TempFolder("prefs-" + name);
}

std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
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
    EXPECT_EQ(Read(dir / "prefs.json.bad"), GetParam()) << "the damaged file is kept, not lost";
    prefs.SetInt("sound", 0);
    engine::Preferences again;
    again.Open(dir);
    EXPECT_EQ(again.GetInt("sound", 1), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedPreferences,
                         ::testing::Values("{\"sound\": 1", "[1, 2]", "{\"sound\": \"on\"}",
                                           "{\"sound\": 1e12}", "{\"sound\": 4294967296}",
                                           "{\"sound\": 18446744073709551615}",
                                           std::string("\x00\xff\x10garbage", 10)));

}  // namespace
