// Tests of the line that tells the player progress cannot be saved, in the running game: shown
// when a problem begins, once however many writes fail, and again only after writes came back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/ScreenText.h"
#include "game/progress/SaveProblemNotice.h"
#include "support/FlowWorld.h"

namespace aqueduct {
namespace {

// A game past its first start in the menu, with the settings panel open: every press of the
// music row is a change of the preferences, written at once.
class SaveProblemNoticeTest : public testing::Test {
  protected:
    void SetUp() override {
        data_ = FlowWorld::FreshDataDir("save-problem") / "data";
        std::filesystem::create_directories(data_);
        std::ofstream(data_ / "prefs.json") << R"({"First Start": 0})";
        game_ = std::make_unique<FlowWorld>(data_);
        ASSERT_TRUE(game_->SettleInMenu());
        ASSERT_TRUE(game_->TapScreenObject("SettingsButton"));
    }
    void ChangeASetting() {
        ASSERT_TRUE(game_->TapScreenObject("Setting_Music"));
        game_->Step();
    }
    // A file where the data folder was: no write can go there.
    void BlockTheFolder() {
        std::filesystem::remove_all(data_);
        std::ofstream(data_) << "in the way";
    }
    SaveProblemNotice& Notice() {
        return *game_->world().Find("SaveProblemNotice")->GetComponent<SaveProblemNotice>();
    }
    bool LineShown() { return Notice().card && Notice().card->activeInHierarchy(); }
    std::string LineText() { return Notice().line->text; }

    std::filesystem::path data_;
    std::unique_ptr<FlowWorld> game_;
};

TEST_F(SaveProblemNoticeTest, TheLineShowsOnceAProblemBeginsAndAgainOnlyAfterWritesCameBack) {
    EXPECT_FALSE(LineShown());
    BlockTheFolder();
    ChangeASetting();
    EXPECT_TRUE(LineShown());
    EXPECT_EQ(LineText(), "Progress cannot be saved: the folder's path names a file");
    game_->RunFor(SaveProblemNotice::kShowSeconds + 0.5);
    EXPECT_FALSE(LineShown());

    ChangeASetting();
    EXPECT_FALSE(LineShown()) << "the same problem is told once";
    EXPECT_EQ(game_->Count("SaveProblemShown"), 1u);

    std::filesystem::remove(data_);  // the game keeps trying at every change
    ChangeASetting();
    EXPECT_TRUE(std::filesystem::exists(data_ / "prefs.json"));
    EXPECT_FALSE(LineShown());

    BlockTheFolder();
    ChangeASetting();
    EXPECT_TRUE(LineShown()) << "a problem after writes came back is told again";
    EXPECT_EQ(game_->Count("SaveProblemShown"), 2u);
}

}  // namespace
}  // namespace aqueduct
