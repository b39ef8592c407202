// Tests of the settings panel's progress rows through the built menu: shown only where the
// platform hands files over, opened and closed by taps, its requests answered on its message line.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "game/menu/MenuLevelButton.h"
#include "game/progress/SaveManager.h"
#include "game/progress/save/NrbfWriter.h"
#include "game/progress/save/SaveFile.h"
#include "game/progress/save/Saves.h"
#include "support/FlowWorld.h"

namespace aqueduct {
namespace {

using Progress = std::vector<std::vector<std::int32_t>>;
constexpr std::int32_t O = -1;  // Open

std::vector<std::uint8_t> SaveOf(const Progress& progress) {
    std::vector<LevelsData> chapters;
    for (const auto& levels : progress)
        chapters.push_back(LevelsData{levels, ""});
    return NrbfWriter().Write(Saves(chapters));
}

// A game that has made its first start and now opens on the menu, on a platform with files
// (as the browser page is) or without (as the window is), with the progress given.
class ProgressSettingsTest : public testing::Test {
  protected:
    void Open(bool withFiles, const std::optional<Progress>& progress = std::nullopt) {
        const auto dir =
            FlowWorld::FreshDataDir(testing::UnitTest::GetInstance()->current_test_info()->name());
        {
            FlowWorld first(dir);
            ASSERT_TRUE(first.RunUntil([&] { return first.skyClearCount() > 0; }));
        }
        if (progress) {
            ASSERT_FALSE(SaveFile::Write(dir, "sluvet_save", SaveOf(*progress)));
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
    // The player picks a file with these bytes.
    void Pick(const std::vector<std::uint8_t>& bytes) {
        Tap("Setting_Import progress");
        ASSERT_TRUE(picked_);
        std::exchange(picked_, nullptr)(bytes, "");
        game_->Step(2);
    }
    Progress Local() const {
        Progress progress;
        for (const auto& chapter : SaveManager::Instance->ChaptersData.value())
            progress.push_back(chapter.LevelsState);
        return progress;
    }
    std::vector<std::string> RowsShown() {
        std::vector<std::string> shown;
        for (const char* row : {"Export", "Import", "Merge", "Replace", "Restore"})
            if (Shown(std::string("Setting_") + row + " progress"))
                shown.push_back(row);
        return shown;
    }
    LevelStateEnum ButtonState(const std::string& name) {
        return game_->world().Find(name)->GetComponent<MenuLevelButton>()->buttonState;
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

// Three chapters of no stars over one chapter of stars: the panel shows the two side by side,
// nothing changes until the player chooses, and the merge keeps the stars here while taking the
// file's further levels; the menu's buttons show them at once.
TEST_F(ProgressSettingsTest, AnImportIsShownAgainstTheProgressHereAndMergedWhenChosen) {
    Open(true, Progress{{3, 3, 3, O}});
    Tap("SettingsButton");
    EXPECT_EQ(RowsShown(), (std::vector<std::string>{"Export", "Import"}));
    Pick(SaveOf({{0, 0, 0, 0, 0}, {O}, {O}}));
    EXPECT_EQ(Message(), "File: 5 levels won, 0 stars · Here: 3 levels won, 9 stars");
    EXPECT_EQ(RowsShown(), (std::vector<std::string>{"Merge", "Replace"}));
    EXPECT_EQ(Local(), (Progress{{3, 3, 3, O}})) << "nothing changes before the choice";

    Tap("Setting_Merge progress");
    EXPECT_EQ(Message(), "Progress merged: every level keeps its best");
    EXPECT_EQ(Local(), (Progress{{3, 3, 3, 0, 0}, {O}, {O}}));
    EXPECT_EQ(RowsShown(), (std::vector<std::string>{"Export", "Import"}));
    EXPECT_EQ(ButtonState("LevelButton_0_0"), LevelStateEnum::ThreeStars);
    EXPECT_EQ(ButtonState("LevelButton_0_4"), LevelStateEnum::Passed);
}

// Replaced only when asked; the progress there was is kept and put back from the same panel.
TEST_F(ProgressSettingsTest, AReplaceAskedForKeepsTheEarlierProgressToPutBack) {
    Open(true, Progress{{3, 3, 3, O}});
    Tap("SettingsButton");
    Pick(SaveOf({{0, O}}));
    Tap("Setting_Replace progress");
    EXPECT_EQ(Message(), "Progress replaced; the earlier progress is kept");
    EXPECT_EQ(Local(), (Progress{{0, O}}));
    EXPECT_EQ(RowsShown(), (std::vector<std::string>{"Import", "Restore"}));
    EXPECT_EQ(ButtonState("LevelButton_0_2"), LevelStateEnum::Locked);

    Tap("Setting_Restore progress");
    EXPECT_EQ(Message(), "The earlier progress is back");
    EXPECT_EQ(Local(), (Progress{{3, 3, 3, O}}));
    EXPECT_EQ(ButtonState("LevelButton_0_2"), LevelStateEnum::ThreeStars);
    EXPECT_EQ(RowsShown(), (std::vector<std::string>{"Export", "Import"}));
}

// Closing the panel while a file waits changes nothing; the next opening starts afresh.
TEST_F(ProgressSettingsTest, AChoiceLeftOpenChangesNothing) {
    Open(true, Progress{{3, 3, 3, O}});
    Tap("SettingsButton");
    Pick(SaveOf({{0, 0, 0, 0, 0}, {O}}));
    Tap("SettingsCloseButton");
    Tap("SettingsButton");
    EXPECT_EQ(RowsShown(), (std::vector<std::string>{"Export", "Import"}));
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(Local(), (Progress{{3, 3, 3, O}}));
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
