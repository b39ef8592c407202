// Tests of a piece's turn: lift, shadow, events, refused taps, undo.

#include <set>

#include "engine/app/Application.h"
#include "game/board/Cell.h"
#include "game/board/ShapeClick.h"
#include "game/device/PowerManager.h"
#include "support/BoardFixture.h"
#include "support/FingerTap.h"

namespace aqueduct::testing {
namespace {

// Counts a piece's turn events the way the connection manager listens to them.
struct TurnLog {
    int starts = 0;
    std::vector<RotationType> finishes;

    void Listen(Shape& shape) {
        shape.RotateStartEvent.Add(this, [this](Shape*) { ++starts; });
        shape.RotateFinishEvent.Add(this,
                                    [this](Shape*, RotationType t) { finishes.push_back(t); });
    }
};

class ShapeTurnTest : public BoardFixture {
  protected:
    void SetUp() override {
        BoardFixture::SetUp();
        governor = &world.CreateObject("PowerManager").AddComponent<PowerManager>();
    }
    // A straight piece in a one-piece row, with the game running; its turn events go to `log`.
    Shape& RunningStraight(TurnLog& log) {
        Build(Row({"Straight"}));
        game->gameRunning = true;
        Step();
        Shape& shape = *ShapeAt(1);
        log.Listen(shape);
        return shape;
    }
    // A finger's tap on the piece: pressed in one frame, released in the next (frames of `dt`).
    void Tap(Shape& shape, float dt = kDt) {
        ASSERT_TRUE(testing_support::TapCollider(world, shape.gameObject(), [&] { Step(1, dt); }));
    }
    PowerManager* governor = nullptr;
};

TEST_F(ShapeTurnTest, TapTurnsAQuarterTurnWithLiftAndShadowAndRaisesBothEvents) {
    Build(Row({"Corner"}, {90}));
    game->gameRunning = true;
    Step();
    Shape* corner = ShapeAt(1);
    TurnLog log;
    log.Listen(*corner);
    const float shadowY = corner->spriteAO->transform().position().y;
    Tap(*corner);
    EXPECT_TRUE(corner->rotating);
    EXPECT_EQ(log.starts, 1);
    Step(3);
    EXPECT_GT(corner->transform().localPosition.y, 0.0f);                     // lifted
    EXPECT_NEAR(corner->spriteAO->transform().position().y, shadowY, 1e-5f);  // shadow stays down
    EXPECT_LT(corner->spriteAO->color.a, 1.0f);
    RunSeconds(0.3f);
    EXPECT_FALSE(corner->rotating);
    EXPECT_NEAR(YAngle(corner->transform()), 90.0f, 1e-3f);
    EXPECT_NEAR(corner->transform().localPosition.y, 0.0f, 1e-5f);
    ASSERT_EQ(log.finishes.size(), 1u);
    EXPECT_EQ(log.finishes[0], RotationType::Normal);
}

struct RefusalCase {
    const char* name;
    const char* shape;
    const char* link;
    bool running;
};

TEST_F(ShapeTurnTest, RefusedTapsTurnNothingButStillWakeTheGovernor) {
    const std::vector<RefusalCase> cases{
        {"fixed corner", "CornerFixed", "Regular", true},
        {"fixed straight", "StraightFixed", "Regular", true},
        {"fixed tee", "TeeFixed", "Regular", true},
        {"source cell", "Straight", "In", true},
        {"exit cell", "Straight", "Out", true},
        {"game not running", "Straight", "Regular", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build({{"Cols", 1}, {"Rows", 1}, {"LevelGrid", {Entry(0, 0, 0, c.shape, c.link)}}});
        game->gameRunning = c.running;
        Step();
        Shape* shape = ShapeAt(0);
        ASSERT_TRUE(shape);
        TurnLog log;
        log.Listen(*shape);
        governor->DeepIdle();
        const int idleRate = world.app().targetFrameRate;
        Tap(*shape);
        EXPECT_EQ(world.app().targetFrameRate, PowerManager::kActiveFrameRate);
        EXPECT_NE(idleRate, PowerManager::kActiveFrameRate);
        RunSeconds(0.3f);
        EXPECT_FALSE(shape->rotating);
        EXPECT_EQ(log.starts, 0);
        EXPECT_TRUE(log.finishes.empty());
        EXPECT_NEAR(YAngle(shape->transform()), 0.0f, 1e-4f);
    }
}

// Quick taps are never lost: each tap that comes while the piece still turns is kept and turns
// it once the turn before has ended, one after another, each a whole quarter turn.
TEST_F(ShapeTurnTest, TapsDuringATurnAreKeptAndTurnThePieceAfterwardsInOrder) {
    TurnLog log;
    Shape* shape = &RunningStraight(log);
    Tap(*shape);
    Tap(*shape);
    Tap(*shape);
    EXPECT_TRUE(shape->rotating);
    EXPECT_EQ(shape->queuedTaps(), 2);
    EXPECT_EQ(shape->SettledQuarterTurns(), 3);
    EXPECT_EQ(log.starts, 1);
    RunSeconds(0.6f);
    EXPECT_EQ(log.starts, 3);
    EXPECT_EQ(log.finishes, std::vector<RotationType>(3, RotationType::Normal));
    EXPECT_NEAR(YAngle(shape->transform()), 270.0f, 1e-3f);
    EXPECT_EQ(shape->queuedTaps(), 0);
}

// A kept tap is checked when its turn comes: once the level has stopped running (a win, a
// restart) it turns nothing, and nor do the taps after it.
TEST_F(ShapeTurnTest, KeptTapsAreDroppedOnceTheGameStopsRunning) {
    TurnLog log;
    Shape* shape = &RunningStraight(log);
    Tap(*shape);
    Tap(*shape);
    Tap(*shape);
    game->gameRunning = false;
    RunSeconds(0.6f);
    EXPECT_EQ(log.starts, 1);
    EXPECT_EQ(shape->queuedTaps(), 0);
    EXPECT_NEAR(YAngle(shape->transform()), 90.0f, 1e-3f);
}

TEST_F(ShapeTurnTest, UndoTurnsBackAndIsRefusedDuringATurn) {
    Build(Row({"Tee"}, {90}));
    game->gameRunning = false;  // undo does not ask whether the game runs
    Step();
    Shape* tee = ShapeAt(1);
    TurnLog log;
    log.Listen(*tee);
    ASSERT_TRUE(tee->Undo());
    EXPECT_TRUE(tee->performingUndo);
    Step(2);
    EXPECT_FALSE(tee->Undo());
    RunSeconds(0.3f);
    EXPECT_EQ(log.starts, 1);
    ASSERT_EQ(log.finishes.size(), 1u);
    EXPECT_EQ(log.finishes[0], RotationType::Undo);
    EXPECT_FALSE(tee->performingUndo);
    EXPECT_NEAR(YAngle(tee->transform()), 270.0f, 1e-3f);
}

TEST_F(ShapeTurnTest, AFrameLongerThanTheTurnAppliesItWholeAndFinishesNextFrame) {
    TurnLog log;
    Shape* shape = &RunningStraight(log);
    Tap(*shape, 0.5f);  // the finger lifts in a frame of half a second
    EXPECT_EQ(log.starts, 1);
    EXPECT_NEAR(YAngle(shape->transform()), 90.0f, 1e-3f);
    EXPECT_TRUE(shape->rotating);
    EXPECT_TRUE(log.finishes.empty());
    Step(1, 0.5f);
    EXPECT_FALSE(shape->rotating);
    EXPECT_EQ(log.finishes.size(), 1u);
}

// The tap's frame takes the turn's first step; at 60 frames a second the 0.15 s turn takes nine
// steps and ends on the frame after the ninth.
TEST_F(ShapeTurnTest, AtSixtyFramesASecondATurnFinishesNineFramesAfterTheTap) {
    TurnLog log;
    Shape* shape = &RunningStraight(log);
    Tap(*shape);
    ASSERT_EQ(log.starts, 1);
    int frames = 0;
    while (log.finishes.empty() && frames < 30) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 9);
}

TEST_F(ShapeTurnTest, StraightFixedGetsAMirrorScaleAndOtherKindsKeepTheirs) {
    Shape::SeedMirrorRandom(3);
    std::set<std::pair<float, float>> seen;
    for (int i = 0; i < 32; ++i) {
        engine::GameObject& cell = Template("Cells/Cell")->Instantiate();
        cell.GetComponent<Cell>()->SetType(ShapeTypeEnum::StraightFixed, LinkTypeEnum::Regular);
        const glm::vec3 scale =
            cell.GetComponentInChildren<Shape>()->meshFilter->transform().localScale;
        EXPECT_EQ(scale.y, 1.0f);
        EXPECT_EQ(std::abs(scale.x), 1.0f);
        EXPECT_EQ(std::abs(scale.z), 1.0f);
        seen.insert({scale.x, scale.z});
    }
    EXPECT_EQ(seen.size(), 4u);
    for (ShapeTypeEnum kind :
         {ShapeTypeEnum::Straight, ShapeTypeEnum::CornerFixed, ShapeTypeEnum::Watermill}) {
        engine::GameObject& cell = Template("Cells/Cell")->Instantiate();
        cell.GetComponent<Cell>()->SetType(kind, LinkTypeEnum::Regular);
        EXPECT_EQ(cell.GetComponentInChildren<Shape>()->meshFilter->transform().localScale,
                  glm::vec3(1.0f));
    }
}

}  // namespace
}  // namespace aqueduct::testing
