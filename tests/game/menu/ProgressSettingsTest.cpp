// Tests of the settings panel's progress rows through the built menu: shown only where the
// platform hands files over, opened and closed by taps, its requests answered on its message line.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "support/FlowWorld.h"

namespace aqueduct {
namespace {

// A game that has made its first start and now opens on the menu, on a platform with files
// (as the browser page is) or without (as the window is).
class ProgressSettingsTest : public testing::Test {
  protected:
    void Open(bool withFiles) {
        const auto dir =
            FlowWorld::FreshDataDir(testing::UnitTest::GetInstance()->current_test_info()->name());
        {
            FlowWorld first(dir);
            ASSERT_TRUE(first.RunUntil([&] { return first.skyClearCount() > 0; }));
        }
        game_ = std::make_unique<FlowWorld>(dir, [this, withFiles](engine::World& world) {
            if (!withFiles)
                return;
            world.app().offerFile = [this](const std::string&, const std::vector<std::uint8_t>&) {
                ++offers_;
                return true;
            };
            world.app().pickFile = [this](std::size_t, engine::Application::PickedFile picked) {
                picked_ = std::move(picked);
                return true;
            };
        });
        ASSERT_TRUE(game_->SettleInMenu());
    }

    engine::GameObject* Shown(const std::string& name) {
        engine::GameObject* object = game_->world().Find(name);
        return object && object->activeInHierarchy() ? object : nullptr;
    }

    // A finger on the middle of the screen object: down in one frame, up in the next.
    void Tap(const std::string& name) {
        engine::GameObject* object = Shown(name);
        ASSERT_NE(object, nullptr) << name;
        const glm::vec2 at = object->GetComponent<engine::ScreenRect>()->ScreenRectangle().Center();
        game_->world().input().PointerDown(0, at);
        game_->Step();
        game_->world().input().PointerUp(0, at);
        game_->Step(2);
    }

    std::string Message() {
        return game_->world().Find("SettingsMessage")->GetComponent<engine::ScreenText>()->text;
    }

    std::unique_ptr<FlowWorld> game_;
    int offers_ = 0;
    engine::Application::PickedFile picked_;
};

TEST_F(ProgressSettingsTest, WithoutFilesTheSettingsHaveNoProgressRows) {
    Open(false);
    Tap("SettingsButton");
    ASSERT_NE(Shown("SettingsPanel"), nullptr);
    EXPECT_EQ(game_->world().Find("Setting_Export progress"), nullptr);
    EXPECT_EQ(game_->world().Find("SettingsMessage"), nullptr);
}

TEST_F(ProgressSettingsTest, ThePanelOpensClosesAndSaysWhatBecameOfEachRequest) {
    Open(true);
    ASSERT_EQ(Shown("SettingsPanel"), nullptr);
    Tap("SettingsButton");
    ASSERT_NE(Shown("SettingsPanel"), nullptr);

    Tap("Setting_Export progress");  // a first start that won nothing has no save file
    EXPECT_EQ(offers_, 0);
    EXPECT_EQ(Message(), "No progress to save yet");

    Tap("Setting_Import progress");
    ASSERT_TRUE(picked_);
    picked_(std::vector<std::uint8_t>{1, 2, 3}, "");
    game_->Step(2);
    EXPECT_EQ(game_->Count("ProgressRefused"), 1u);
    EXPECT_EQ(game_->Count("ProgressMessage"), 2u);
    EXPECT_EQ(Message(), "This file is not a saved game");

    Tap("SettingsCloseButton");
    EXPECT_EQ(Shown("SettingsPanel"), nullptr);
    Tap("SettingsButton");
    EXPECT_EQ(Message(), "") << "an old answer is not shown again";
}

// The panel says whether the platform keeps the progress, as the platform's answer stands (it
// may change while the panel is open), in the current language; nothing where it says nothing.
TEST_F(ProgressSettingsTest, ThePanelSaysWhetherTheBrowserKeepsTheProgress) {
    Open(true);
    Tap("SettingsButton");
    const auto notice = [this] {
        return game_->world().Find("StorageNotice")->GetComponent<engine::ScreenText>()->text;
    };
    const struct {
        std::optional<bool> kept;
        const char* text;
    } rows[] = {{std::nullopt, ""},
                {false, "The browser may clear the progress if space runs short"},
                {true, "This browser keeps the progress"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        game_->world().app().dataKept = row.kept;
        game_->Step();
        EXPECT_EQ(notice(), row.text);
    }
    Tap("Setting_Language");
    EXPECT_EQ(notice(), "本浏览器会保留进度");
}

}  // namespace
}  // namespace aqueduct
