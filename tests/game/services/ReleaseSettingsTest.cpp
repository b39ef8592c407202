// Tests of ReleaseSettings: reads the publisher's settings of a release ("GAME_ID", "PLAT_ID".

#include "game/services/ReleaseSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/services/Const.h"
#include "support/SwitchGuard.h"

namespace aqueduct {
namespace {

TEST(ReleaseSettingsTest, ShippedReleaseFileNamesTheSwitchEndpoint) {
    testing::SwitchGuard guard;
    engine::Resources resources;
    // AQ_SOURCE_DIR has to be a string literal, since it is joined to "/content" at compile time.
    // The real shipped file is read here, so editing it can fail this test.
    resources.AddSearchFolder(std::string(AQ_SOURCE_DIR "/content"));
    std::string error;
    ASSERT_TRUE(ReleaseSettings::Load(resources, error)) << error;
    EXPECT_TRUE(Const::SERVER_URL.ends_with("/s/SwitchingState.aspx"));
    EXPECT_TRUE(Const::SERVER_URL.starts_with("https://"));
    // Zero is the value GAME_ID has while no settings are applied.
    EXPECT_NE(Const::GAME_ID, 0);
}

TEST(ReleaseSettingsTest, MissingFileChangesNothing) {
    testing::SwitchGuard guard;
    // No search folder is added, so the lookup has nowhere to find the file.
    engine::Resources resources;
    std::string error;
    EXPECT_FALSE(ReleaseSettings::Load(resources, error));
    EXPECT_NE(error.find("Resources/Release.json"), std::string::npos);
    EXPECT_TRUE(Const::SERVER_URL.empty());
}

// Apply is all or nothing: each field must be checked before any is stored. With a bad
// VERSION_CODE, the GAME_ID of 7 is valid, yet Const::GAME_ID must still be 0 afterwards.
TEST(ReleaseSettingsTest, BadSettingsAreRefusedWithTheirFieldAndChangeNothing) {
    const nlohmann::json good = {{"GAME_ID", 7},
                                 {"PLAT_ID", 2},
                                 {"VERSION_CODE", 30},
                                 {"SERVER_URL", "https://switch.example/s/SwitchingState.aspx"}};
    struct Case {
        std::string field;
        nlohmann::json value;  // null removes the field
    };
    // Values are not converted: the string "7" is no number and 2.5 no integer. 1LL << 40 is
    // 1099511627776, too large for 32 bits.
    const std::vector<Case> cases = {
        {"GAME_ID", nullptr},        {"GAME_ID", "7"},   {"PLAT_ID", 2.5},
        {"VERSION_CODE", 1LL << 40}, {"SERVER_URL", 12}, {"SERVER_URL", "ftp://x/s"},
        {"SERVER_URL", ""},
    };
    testing::SwitchGuard guard;
    for (const auto& c : cases) {
        // Each case starts from a fresh copy, so exactly one field is wrong and the error has to
        // name that one.
        auto settings = good;
        if (c.value.is_null())
            settings.erase(c.field);
        else
            settings[c.field] = c.value;
        std::string error;
        EXPECT_FALSE(ReleaseSettings::Apply(settings, error)) << c.field << " " << c.value;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
        EXPECT_EQ(Const::GAME_ID, 0);
        EXPECT_TRUE(Const::SERVER_URL.empty());
    }
    std::string error;
    // Accepting the unaltered settings shows that the refusals above came from the changed field.
    // It has to follow the loop, which expects Const to be untouched.
    ASSERT_TRUE(ReleaseSettings::Apply(good, error)) << error;
    EXPECT_EQ(Const::VERSION_CODE, 30);
}

}  // namespace
}  // namespace aqueduct
