// Headless runs of the menu: the stored chapter, next, locked and open levels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ScreenRect.h"
#include "game/menu/BackgroundGradient.h"
#include "game/menu/Chapter.h"
#include "game/menu/ChapterSelector.h"
#include "game/menu/MenuLevelButton.h"
#include "game/progress/SaveManager.h"
#include "game/progress/save/NrbfWriter.h"
#include "game/progress/save/SaveFile.h"
#include "game/progress/save/Saves.h"
#include "support/FlowWorld.h"

namespace aqueduct {
namespace {

// The real game started on a data folder with saved progress (chapter 0 done, chapter 1 up to
// level 4) and chapter 1 as the current chapter.
class MenuHeadless : public testing::Test {
  protected:
    // Declared before game, which is built on this folder and must be gone before the folder is
    // removed.
    std::filesystem::path dir = FlowWorld::FreshDataDir("menu");
    std::unique_ptr<FlowWorld> game;

    // The save has to be on disk before the FlowWorld is made, because the game reads its progress
    // from there. Chapter 1 holds five entries, for levels 0 to 4; the -1 at the end makes level 4
    // the open one, and levels 5 and up have no entry and are locked.
    void SetUp() override {
        Saves saves;
        saves.ChaptersData =
            std::vector<LevelsData>{{std::vector<std::int32_t>(12, 3), ""}, {{3, 2, 1, 0, -1}, ""}};
        // WriteAt's result is true on failure, hence the ASSERT_FALSE.
        ASSERT_FALSE(SaveFile::WriteAt(dir / "sluvet_save.sav", NrbfWriter().Write(saves)));
        game = std::make_unique<FlowWorld>(dir, [](engine::World& world) {
            // A first start would go straight to the first level instead of the menu.
            world.prefs().SetInt("First Start", 0);
            world.prefs().SetInt(SaveManager::CHAPTER_KEY, 1);
        });
        // A fatal failure in SetUp keeps the test's body from running, so the tests can rely on a
        // menu that is ready.
        ASSERT_TRUE(game->SettleInMenu());
    }
    void TearDown() override {
        // The game ends first, as it may still use files in the folder while it lives.
        game.reset();
        std::filesystem::remove_all(dir);
    }

    // Presses and releases a finger on the object's collider, through the camera's ray.
    void Tap(const std::string& name, int framesHeld = 2) {
        // The tap takes the way of a real one, from a screen point through input and picking, so a
        // button that is covered or off the screen doesn't react. The ASSERTs here leave only this
        // helper, and the calling test goes on.
        engine::World& world = game->world();
        engine::GameObject* object = world.Find(name);
        ASSERT_TRUE(object) << name;
        auto* collider = object->GetComponent<engine::Collider>();
        ASSERT_TRUE(collider && engine::Camera::main());
        // Worked out anew for each tap, because the buttons move with the scrolling chapters.
        const glm::vec3 p = engine::Camera::main()->WorldToScreenPoint(collider->WorldCenter());
        world.input().PointerDown(0, {p.x, p.y});
        game->Step(framesHeld);
        world.input().PointerUp(0, {p.x, p.y});
        // The release is handled in this step; without it a caller would look before the button
        // had acted.
        game->Step();
    }
    // Valid only once the menu has settled, since the result of the search is dereferenced
    // unchecked.
    ChapterSelector& Selector() { return *game->world().FindComponent<ChapterSelector>(); }
};

// Every frame of the menu's arrival, from the backdrop's first, shows the stored chapter's
// palette: no blend from chapter 0's colours.
TEST(MenuBackdrop, ShowsTheStoredChaptersPaletteFromItsFirstFrame) {
    const auto dir = FlowWorld::FreshDataDir("menu-backdrop");
    Saves saves;
    saves.ChaptersData =
        std::vector<LevelsData>{{std::vector<std::int32_t>(12, 3), ""}, {{3, 2, 1, 0, -1}, ""}};
    ASSERT_FALSE(SaveFile::WriteAt(dir / "sluvet_save.sav", NrbfWriter().Write(saves)));
    // The fixture is of no use here: its SetUp returns only after the menu has settled, and the
    // frames in question have passed by then.
    FlowWorld game(dir, [](engine::World& world) {
        world.prefs().SetInt("First Start", 0);
        world.prefs().SetInt(SaveManager::CHAPTER_KEY, 1);
    });
    int framesSeen = 0;
    int firstOtherColour = -1;  // the first frame of the backdrop that shows another colour
    // Counting starts with the first frame on which the backdrop has a material, and the run ends
    // at the 90th such frame. If the first of them already showed a wrong colour, firstOtherColour
    // would be 0; -1 means that none did.
    ASSERT_TRUE(game.RunUntil([&] {
        auto* backdrop = game.world().FindComponent<BackgroundGradient>();
        if (!backdrop || !backdrop->material)
            return false;
        // If both chapters had the same top colour, a start in chapter 0's palette could not be
        // told from the right one.
        EXPECT_NE(backdrop->colors.at(0).colorTop, backdrop->colors.at(1).colorTop);
        if (firstOtherColour < 0 && backdrop->material->GetColor(BackgroundGradient::kColorTop) !=
                                        backdrop->colors.at(1).colorTop)
            firstOtherColour = framesSeen;
        return ++framesSeen == 90;
    }));
    EXPECT_EQ(firstOtherColour, -1);
    std::filesystem::remove_all(dir);
}

TEST_F(MenuHeadless, OpensOnTheStoredChapterAndMovesOnWithNext) {
    EXPECT_EQ(Selector().GetActiveChapter(), 1);
    // The strip moves left by one stickingDist for each chapter: chapter 1 rests at -1 times the
    // distance, chapter 2 at -2 times.
    EXPECT_FLOAT_EQ(Selector().scrollable->localPosition.x, -Selector().stickingDist);
    // The searches below start from this line, so events logged while the menu was loading don't
    // count.
    const std::size_t before = game->LineCount();
    Tap("NextChapterButton");
    // Find gives the position of the line, and one below the line count means that the event was
    // found. It is logged with the tap, while the strip still needs the time below to arrive.
    EXPECT_LT(game->Find("ChapterSelectEvent", {{"chapter", 2}}, before), game->LineCount());
    game->RunFor(1.0);
    EXPECT_FLOAT_EQ(Selector().scrollable->localPosition.x, -2 * Selector().stickingDist);
}

TEST_F(MenuHeadless, ALockedLevelDoesNothingAndAnOpenOneStartsOnce) {
    const std::size_t before = game->LineCount();
    // Level 5 lies just past the five saved entries, so it is locked.
    Tap("LevelButton_1_5");
    // Leaves time for a scene change to show up, if the tap had wrongly started one.
    game->RunFor(2.0);
    EXPECT_EQ(game->Count("BeforeSceneUnload", {}, before), 0u);

    auto* open = game->world().Find("LevelButton_1_4")->GetComponent<MenuLevelButton>();
    EXPECT_EQ(open->buttonState, LevelStateEnum::Open);
    // Held for one frame only, so that the second tap comes as early as possible. The button must
    // already refuse clicks and have stopped its pulse when this call returns.
    Tap("LevelButton_1_4", 1);
    EXPECT_FALSE(open->clickable);
    EXPECT_FALSE(open->pulse.Running());
    Tap("LevelButton_1_4", 1);  // a second quick tap is not taken
    ASSERT_TRUE(game->RunUntilEvent("SceneLoaded", {{"scene", "LevelScene"}}, 20.0, before));
    // A second load would begin after the first, so the counts are taken only after another
    // second.
    game->RunFor(1.0);
    EXPECT_EQ(game->Count("BeforeSceneUnload", {{"scene", "Menu"}}, before), 1u);
    EXPECT_EQ(game->Count("SceneLoaded", {{"scene", "LevelScene"}}, before), 1u);
}

TEST_F(MenuHeadless, ALockedLevelShakesWithASoftKnockAndComesBackToRest) {
    engine::Transform& locked = game->world().Find("LevelButton_1_6")->transform();
    // Taken before the tap, while the button is still at rest.
    const glm::vec3 rest = locked.localPosition;
    const std::size_t before = game->LineCount();
    Tap("LevelButton_1_6", 1);
    EXPECT_EQ(game->Count("PlaySound", {{"clip", "LockedLevel"}}, before), 1u);
    float widest = 0.0f;
    // The knock goes sideways only: x is followed for its widest swing, while y must equal its
    // resting value in every frame.
    for (int frame = 0; frame < 30; ++frame) {
        game->Step();
        widest = std::max(widest, std::abs(locked.localPosition.x - rest.x));
        EXPECT_EQ(locked.localPosition.y, rest.y);
    }
    EXPECT_GT(widest, 0.05f);
    // Compared exactly, not nearly: a small remainder would add up over repeated taps and the
    // button would wander.
    EXPECT_EQ(locked.localPosition, rest);
    EXPECT_EQ(game->Count("BeforeSceneUnload", {}, before), 0u);
}

// On the desktop the native layer has no privacy policy to show and, without a cloud folder,
// the game service cannot sign in: neither button is shown. The chapters are numbered as the
// level titles number them.
TEST_F(MenuHeadless, ShowsOnlyButtonsThatDoSomethingAndNumbersChaptersInRomanNumerals) {
    engine::World& world = game->world();
    EXPECT_FALSE(world.Find("PrivacyButton"));
    EXPECT_FALSE(world.Find("CloudSavesButton"));
    EXPECT_TRUE(world.Find("RateButton"));
    const char* numerals[] = {"I", "II", "III", "IV", "V"};
    // Indicators count from 0 and numerals from I, so ChapterIndicator_3 shows "IV".
    for (int i = 0; i < 5; ++i) {
        engine::Transform* label =
            world.Find("ChapterIndicator_" + std::to_string(i))->transform().Find("Selected");
        ASSERT_TRUE(label);
        EXPECT_EQ(label->gameObject().GetComponent<engine::TextLabel>()->text, numerals[i]);
    }
}

// The painted part of a sprite on an object, as the camera shows it: the rectangle round the
// pixels that are not fully transparent.
engine::ScreenRect::Rect PaintedOnScreen(const engine::Camera& camera,
                                         const engine::Transform& placed,
                                         const engine::Sprite& sprite) {
    // Both corners start outside the picture on the wrong side, so the first painted pixel sets
    // them both. The sprite must have at least one painted pixel, or the box stays inside out.
    glm::ivec2 lo(sprite.width, sprite.height), hi(-1);
    const std::vector<std::uint8_t>& rgba = sprite.rgba.get();
    // Pixels lie row by row with four bytes each, alpha last. In a picture 10 wide, the alpha of
    // pixel (2, 1) is at (1 * 10 + 2) * 4 + 3 = 51.
    for (int y = 0; y < sprite.height; ++y)
        for (int x = 0; x < sprite.width; ++x)
            if (rgba[static_cast<std::size_t>((y * sprite.width + x) * 4 + 3)] > 0) {
                lo = glm::min(lo, glm::ivec2(x, y));
                // One is added to reach the far edge of the pixel: a single painted pixel at (4,
                // 4) gives a box from 4 to 5, not one without width.
                hi = glm::max(hi, glm::ivec2(x + 1, y + 1));
            }
    const glm::vec2 size(static_cast<float>(sprite.width), static_cast<float>(sprite.height));
    engine::ScreenRect::Rect r{glm::vec2(1e9f), glm::vec2(-1e9f)};
    // All four corners are needed, since a sprite may be turned: at 45 degrees, two opposite
    // corners can fall on one vertical line and would give a box without width. With 100 pixels at
    // 100 per unit, column 0 lies at (0 - 50) / 100 = -0.5.
    for (const glm::ivec2 corner : {lo, hi, glm::ivec2(lo.x, hi.y), glm::ivec2(hi.x, lo.y)}) {
        // Sprites are centred on their object, in its x-y plane.
        const glm::vec2 local = (glm::vec2(corner) - 0.5f * size) / sprite.pixelsPerUnit;
        const glm::vec3 p =
            camera.WorldToScreenPoint(placed.TransformPoint(glm::vec3(local, 0.0f)));
        r.min = glm::min(r.min, glm::vec2(p));
        r.max = glm::max(r.max, glm::vec2(p));
    }
    return r;
}

// Every path segment of the chapter on screen against every button's row of three stars (the
// widest row), as the menu camera shows them.
TEST_F(MenuHeadless, ThePathNeverCoversAButtonsStars) {
    engine::World& world = game->world();
    const engine::Camera& camera = *engine::Camera::main();
    const Chapter& chapter = *world.Find("Chapter_1")->GetComponent<Chapter>();
    // Used for every button whatever stars it has earned, so the path also keeps clear of the rows
    // a player may still win.
    const auto stars = world.resources().Load<engine::Sprite>("Menu/Stars_3");
    ASSERT_TRUE(stars);
    // Without any segments, the loops below would pass with nothing compared.
    ASSERT_FALSE(chapter.lineRenderers.empty());
    for (const auto& button : chapter.levelButtons()) {
        const engine::Transform* row = button->transform().Find("Stars");
        ASSERT_TRUE(row);
        const auto starsRect = PaintedOnScreen(camera, *row, *stars);
        for (const auto& line : chapter.lineRenderers) {
            const auto lineRect = PaintedOnScreen(camera, line->transform(), *line->sprite);
            // Two boxes are apart when one ends before the other begins on either axis; touching
            // edges count as apart, as with a line from 10 to 20 and stars from 20 to 50. The box
            // round a slanted segment is larger than the segment, so the check is stricter than
            // what is painted.
            const bool apart =
                lineRect.max.x <= starsRect.min.x || starsRect.max.x <= lineRect.min.x ||
                lineRect.max.y <= starsRect.min.y || starsRect.max.y <= lineRect.min.y;
            EXPECT_TRUE(apart) << line->gameObject().name << " over the stars of "
                               << button->gameObject().name;
        }
    }
}

TEST(MenuButtons, TheCloudButtonIsShownWhereACloudFolderIsSet) {
    const std::filesystem::path dir = FlowWorld::FreshDataDir("menu-cloud");
    FlowWorld game(dir, [&](engine::World& world) {
        world.prefs().SetInt("First Start", 0);
        // Set before the game starts, like the preferences, because the menu decides on its
        // buttons while it is built. Without a folder the button is absent, as
        // ShowsOnlyButtonsThatDoSomethingAndNumbersChaptersInRomanNumerals checks.
        world.app().cloudFolder = dir / "cloud";
    });
    ASSERT_TRUE(game.SettleInMenu());
    EXPECT_TRUE(game.world().Find("CloudSavesButton"));
    std::filesystem::remove_all(dir);
}

// The open level pulses whenever it is shown: after its chapter has been scrolled away and back,
// and when the menu opened on another chapter and the player scrolls to it.
TEST(MenuLevelPulse, TheOpenLevelPulsesWheneverItsChapterIsShown) {
    const struct {
        const char* name;
        int startChapter;
        std::vector<const char*> taps;
    } cases[] = {{"scrolled away and back", 1, {"NextChapterButton", "PrevChapterButton"}},
                 {"reached from the chapter before", 0, {"NextChapterButton"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dir = FlowWorld::FreshDataDir("menu-pulse");
        Saves saves;
        saves.ChaptersData =
            std::vector<LevelsData>{{std::vector<std::int32_t>(12, 3), ""}, {{3, 2, 1, 0, -1}, ""}};
        ASSERT_FALSE(SaveFile::WriteAt(dir / "sluvet_save.sav", NrbfWriter().Write(saves)));
        FlowWorld game(dir, [&](engine::World& world) {
            world.prefs().SetInt("First Start", 0);
            world.prefs().SetInt(SaveManager::CHAPTER_KEY, c.startChapter);
        });
        ASSERT_TRUE(game.SettleInMenu());
        for (const char* name : c.taps) {
            engine::GameObject* button = game.world().Find(name);
            ASSERT_TRUE(button);
            // The same tap as the fixture's, done by hand because the start chapter differs from
            // case to case and the fixture always opens on chapter 1.
            const glm::vec3 p = engine::Camera::main()->WorldToScreenPoint(
                button->GetComponent<engine::Collider>()->WorldCenter());
            game.world().input().PointerDown(0, {p.x, p.y});
            game.Step(2);
            game.world().input().PointerUp(0, {p.x, p.y});
            // Lets the scroll come to rest before the next button is tapped or the pulse is looked
            // at.
            game.RunFor(1.5);
        }
        auto* open = game.world().Find("LevelButton_1_4")->GetComponent<MenuLevelButton>();
        ASSERT_TRUE(open->gameObject().activeInHierarchy());
        EXPECT_TRUE(open->pulse.Running());
        // A running task doesn't prove that anything moves, so the scale itself is measured. The
        // starting values make the first frame set both ends.
        float smallest = 1e9f, largest = 0.0f;
        for (int frame = 0; frame < 240; ++frame) {
            game.Step();
            smallest = std::min(smallest, open->transform().localScale.x);
            largest = std::max(largest, open->transform().localScale.x);
        }
        EXPECT_GT(largest - smallest, 0.01f) << "it swells and settles";
    }
}

// The star button says what it does, and on the desktop and the page opens the rating page the
// release names for that platform, not a phone store's page.
TEST(MenuRateButton, IsLabelledAndOpensTheRatingPageOfThePlatform) {
    const struct {
        engine::Platform platform;
        const char* link;
    } cases[] = {{engine::Platform::Desktop, "Desktop"}, {engine::Platform::Web, "Web"}};
    // The expected links come from the content the game ships, so a changed address needs no
    // change here. A platform without an entry makes at() throw.
    const auto links = nlohmann::json::parse(
        std::ifstream(std::string(AQ_SOURCE_DIR) + "/content/Resources/StoreLinks.json"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        const auto dir = FlowWorld::FreshDataDir("menu-rate");
        // Declared before the game, whose openUrl callback holds a reference to it and must not
        // outlive it.
        std::vector<std::string> opened;
        FlowWorld game(dir, [&](engine::World& world) {
            world.prefs().SetInt("First Start", 0);
            world.app().platform = c.platform;
            // Records the address in place of opening a browser, and returns true to report that
            // the page was opened.
            world.app().openUrl = [&opened](const std::string& url) {
                opened.push_back(url);
                return true;
            };
        });
        ASSERT_TRUE(game.SettleInMenu());
        engine::GameObject* rate = game.world().Find("RateButton");
        ASSERT_TRUE(rate);
        const auto* label = rate->GetComponentInChildren<engine::TextLabel>();
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text, "Rate Aqueduct");
        const glm::vec3 p = engine::Camera::main()->WorldToScreenPoint(
            rate->GetComponent<engine::Collider>()->WorldCenter());
        game.world().input().PointerDown(0, {p.x, p.y});
        game.Step(2);
        game.world().input().PointerUp(0, {p.x, p.y});
        game.Step();
        // Guards the access to opened[0] and shows that one tap opens one page, not two.
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], links.at(c.link).get<std::string>());
        // The comparison above would also pass if the links file itself named a phone store for
        // this platform, so that is ruled out separately.
        EXPECT_EQ(opened[0].find("play.google.com"), std::string::npos);
    }
}

}  // namespace
}  // namespace aqueduct
