// Tests of Seasons: the season of a run.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/board/Style.h"
#include "game/seasons/ChristmasEnvironment.h"
#include "game/seasons/SeasonsManager.h"
#include "game/seasons/SnowController.h"
#include "game/water/AfterRotateDust.h"
#include "support/TestWorld.h"

namespace aqueduct {
namespace {

// Checks how the season follows from the world's local date, and how a seasonal material,
// Christmas decorations, snow and turn dust respond to it. Date tests set localDate before
// creating a SeasonsManager, since its window dates take their year at construction. Some build
// the manager as a plain local and call Season() directly, while others attach it to a world
// object so that scenery made or stepped afterwards meets a chosen season. Loops over cases build
// a new world each time, so no manager carries over.
struct DateCase {
    engine::CalendarDate today;
    int christmasRange;
    Seasons expected;
};

std::string Describe(const DateCase& c) {
    return std::to_string(c.today.year) + "-" + std::to_string(c.today.month) + "-" +
           std::to_string(c.today.day) + " range " + std::to_string(c.christmasRange);
}

class SeasonsTest : public testing::Test {
  protected:
    testing_support::TestWorld t;

    // The range is assigned with the construction scope still open, so it is in place by the time
    // the scope closes.
    SeasonsManager& MakeManager(engine::CalendarDate today, int christmasRange = 30) {
        t.world.app().localDate = today;
        auto& object = t.Create("SeasonsManager");
        engine::ConstructionScope construction;
        auto& manager = object.AddComponent<SeasonsManager>();
        manager.christmasRange = christmasRange;
        return manager;
    }
};

TEST_F(SeasonsTest, TheDateRuleFindsEachWindowBoundary) {
    // The windows are half open. A range of 30 gives 15 days each way: 10 December (15 before the
    // 25th) is in, 9 January (15 after) is out. A range of 15 halves to 7 whole days, giving 18 to
    // 31 December. Halloween runs likewise from 24 October, 7 days before the 31st, to 6 November,
    // 6 days after.
    const DateCase cases[] = {
        {{2026, 12, 9}, 30, Seasons::Normal},     {{2026, 12, 10}, 30, Seasons::Christmas},
        {{2026, 12, 25}, 30, Seasons::Christmas}, {{2026, 12, 31}, 30, Seasons::Christmas},
        {{2027, 1, 8}, 30, Seasons::Christmas},   {{2027, 1, 9}, 30, Seasons::Normal},
        {{2026, 10, 23}, 30, Seasons::Normal},    {{2026, 10, 24}, 30, Seasons::Halloween},
        {{2026, 11, 6}, 30, Seasons::Halloween},  {{2026, 11, 7}, 30, Seasons::Normal},
        {{2026, 7, 1}, 30, Seasons::Normal},      {{2026, 12, 17}, 15, Seasons::Normal},
        {{2026, 12, 18}, 15, Seasons::Christmas}, {{2026, 12, 31}, 15, Seasons::Christmas},
        {{2027, 1, 1}, 15, Seasons::Normal},
    };
    for (const DateCase& c : cases) {
        testing_support::TestWorld fresh;
        fresh.world.app().localDate = c.today;
        // In the January cases the manager's own Christmas date is December 2027, yet 8 January
        // 2027 must still count, so the rule has to reach back across the new year.
        SeasonsManager manager;
        manager.christmasRange = c.christmasRange;
        EXPECT_EQ(manager.Season(), c.expected) << Describe(c);
    }
}

TEST_F(SeasonsTest, TheWindowDatesBelongToTheYearOfConstruction) {
    t.world.app().localDate = {2031, 3, 4};
    SeasonsManager manager;
    EXPECT_EQ(manager.christmasDate.year, 2031);
    EXPECT_EQ(manager.christmasDate.month, 12);
    EXPECT_EQ(manager.christmasDate.day, 25);
    EXPECT_EQ(manager.halloweenDate.month, 10);
    EXPECT_EQ(manager.halloweenDate.day, 31);
}

TEST_F(SeasonsTest, TheSeasonIsDecidedOnceAndKeptAcrossADateChange) {
    auto& manager = MakeManager({2026, 12, 20});
    EXPECT_EQ(manager.Season(), Seasons::Christmas);
    // 1 July on its own gives Normal, so a manager that read the date again would fail after this
    // frame.
    t.world.app().localDate = {2026, 7, 1};
    t.Step();
    EXPECT_EQ(manager.Season(), Seasons::Christmas);
}

TEST_F(SeasonsTest, HalloweenWinsWhereTheWindowsOverlap) {
    t.world.app().localDate = {2026, 10, 30};
    SeasonsManager manager;
    // A range of 200 reaches 100 days either side of 25 December, and 30 October is 56 days before
    // it, so the date lies in both windows.
    manager.christmasRange = 200;
    EXPECT_EQ(manager.Season(), Seasons::Halloween);
}

TEST_F(SeasonsTest, ExactlyOneWinterKeywordIsOnAfterTheFirstFrame) {
    struct Case {
        engine::CalendarDate today;
        bool winter;
    };
    for (const Case& c :
         {Case{{2026, 12, 24}, true}, Case{{2026, 7, 1}, false}, Case{{2026, 10, 31}, false}}) {
        testing_support::TestWorld fresh;
        auto material = std::make_shared<engine::Material>("Grass", "lit");
        // Both keywords start on, so enabling the right one is not enough: the manager must also
        // switch the other off.
        material->EnableKeyword(SeasonsManager::kWinterOn);
        material->EnableKeyword(SeasonsManager::kWinterOff);
        auto asset = std::make_shared<StyleAsset>();
        // The list also holds a null entry, which the manager has to pass over.
        asset->seasonsMaterialsToChange = {material, nullptr};
        fresh.Create("Style").AddComponent<Style>().style = asset;
        fresh.world.app().localDate = c.today;
        fresh.Create("SeasonsManager").AddComponent<SeasonsManager>();
        fresh.Step();
        EXPECT_EQ(material->IsKeywordEnabled(SeasonsManager::kWinterOn), c.winter);
        EXPECT_EQ(material->IsKeywordEnabled(SeasonsManager::kWinterOff), !c.winter);
    }
}

// Decorations: a root with a lit tree (mesh renderer below an empty child), a present that the
// scene left switched off, and an empty marker.
struct Decorations {
    engine::GameObject* root;
    engine::GameObject* tree;
    // Sits two levels below the root, so it shows whether switching reaches past the direct
    // children.
    engine::GameObject* treeMesh;
    engine::GameObject* present;
    engine::GameObject* marker;
};

// ChristmasEnvironment is added last, when the children it switches already exist. The callers
// make the SeasonsManager first and read the result without stepping a frame, so the switching
// must be done when this function returns.
Decorations MakeDecorations(testing_support::TestWorld& t) {
    Decorations d{};
    engine::ConstructionScope construction;
    d.root = &t.Create("Christmas");
    d.tree = &t.Create("Tree", &d.root->transform());
    d.treeMesh = &t.Create("TreeMesh", &d.tree->transform());
    d.treeMesh->AddComponent<engine::MeshRenderer>();
    d.present = &t.Create("Present", &d.root->transform());
    d.present->AddComponent<engine::MeshRenderer>();
    d.present->SetActive(false);
    d.marker = &t.Create("Marker", &d.root->transform());
    d.root->AddComponent<ChristmasEnvironment>();
    return d;
}

TEST_F(SeasonsTest, DecorationsShowOnlyInTheChristmasWindow) {
    MakeManager({2026, 12, 24});
    Decorations shown = MakeDecorations(t);
    EXPECT_TRUE(shown.tree->activeSelf());
    EXPECT_TRUE(shown.treeMesh->activeSelf());
    EXPECT_TRUE(shown.treeMesh->isStatic);
    EXPECT_TRUE(shown.present->activeSelf());
    EXPECT_TRUE(shown.marker->activeSelf());
}

TEST_F(SeasonsTest, OutsideTheWindowEveryDecorationIsSwitchedOff) {
    MakeManager({2026, 7, 1});
    Decorations hidden = MakeDecorations(t);
    for (engine::GameObject* child : {hidden.tree, hidden.present, hidden.marker})
        EXPECT_FALSE(child->activeSelf()) << child->name;
    // This is the mesh's own flag, so being hidden through its switched-off parent would not be
    // enough.
    EXPECT_FALSE(hidden.treeMesh->activeSelf());
    EXPECT_FALSE(hidden.treeMesh->isStatic);
    EXPECT_TRUE(hidden.root->activeSelf());
}

TEST_F(SeasonsTest, SnowFallsInTheColdSeasonsOnly) {
    struct Case {
        Seasons season;
        bool snowing;
    };
    for (const Case& c : {Case{Seasons::Christmas, true}, Case{Seasons::Winter, true},
                          Case{Seasons::Halloween, false}, Case{Seasons::Normal, false}}) {
        testing_support::TestWorld fresh;
        // The season is assigned directly because no date in the table above yields Winter; it
        // must survive the frames stepped below.
        fresh.Create("SeasonsManager").AddComponent<SeasonsManager>().season = c.season;
        auto& sky = fresh.Create("Snow");
        auto& flakes = sky.AddComponent<engine::ParticleSystem>();
        sky.AddComponent<SnowController>().snow = &flakes;
        // Thirty frames leave time for flakes to be emitted, as the particle count is checked as
        // well as the playing state.
        fresh.Step(30);
        EXPECT_EQ(flakes.isPlaying(), c.snowing) << engine::EnumNames<Seasons>::Name(c.season);
        EXPECT_EQ(flakes.particleCount() > 0, c.snowing);
    }
}

TEST_F(SeasonsTest, TheDustAfterATurnIsWhiteInWinter) {
    struct Case {
        Seasons season;
        bool white;
    };
    const glm::vec4 brown{0.6f, 0.5f, 0.3f, 0.7f};
    for (const Case& c : {Case{Seasons::Christmas, true}, Case{Seasons::Winter, true},
                          Case{Seasons::Normal, false}, Case{Seasons::Halloween, false}}) {
        testing_support::TestWorld fresh;
        fresh.Create("SeasonsManager").AddComponent<SeasonsManager>().season = c.season;
        auto& dustObject = fresh.Create("Dust");
        engine::ParticleSystem* built = nullptr;
        {
            engine::ConstructionScope construction;
            built = &dustObject.AddComponent<engine::ParticleSystem>();
            // The brown is set before AfterRotateDust is added, so the script meets it as the
            // starting colour. No frame is stepped, so whitening must be finished when this block
            // ends.
            built->startColorChoices = {brown};
            dustObject.AddComponent<AfterRotateDust>();
        }
        const engine::ParticleSystem& ps = *built;
        if (c.white) {
            // Two whites replace the single brown. The size is asserted first because the loop
            // would pass on an empty list. Alpha is dropped from the comparison, so opacity is
            // left open.
            ASSERT_EQ(ps.startColorChoices.size(), 2u);
            for (const glm::vec4& colour : ps.startColorChoices)
                EXPECT_EQ(glm::vec3(colour), glm::vec3(1.0f));
        } else {
            EXPECT_EQ(ps.startColorChoices, std::vector<glm::vec4>{brown});
        }
    }
}

}  // namespace
}  // namespace aqueduct
