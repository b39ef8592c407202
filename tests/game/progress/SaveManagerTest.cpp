// Tests of SaveManager: the player's progress store.

#include <memory>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Material.h"
#include "game/board/ChaptersAsset.h"
#include "game/board/Style.h"
#include "game/flow/LevelLoader.h"
#include "game/progress/SaveManager.h"

namespace aqueduct {
namespace {

class SaveManagerTest : public testing::Test {
  protected:
    // Only the number of chapters matters here: four entries make 0 to 3 the valid chapter
    // numbers. The store is created before the loader, so it cannot have taken that number at its
    // creation.
    void SetUp() override {
        save_ = &world_.CreateObject("SaveManager").AddComponent<SaveManager>();
        auto& loader = world_.CreateObject("LevelLoader").AddComponent<LevelLoader>();
        loader.chaptersAsset = std::make_shared<ChaptersAsset>();
        loader.chaptersAsset->Chapters.resize(4);
    }
    engine::World world_;
    SaveManager* save_ = nullptr;
};

TEST_F(SaveManagerTest, AFreshInstallReadsTheDefaults) {
    EXPECT_EQ(save_->CurrentChapterNum(), 0);
    EXPECT_TRUE(save_->FirstStart());
    EXPECT_EQ(save_->SessionsCount(), 0);
    EXPECT_EQ(save_->qualityLevel(), -1);
}

// The limit holds on both sides. Setting 99 stores 3, the last chapter; a -5 written directly to
// the preferences, past the setter, is read as 0. A value in range comes back as it is.
TEST_F(SaveManagerTest, TheCurrentChapterNeverLeavesTheChaptersThatExist) {
    save_->SetCurrentChapterNum(99);
    EXPECT_EQ(world_.prefs().GetInt("chapter"), 3);
    world_.prefs().SetInt("chapter", -5);
    EXPECT_EQ(save_->CurrentChapterNum(), 0);
    world_.prefs().SetInt("chapter", 2);
    EXPECT_EQ(save_->CurrentChapterNum(), 2);
}

// The fallback of -9 tells a stored 0 from a missing key, so the first check proves that false was
// really written.
TEST_F(SaveManagerTest, ValuesAreStoredUnderTheirKeysAsIntegers) {
    save_->SetFirstStart(false);
    save_->SetSessionsCount(7);
    save_->SetQualityLevel(1);
    EXPECT_EQ(world_.prefs().GetInt("First Start", -9), 0);
    EXPECT_EQ(world_.prefs().GetInt("Session count"), 7);
    EXPECT_EQ(world_.prefs().GetInt("QualityLevel"), 1);
    EXPECT_FALSE(save_->FirstStart());
}

// The levels run 1, 0, 2 so that each step has to change the material's values back from those of
// the step before.
TEST_F(SaveManagerTest, TheStyleAppliesTheSavedQualityLevel) {
    auto& style = world_.CreateObject("Style").AddComponent<Style>();
    style.style = std::make_shared<StyleAsset>();
    style.style->sluvetMaterial = std::make_shared<engine::Material>("Sluvet", "Aqueduct/Piece");
    engine::Material& piece = *style.style->sluvetMaterial;
    const struct {
        int quality;
        engine::ShadowQuality shadows;
        float ao, light;
    } cases[] = {{1, engine::ShadowQuality::All, 0.8f, 0.95f},
                 {0, engine::ShadowQuality::Disable, 1.1f, 0.87f},
                 {2, engine::ShadowQuality::All, 0.8f, 0.95f}};
    for (const auto& c : cases) {
        // No case expects HardOnly, so a shadow setting left untouched cannot pass for an applied
        // one.
        world_.app().shadowQuality = engine::ShadowQuality::HardOnly;
        save_->SetQualityLevel(c.quality);
        style.UpdateQualitySettings();
        EXPECT_EQ(world_.app().shadowQuality, c.shadows) << c.quality;
        EXPECT_FLOAT_EQ(piece.GetFloat("_AO_Strength"), c.ao) << c.quality;
        EXPECT_FLOAT_EQ(piece.GetFloat("_LightAttenuation"), c.light) << c.quality;
    }
    // Never measured: the scene's and the asset's own settings stay.
    world_.app().shadowQuality = engine::ShadowQuality::HardOnly;
    // The last case left the strength at 0.8, and with -1 it must stay there, as must the shadow
    // setting just put back.
    save_->SetQualityLevel(-1);
    style.UpdateQualitySettings();
    EXPECT_EQ(world_.app().shadowQuality, engine::ShadowQuality::HardOnly);
    EXPECT_FLOAT_EQ(piece.GetFloat("_AO_Strength"), 0.8f);
    // Without a live store nothing is applied.
    save_->SetQualityLevel(0);
    // Level 0 was saved just before and would switch shadows off if it were still applied. From
    // here on save_ points to a destroyed component and must not be used.
    world_.DestroyImmediate(&save_->gameObject());
    style.UpdateQualitySettings();
    EXPECT_EQ(world_.app().shadowQuality, engine::ShadowQuality::HardOnly);
}

}  // namespace
}  // namespace aqueduct
