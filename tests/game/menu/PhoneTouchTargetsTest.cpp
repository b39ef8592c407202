// On a phone every control of every screen takes touches over a fingertip: the menu with its 3D
// level buttons, chapter arrows, chapter numerals and corner buttons, its panels, and the level
// screen with its offer and dialogs, measured by where touches land at three phone shapes.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/TouchReach.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "game/board/BoardManager.h"
#include "game/board/LevelModel.h"
#include "game/board/LevelSolver.h"
#include "game/board/Shape.h"
#include "game/flow/LevelLoader.h"
#include "game/progress/SaveManager.h"
#include "game/progress/save/NrbfWriter.h"
#include "game/progress/save/SaveFile.h"
#include "game/progress/save/Saves.h"
#include "game/rules/GameOverDialog.h"
#include "support/FingerTap.h"
#include "support/FlowWorld.h"
#include "support/ScreenWalk.h"

namespace aqueduct {
namespace {

// The least a fingertip needs, in CSS pixels; the screens are measured at one pixel a CSS pixel,
// as the page's touch target is (the layout scales with the shorter side, not with the density).
constexpr float kFingertip = 44.0f;

struct PhoneShape {
    const char* name;
    int width, height;
};

class PhoneTouchTargets : public testing::TestWithParam<PhoneShape>,
                          protected testing_support::ScreenWalk {
  protected:
    std::filesystem::path dir = FlowWorld::FreshDataDir("phone-touch");
    std::vector<std::string> failures;

    // A returning player: the first level won, the second open.
    void SetUp() override {
        Saves saves;
        saves.ChaptersData = std::vector<LevelsData>{{{3, 0, -1}, ""}};
        ASSERT_FALSE(SaveFile::WriteAt(dir / "sluvet_save.sav", NrbfWriter().Write(saves)));
        const PhoneShape shape = GetParam();
        game = std::make_unique<FlowWorld>(dir, [shape](engine::World& world) {
            world.prefs().SetInt("First Start", 0);
            world.app().screenWidth = shape.width;
            world.app().screenHeight = shape.height;
            world.app().minTouchTarget = kFingertip;
            // As the page does: the settings carry the progress rows.
            world.app().offerFile = [](const std::string&, const std::vector<std::uint8_t>&) {
                return true;
            };
            world.app().pickFile = [](std::size_t, engine::Application::PickedFile) {
                return true;
            };
        });
        ASSERT_TRUE(game->SettleInMenu());
        game->RunFor(2.0);
    }
    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(dir);
    }

    // Measures every control shown now; `least` is how many there must be at the least.
    void Measure(const std::string& screen, std::size_t least) {
        engine::World& world = game->world();
        const auto controls = TouchReach::PressableControls(world);
        EXPECT_GE(controls.size(), least) << screen;
        for (const TouchReach::Control& control : controls) {
            const float reach = TouchReach::ReachOf(world, control, kFingertip);
            if (reach < kFingertip) {
                std::ostringstream line;
                line << screen << ": " << control.object->name << " at (" << control.centre.x
                     << ", " << control.centre.y << ") takes touches over " << reach << " px";
                failures.push_back(line.str());
            }
        }
    }
};

TEST_P(PhoneTouchTargets, EveryControlOfEveryScreenTakesAFingertip) {
    Measure("the menu", 20);
    Tap("SettingsButton");
    Measure("the settings", 7);
    Tap("SettingsCloseButton");
    Tap("QuickPlayButton");
    Measure("quick play", 8);
    Tap("QuickPlayCloseButton");
    Key(engine::Key::Escape);
    Measure("the quit question", 2);
    Key(engine::Key::Escape);

    const std::size_t before = game->LineCount();
    engine::GameObject* levelButton = game->world().Find("LevelButton_0_1");
    ASSERT_TRUE(levelButton);
    ASSERT_TRUE(
        testing_support::TapCollider(game->world(), *levelButton, [this] { game->Step(); }));
    ASSERT_TRUE(game->RunUntilEvent("SkyBecomeClear", {}, 30.0, before));
    game->RunFor(1.5);
    Measure("the level", 4);

    // Two turns of one piece leave ten: the offer of five more comes up.
    const int piece = FirstPiece();
    TurnPiece(piece);
    TurnPiece(piece);
    game->RunFor(1.0);
    Measure("the offer of more turns", 2);
    Tap("NoPlayVideoButton");
    while (game->Find("GameLooseEvent", {}, before) == game->LineCount() &&
           game->world().clock().time < 600.0)
        TurnPiece(piece);
    ASSERT_TRUE(AwaitDialog());
    Measure("the loss dialog", 2);

    // Restarted, the level is won the fewest turns' way.
    const std::size_t restart = game->LineCount();
    Tap("RestartButton");
    ASSERT_TRUE(game->RunUntilEvent("SkyBecomeClear", {}, 30.0, restart));
    game->RunFor(1.0);
    const LevelLoader* loader = LevelLoader::Instance.get();
    ASSERT_TRUE(loader && loader->Level());
    const auto solution = LevelSolver(LevelModel::Build(*loader->Level())).Solve(true).solution;
    ASSERT_TRUE(solution);
    for (const LevelSolver::Tap& tap : solution->taps)
        for (int turn = 0; turn < tap.turns; ++turn)
            TurnPiece(tap.cell);
    ASSERT_TRUE(game->RunUntilEvent("WinGameEvent", {}, 20.0, restart));
    ASSERT_TRUE(AwaitDialog());
    Measure("the win dialog", 3);

    std::ostringstream all;
    for (const std::string& failure : failures)
        all << "\n  " << failure;
    EXPECT_TRUE(failures.empty()) << failures.size() << " controls take touches over less than "
                                  << kFingertip << " px:" << all.str();
}

// A phone turned while the menu shows: the menu is laid out again for each shape, as it would be
// had it started on it; among them the page's canvas on the landscape phone, a notch's bars
// above and below it.
TEST_P(PhoneTouchTargets, TheMenuTurnedToEachShapeStillTakesAFingertipEverywhere) {
    const PhoneShape start = GetParam();
    for (const PhoneShape& shape :
         {PhoneShape{"landscape", 740, 360}, PhoneShape{"the page's landscape", 740, 320},
          PhoneShape{"tall", 412, 915}, PhoneShape{"portrait", 360, 740}, start}) {
        game->world().app().screenWidth = shape.width;
        game->world().app().screenHeight = shape.height;
        game->RunFor(1.5);
        Measure(std::string("the menu turned to ") + shape.name, 20);
    }
    std::ostringstream all;
    for (const std::string& failure : failures)
        all << "\n  " << failure;
    EXPECT_TRUE(failures.empty()) << failures.size() << " controls take touches over less than "
                                  << kFingertip << " px:" << all.str();
}

INSTANTIATE_TEST_SUITE_P(Phones, PhoneTouchTargets,
                         testing::Values(PhoneShape{"portrait_360x740", 360, 740},
                                         PhoneShape{"portrait_412x915", 412, 915},
                                         PhoneShape{"landscape_740x360", 740, 360}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace aqueduct
