// What a screen reader is offered and told in the running game: the controls a tap at their
// middle reaches, each with its name in the player's language, and the announcements of a level
// from its start to its end.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/AccessibleControls.h"
#include "game/board/Tags.h"
#include "support/FlowWorld.h"
#include "support/LevelRun.h"

namespace aqueduct {
namespace {

using testing_rules::LevelRun;

std::vector<std::string> Names(engine::World& world, bool enabledOnly = false) {
    std::vector<std::string> names;
    for (const auto& control : engine::AccessibleControls::Collect(world))
        if (control.enabled || !enabledOnly)
            names.push_back(control.name);
    return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Taps the middle of the offered control with this name, as the page presses one.
bool PressAsThePageDoes(FlowWorld& game, const std::string& name) {
    for (const auto& control : engine::AccessibleControls::Collect(game.world()))
        if (control.name == name) {
            const glm::vec2 middle = control.rect.Center();
            game.world().input().PointerDown(1, middle);
            game.Step(2);
            game.world().input().PointerUp(1, middle);
            game.Step();
            return true;
        }
    return false;
}

// The level screen's icon buttons by their names, the mode card's button by its caption; the
// undo button greyed out before any turn.
TEST(AccessibleControls, TheLevelScreenOffersItsButtonsByNameInThePlayersLanguage) {
    const struct {
        const char* language;
        std::vector<std::string> names;
        const char* undo;
    } cases[] = {{"en", {"Back", "Restart", "Hint", "Got it"}, "Undo"},
                 {"de", {"Zurück", "Neu starten", "Tipp", "Verstanden"}, "Rückgängig"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        LevelRun run(std::string("controls-") + c.language,
                     LevelRun::Row({0, 90, 0, 90}, "LimitedSteps", 12, 0));
        run.game().world().app().language = c.language;
        ASSERT_TRUE(run.StartPlay());
        run.game().Step();  // the tools come on in the frame after the sky clears
        const auto enabled = Names(run.game().world(), true);
        for (const std::string& name : c.names)
            EXPECT_TRUE(Has(enabled, name)) << name;
        EXPECT_FALSE(Has(enabled, c.undo)) << "nothing to undo yet";
        EXPECT_TRUE(Has(Names(run.game().world()), c.undo)) << "offered, greyed out";
        run.TurnAndWait(1);
        EXPECT_TRUE(Has(Names(run.game().world(), true), c.undo));
    }
}

// The menu: the open level and the locked ones by their state, the chapter arrows, the music's
// switch with its state, as it stands after a tap; with the settings panel over it, only the
// panel's own controls.
TEST(AccessibleControls, TheMenuOffersItsLevelsAndAPanelHidesWhatLiesBeneath) {
    FlowWorld game(FlowWorld::FreshDataDir("controls-menu"),
                   [](engine::World& world) { world.prefs().SetInt(Tags::FIRST_START, 0); });
    ASSERT_TRUE(game.SettleInMenu());
    const auto names = Names(game.world());
    for (const char* name : {"Level 1", "Level 2, locked", "Next chapter", "Music: On", "Settings",
                             "Daily puzzle", "Quick play"})
        EXPECT_TRUE(Has(names, name)) << name;
    ASSERT_TRUE(PressAsThePageDoes(game, "Music: On"));
    const auto switched = Names(game.world());
    EXPECT_TRUE(Has(switched, "Music: Off")) << "the name follows the switch the moment it turns";
    EXPECT_FALSE(Has(switched, "Music: On"));
    ASSERT_TRUE(game.TapScreenObject("SettingsButton"));
    const auto covered = Names(game.world());
    EXPECT_FALSE(Has(covered, "Level 1")) << "the panel's cover takes the taps meant for it";
    EXPECT_FALSE(Has(covered, "Settings"));
    EXPECT_TRUE(Has(covered, "Close"));
    EXPECT_TRUE(Has(covered, "English")) << "the language row's button, by its value";
}

// A turn-limited level from its start to its win, and one lost: each announcement in order, as
// the page's live region receives them.
TEST(Announcements, TheLevelTheTurnsLeftTheWinWithItsStarsAndTheLossWithItsReason) {
    {
        LevelRun won("announce-won", LevelRun::Row({0, 90, 0, 90}, "LimitedSteps", 12, 0));
        std::vector<std::string> said;
        won.game().world().app().announce = [&](const std::string& text) { said.push_back(text); };
        ASSERT_TRUE(won.StartPlay());
        won.TurnAndWait(1);
        won.TurnAndWait(3);
        ASSERT_TRUE(won.game().RunUntilEvent("GameWinEvent", {}, 10.0));
        EXPECT_EQ(said,
                  (std::vector<std::string>{"Meadow, level 1. Turns left: 12", "Turns left: 11",
                                            "Turns left: 10", "Level won: 3 of 3 stars"}));
        EXPECT_EQ(won.game().Count("Announcement"), said.size()) << "each is a line of the log too";
    }

    LevelRun lost("announce-lost", LevelRun::Row({0, 90, 0, 90}, "LimitedWater", 0, 2));
    lost.game().world().app().language = "fr";
    std::vector<std::string> told;
    lost.game().world().app().announce = [&](const std::string& text) { told.push_back(text); };
    ASSERT_TRUE(lost.StartPlay());
    ASSERT_TRUE(lost.game().RunUntilEvent("GameLooseEvent", {}, 20.0));
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told.front(), "Prairie, niveau 1. Eau restante\u00a0: 2 sur 2");
    EXPECT_EQ(told.back(), "Niveau échoué\u00a0: Plus d'eau");
}

}  // namespace
}  // namespace aqueduct
