// Tests of the first lesson's hints.

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "game/board/Shape.h"
#include "game/board/Tags.h"
#include "game/flow/LevelLoader.h"
#include "game/tutorial/ShapeTutorialAnimator.h"
#include "game/tutorial/TutorialManager.h"
#include "support/LevelRun.h"

namespace aqueduct::testing_rules {
namespace {

using Json = nlohmann::ordered_json;

// The times of the hint lines for a cell, after line `from`.
std::vector<double> HintTimes(FlowWorld& game, int cell, std::size_t from = 0) {
    std::vector<double> times;
    const auto& lines = game.Lines();
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i]["event"] == "TutorialHint" && lines[i]["cell"] == cell)
            times.push_back(lines[i]["t"].get<double>());
    return times;
}

double TimeOf(FlowWorld& game, const std::string& event) {
    const std::size_t at = game.Find(event);
    return at < game.LineCount() ? game.Lines()[at]["t"].get<double>() : -1.0;
}

int TutorialPreference(FlowWorld& game) {
    return game.world().prefs().GetInt(Tags::TUTORIAL, 1);
}

// Runs until the level scene is built but before its first frame, where the test may change
// what the scene authored.
TutorialManager* LevelSceneTutorial(LevelRun& run) {
    if (!run.game().RunUntilEvent("SceneLoaded", {{"scene", Tags::SCENE_GAME}}, 10.0))
        return nullptr;
    return run.game().world().FindComponent<TutorialManager>();
}

// The shipped first level: source, a straight that already lies right, the straight to turn
// (cell 2), a straight lying right, exit.
Json FirstLevel() {
    return LevelRun::Row({90, 0, 90}, "Simple", 0, 0);
}

TEST(Tutorial, TheFirstLevelHintsEveryFourSecondsUntilTheTurnedPieceTakesWater) {
    LevelRun run("tutorial-first", FirstLevel());
    ASSERT_TRUE(run.StartPlay());
    const double clear = TimeOf(run.game(), "SkyBecomeClear");
    run.game().RunFor(9.0);
    const std::vector<double> hints = HintTimes(run.game(), 2);
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_NEAR(hints[0] - clear, 4.0, 0.05);
    EXPECT_NEAR(hints[1] - hints[0], 4.0, 0.05);
    EXPECT_EQ(TutorialPreference(run.game()), 1);

    run.TurnAndWait(2);
    ASSERT_TRUE(run.game().RunUntilEvent("WaterConnected", {{"cell", 2}}, 2.0));
    EXPECT_EQ(TutorialPreference(run.game()), 0);
    EXPECT_TRUE(run.game().world().prefs().HasKey(Tags::TUTORIAL));
    const std::size_t afterTurn = run.game().LineCount();
    run.game().RunFor(10.0);
    EXPECT_TRUE(HintTimes(run.game(), 2, afterTurn).empty());
}

TEST(Tutorial, HintsMoveOnToTheNextCellFourSecondsAfterTheCurrentWaitEnds) {
    // Cells 2 and 3 both lie across the channel.
    LevelRun run("tutorial-moves-on", LevelRun::Row({90, 0, 0, 90}, "Simple", 0, 0));
    TutorialManager* tutorial = LevelSceneTutorial(run);
    ASSERT_NE(tutorial, nullptr);
    tutorial->sluvetIndex = {2, 3};
    ASSERT_TRUE(run.StartPlay());
    const double clear = TimeOf(run.game(), "SkyBecomeClear");
    run.game().RunFor(5.0);  // the first hint at +4, the wait runs to +8
    ASSERT_EQ(HintTimes(run.game(), 2).size(), 1u);
    run.TurnAndWait(2);
    run.game().RunFor(8.0);
    const std::vector<double> second = HintTimes(run.game(), 3);
    ASSERT_FALSE(second.empty());
    EXPECT_NEAR(second.front() - clear, 12.0, 0.05);
    EXPECT_EQ(HintTimes(run.game(), 2).size(), 1u);
    // The water reached the turned piece, so the lesson is done, and the hints still run on.
    EXPECT_EQ(TutorialPreference(run.game()), 0);
    EXPECT_GE(second.size(), 1u);
}

TEST(Tutorial, TurningAPieceOutsideTheLessonChangesNothing) {
    LevelRun run("tutorial-other-piece", LevelRun::Row({90, 0, 90}, "Simple", 0, 0));
    ASSERT_TRUE(run.StartPlay());
    run.TurnAndWait(1);  // cell 1 lay right; now the water stops there
    run.game().RunFor(9.0);
    EXPECT_EQ(HintTimes(run.game(), 2).size(), 2u);
    EXPECT_EQ(TutorialPreference(run.game()), 1);
}

TEST(Tutorial, LeavingTheLevelMidLessonKeepsItPendingAndItRunsAgainNextTime) {
    LevelRun run("tutorial-left", FirstLevel());
    ASSERT_TRUE(run.StartPlay());
    run.game().RunFor(5.0);
    ASSERT_EQ(HintTimes(run.game(), 2).size(), 1u);
    LevelLoader::Instance->BackToMenu();
    ASSERT_TRUE(run.game().RunUntilEvent("MenuLoadedEvent", {}, 10.0));
    const std::size_t inMenu = run.game().LineCount();
    run.game().RunFor(6.0);
    EXPECT_TRUE(HintTimes(run.game(), 2, inMenu).empty());
    EXPECT_EQ(TutorialPreference(run.game()), 1);

    LevelLoader::Instance->StartLevel(nullptr, 0, 0);
    ASSERT_TRUE(
        run.game().RunUntilEvent("SceneLoaded", {{"scene", Tags::SCENE_GAME}}, 20.0, inMenu));
    const std::size_t inLevel = run.game().LineCount();
    ASSERT_TRUE(run.game().RunUntilEvent("SkyBecomeClear", {}, 20.0, inLevel));
    run.game().RunFor(5.0);
    EXPECT_EQ(HintTimes(run.game(), 2, inMenu).size(), 1u);
}

TEST(Tutorial, ADoneLessonShowsNoHints) {
    LevelRun run("tutorial-done", FirstLevel());
    ASSERT_NE(LevelSceneTutorial(run), nullptr);
    run.game().world().prefs().SetInt(Tags::TUTORIAL, 0);
    ASSERT_TRUE(run.StartPlay());
    run.game().RunFor(9.0);
    EXPECT_TRUE(HintTimes(run.game(), 2).empty());
}

// The lesson lights the piece to turn as play begins; the first connection puts it out.
TEST(Tutorial, TheFirstConnectionStopsTheFirstPiecesGlow) {
    LevelRun run("tutorial-glow", FirstLevel());
    ASSERT_TRUE(run.StartPlay());
    engine::GameObject& mesh = run.ShapeAt(2)->meshFilter->gameObject();
    auto& glow = *mesh.GetComponent<ShapeTutorialAnimator>();
    // The turn lets water in once the water pours at the piece's end.
    ASSERT_TRUE(run.game().RunUntilEvent("WaterFallTurnedOnEvent", {{"cell", 1}}, 5.0));
    ASSERT_TRUE(glow.pulseTask.Running());
    run.TurnAndWait(2);
    ASSERT_TRUE(run.game().RunUntilEvent("WaterConnected", {{"cell", 2}}, 2.0));
    EXPECT_FALSE(glow.pulseTask.Running());
    EXPECT_FALSE(glow.enabled());
    auto* renderer = mesh.GetComponent<engine::MeshRenderer>();
    EXPECT_FLOAT_EQ(renderer->sharedMaterial->GetFloat(ShapeTutorialAnimator::kLightAttenuation),
                    ShapeTutorialAnimator::kRestingAttenuation);
}

// The lesson's two lines stand over the glowing piece from the moment play begins, once the
// mode card that came with the level has gone (one card at a time), and go with the glow once
// the lesson is done.
TEST(Tutorial, TheLessonsLinesStandByTheGlowingPieceUntilTheLessonIsDone) {
    LevelRun run("tutorial-lines", FirstLevel());
    ASSERT_TRUE(run.StartPlay());
    run.game().Step();
    auto& tutorial = *run.game().world().FindComponent<TutorialManager>();
    engine::ScreenRect& lines = *tutorial.lessonLines;
    EXPECT_EQ(tutorial.glowingCell(), 2);
    const engine::GameObject* card = run.game().world().Find("ModeCard");
    ASSERT_TRUE(card && card->activeInHierarchy());
    EXPECT_FALSE(lines.gameObject().activeSelf()) << "the lines wait while the mode card is up";
    ASSERT_TRUE(run.TapScreenObject("ModeCardButton"));
    run.game().Step();
    ASSERT_TRUE(lines.gameObject().activeSelf());
    const auto text = [&](const char* name) {
        return lines.transform().Find(name)->gameObject().GetComponent<engine::ScreenText>()->text;
    };
    EXPECT_EQ(text("TapLine"), "Tap a piece to turn it");
    EXPECT_EQ(text("WaterLine"), "Lead the water to the exit");
    const glm::vec3 piece =
        engine::Camera::main()->WorldToScreenPoint(run.ShapeAt(2)->transform().position());
    const engine::ScreenRect::Rect placed = lines.ScreenRectangle();
    EXPECT_GT(placed.min.y, piece.y) << "just over the piece";
    EXPECT_LT(placed.min.y, piece.y + 100.0f);
    EXPECT_NEAR(placed.Center().x, piece.x, 1.0f);

    ASSERT_TRUE(run.game().RunUntilEvent("WaterFallTurnedOnEvent", {{"cell", 1}}, 5.0));
    run.TurnAndWait(2);
    ASSERT_TRUE(run.game().RunUntilEvent("WaterConnected", {{"cell", 2}}, 2.0));
    EXPECT_FALSE(lines.gameObject().activeSelf());
    EXPECT_EQ(tutorial.glowingCell(), -1);
}

}  // namespace
}  // namespace aqueduct::testing_rules
