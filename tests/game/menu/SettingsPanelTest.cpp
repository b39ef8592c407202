// Tests of the menu's settings panel: music, sound effects, language and full screen.

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenText.h"
#include "game/board/Tags.h"
#include "game/localization/LanguageManager.h"
#include "game/menu/MusicButton.h"
#include "support/FlowWorld.h"

namespace aqueduct {
namespace {

std::string Value(FlowWorld& game, const std::string& entry) {
    engine::GameObject* button = game.world().Find("Setting_" + entry);
    return button ? button->transform()
                        .GetChild(1)
                        ->gameObject()
                        .GetComponent<engine::ScreenText>()
                        ->text
                  : "(no row)";
}

// A game past its first start, in the menu, with the settings panel open.
class SettingsPanelTest : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = FlowWorld::FreshDataDir("settings-panel");
        {
            engine::World world;
            world.prefs().Open(dir_);
            world.prefs().SetInt(Tags::FIRST_START, 0);
        }
        Start();
    }
    void Start() {
        game_.reset();
        game_ = std::make_unique<FlowWorld>(dir_);
        ASSERT_TRUE(game_->SettleInMenu());
        ASSERT_TRUE(game_->TapScreenObject("SettingsButton"));
        ASSERT_NE(game_->world().Find("SettingsPanel"), nullptr);
    }
    engine::Preferences& Prefs() { return game_->world().prefs(); }

    std::filesystem::path dir_;
    std::unique_ptr<FlowWorld> game_;
};

// Each row's button turns its setting over, shows the new value and keeps it in the
// preferences.
TEST_F(SettingsPanelTest, MusicSoundEffectsAndFullScreenAreTurnedOverAndKept) {
    const struct {
        const char* entry;
        const char* key;
        int before;
        int after;
    } rows[] = {{"Music", Tags::MUSIC_ON, 1, 0},
                {"Sound effects", Tags::EFFECTS_ON, 1, 0},
                {"Full screen", Tags::FULL_SCREEN, 0, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.entry);
        EXPECT_EQ(Value(*game_, row.entry), row.before ? "On" : "Off");
        ASSERT_TRUE(game_->TapScreenObject(std::string("Setting_") + row.entry));
        EXPECT_EQ(Value(*game_, row.entry), row.after ? "On" : "Off");
        EXPECT_EQ(Prefs().GetInt(row.key, -1), row.after);
    }
    EXPECT_TRUE(game_->world().app().fullScreen);
    game_->world().input().KeyUp(engine::Key::F11);
    game_->Step();
    EXPECT_FALSE(game_->world().app().fullScreen) << "F11 turns it back";
    EXPECT_EQ(Prefs().GetInt(Tags::FULL_SCREEN, -1), 0);
}

// Where the platform leaves the whole screen by itself (the browser's Esc) or refuses it, the
// front end says so and the row and the preference follow, also for a start with the setting on.
TEST_F(SettingsPanelTest, TheFullScreenRowFollowsThePlatformLeavingTheWholeScreen) {
    ASSERT_TRUE(game_->TapScreenObject("Setting_Full screen"));
    ASSERT_EQ(Value(*game_, "Full screen"), "On");
    game_->world().app().fullScreen = false;
    game_->Step();
    EXPECT_EQ(Value(*game_, "Full screen"), "Off");
    EXPECT_EQ(Prefs().GetInt(Tags::FULL_SCREEN, -1), 0);

    Prefs().SetInt(Tags::FULL_SCREEN, 1);
    Start();
    EXPECT_TRUE(game_->world().app().fullScreen) << "the setting is applied at start";
    game_->world().app().fullScreen = false;
    game_->Step();
    EXPECT_EQ(Value(*game_, "Full screen"), "Off");
    EXPECT_EQ(Prefs().GetInt(Tags::FULL_SCREEN, -1), 0);
}

// The language row moves on to the next language: every text of the menu follows at once, and
// the choice outlives the run, whatever the device's language.
TEST_F(SettingsPanelTest, TheLanguageChosenChangesTheMenuAtOnceAndIsKeptForTheNextStart) {
    EXPECT_EQ(Value(*game_, "Language"), "English");
    ASSERT_TRUE(game_->TapScreenObject("Setting_Language"));
    EXPECT_EQ(Value(*game_, "Language"), "中文");
    EXPECT_EQ(Value(*game_, "Music"), "开");
    engine::GameObject* daily = game_->world().Find("DailyPuzzleButton");
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->GetComponentInChildren<engine::ScreenText>()->text, "每日谜题");
    EXPECT_EQ(Prefs().GetInt(Tags::LANGUAGE, 0), 2);

    Start();
    EXPECT_EQ(LanguageManager::Instance().CurrentLanguage().code, "zh-Hans");
    EXPECT_EQ(Value(*game_, "Language"), "中文");
}

bool MusicButtonShowsOn(FlowWorld& game) {
    auto* button = game.world().Find("MusicButton")->GetComponent<MusicButton>();
    return button->normalRenderer->sprite == button->sprites[0];
}

void TapMusicButton(FlowWorld& game) {
    engine::GameObject* object = game.world().Find("MusicButton");
    const glm::vec3 p = engine::Camera::main()->WorldToScreenPoint(
        object->GetComponent<engine::Collider>()->WorldCenter());
    game.world().input().PointerDown(0, {p.x, p.y});
    game.Step(2);
    game.world().input().PointerUp(0, {p.x, p.y});
    game.Step();
}

// The menu's note button and the settings' music row are one switch: either changes it, and both
// show it, also when an older game stored the whole sound off.
TEST(SoundSwitches, TheNoteButtonAndTheSettingsShowAndChangeOneMusicSwitch) {
    for (const bool oldSoundOff : {false, true}) {
        SCOPED_TRACE(oldSoundOff ? "sound stored off" : "fresh");
        const auto dir = FlowWorld::FreshDataDir("sound-switches");
        FlowWorld game(dir, [&](engine::World& world) {
            world.prefs().SetInt(Tags::FIRST_START, 0);
            if (oldSoundOff)
                world.prefs().SetInt(Tags::SOUND_ON, 0);
        });
        ASSERT_TRUE(game.SettleInMenu());
        const bool startsOn = !oldSoundOff;
        EXPECT_EQ(MusicButtonShowsOn(game), startsOn);
        TapMusicButton(game);
        EXPECT_EQ(MusicButtonShowsOn(game), !startsOn);
        ASSERT_TRUE(game.TapScreenObject("SettingsButton"));
        EXPECT_EQ(Value(game, "Music"), !startsOn ? "On" : "Off");
        ASSERT_TRUE(game.TapScreenObject("Setting_Music"));
        EXPECT_EQ(Value(game, "Music"), startsOn ? "On" : "Off");
        ASSERT_TRUE(game.TapScreenObject("SettingsCloseButton"));
        game.RunFor(1.0);
        EXPECT_EQ(MusicButtonShowsOn(game), startsOn);
        ASSERT_TRUE(game.TapScreenObject("SettingsButton"));
        EXPECT_EQ(Value(game, "Sound effects"), startsOn ? "On" : "Off");
        ASSERT_TRUE(game.TapScreenObject("SettingsCloseButton"));
        game.RunFor(1.0);
        // What the switches say is what is heard: with the music off, the menu music that loads
        // ten seconds after the start is not played.
        if (startsOn)
            TapMusicButton(game);
        EXPECT_FALSE(MusicButtonShowsOn(game));
        const std::size_t before = game.LineCount();
        game.RunFor(11.0);
        EXPECT_EQ(game.Count("PlaySound", {{"clip", "MenuMusic"}}, before), 0u);
    }
}

}  // namespace
}  // namespace aqueduct
