// End-to-end runs of the water network on small boards built from the real piece templates:
// the water runs through the pieces' own surfaces and filling controllers.
#include <gtest/gtest.h>

#include "game/board/BoardManager.h"
#include "game/board/Shape.h"
#include "game/flow/GameManager.h"
#include "game/water/ModuleConnector.h"
#include "game/water/WaterMeshAnim.h"
#include "support/NetworkBoard.h"

namespace aqueduct::testing_water {
namespace {

using S = ShapeTypeEnum;
using L = LinkTypeEnum;
using W = WaterStateEnum;

// Source, three straights along x, exit. Cell 2 is the middle straight.
std::vector<Piece> Line() {
    return {{-1, 0, 90, S::Straight, L::In},
            {0, 0, 90, S::Straight},
            {1, 0, 90, S::Straight},
            {2, 0, 90, S::Straight},
            {3, 0, 90, S::Straight, L::Out}};
}

// A loop: the source feeds a tee (cell 1) whose branches run round to both sides of the
// straight in cell 5, which stands across the channel at first (y angle 0).
//   row 1:  source - tee(1) - straight(2) - corner(3)
//   row 0:           corner(4) - P(5) - corner(6)
std::vector<Piece> TwoBranches(float middleAngle) {
    return {{-1, 1, 90, S::Straight, L::In}, {0, 1, 90, S::Tee},
            {1, 1, 90, S::Straight},         {2, 1, 90, S::Corner},
            {0, 0, 270, S::Corner},          {1, 0, middleAngle, S::Straight},
            {2, 0, 180, S::Corner}};
}

// Source, a tee whose third end opens onto nothing, a straight and the exit.
std::vector<Piece> TeeWithOpenEnd() {
    return {{-1, 0, 90, S::Straight, L::In},
            {0, 0, 270, S::Tee},
            {1, 0, 90, S::Straight},
            {2, 0, 90, S::Straight, L::Out}};
}

const std::vector<std::string> kWaterEvents{
    "RotateStartEvent", "WaterFallTurnedOnEvent", "WaterFallTurnOffEvent", "ExitFoundEvent",
    "ExitLostEvent",    "RotateFinishEvent",      "FinishRotateEvent",     "WaterConnected"};

TEST(WaterNetwork, WaterRunsFromTheSourceToTheExitOnce) {
    NetworkBoard b(3, 1, Line());
    b.StartWater();
    EXPECT_TRUE(b.game->gameRunning);
    EXPECT_EQ(b.Names(0, kWaterEvents), (std::vector<std::string>{"ExitFoundEvent"}));
    for (int cell = 0; cell < 5; ++cell)
        for (ModuleConnector* c : b.ConnectorsAt(cell))
            EXPECT_EQ(c->WaterState, W::WaterTurnOn) << "cell " << cell;
    EXPECT_TRUE(b.manager->FindFinalModule());
    for (const EventLine& line : b.lines) {
        if (line.event == "ExitFoundEvent") {
            EXPECT_EQ(line.fields.value("cell", -1), 4);
        }
    }
}

TEST(WaterNetwork, OneTapCutsTheExitOffAndTheTurnBackRefillsIt) {
    NetworkBoard b(3, 1, Line());
    b.StartWater();
    const std::size_t mark = b.lines.size();
    b.Turn(2);
    // Both watered ends facing the piece pour; the downstream one is fed only through the piece,
    // so its waterfall stops at once, and the exit is lost.
    EXPECT_EQ(
        b.Names(mark, kWaterEvents),
        (std::vector<std::string>{"RotateStartEvent", "WaterFallTurnedOnEvent",
                                  "WaterFallTurnedOnEvent", "WaterFallTurnOffEvent",
                                  "ExitLostEvent", "RotateFinishEvent", "FinishRotateEvent"}));
    b.Settle();
    EXPECT_EQ(b.ConnectorToward(1, 2)->WaterState, W::WaterFall);
    for (int cell : {2, 3, 4})
        for (ModuleConnector* c : b.ConnectorsAt(cell))
            EXPECT_EQ(c->WaterState, W::WaterTurnOff) << "cell " << cell;
    EXPECT_FALSE(b.manager->FindFinalModule());

    // A quarter turn more brings the straight back into line: it takes the waterfall over and
    // the water runs on to the exit.
    const std::size_t back = b.lines.size();
    b.Turn(2);
    b.Settle();
    EXPECT_EQ(
        b.Names(back, kWaterEvents),
        (std::vector<std::string>{"RotateStartEvent", "RotateFinishEvent", "FinishRotateEvent",
                                  "WaterFallTurnOffEvent", "WaterConnected", "ExitFoundEvent"}));
    EXPECT_EQ(b.Count("WaterFallTurnedOnEvent"), b.Count("WaterFallTurnOffEvent"));
    EXPECT_TRUE(b.ConnectorFacing(2, 1)->IsValve);
}

TEST(WaterNetwork, TurningADryPieceChangesNoWater) {
    NetworkBoard b(3, 2, TwoBranches(90));
    // Nothing watered yet: the turn only flags and unflags the piece's connectors.
    b.game->gameRunning = true;
    b.ShapeAt(5)->OnClick();
    for (ModuleConnector* c : b.ConnectorsAt(5))
        EXPECT_TRUE(c->InRotating);
    b.Run(0.5f);
    for (ModuleConnector* c : b.ConnectorsAt(5))
        EXPECT_FALSE(c->InRotating);
    EXPECT_TRUE(b.manager->path.empty());
    EXPECT_EQ(
        b.Names(0, kWaterEvents),
        (std::vector<std::string>{"RotateStartEvent", "RotateFinishEvent", "FinishRotateEvent"}));
}

TEST(WaterNetwork, ATurnedPieceTakesOverTwoWaterfalls) {
    NetworkBoard b(3, 2, TwoBranches(0));
    b.StartWater();
    ASSERT_EQ(b.ConnectorFacing(4, 5), nullptr);  // across the channel: not joined yet
    // Both branches pour at the piece standing across them.
    EXPECT_EQ(b.ConnectorToward(4, 5)->WaterState, W::WaterFall);
    EXPECT_EQ(b.ConnectorToward(6, 5)->WaterState, W::WaterFall);
    EXPECT_EQ(b.Count("WaterFallTurnedOnEvent"), 2);
    const std::size_t mark = b.lines.size();
    b.Turn(5);
    EXPECT_EQ(
        b.Names(mark, kWaterEvents),
        (std::vector<std::string>{"RotateStartEvent", "RotateFinishEvent", "FinishRotateEvent",
                                  "WaterFallTurnOffEvent", "WaterConnected",
                                  "WaterFallTurnOffEvent", "WaterConnected"}));
    ModuleConnector* west = b.ConnectorFacing(5, 4);
    ModuleConnector* east = b.ConnectorFacing(5, 6);
    ASSERT_NE(west, nullptr);
    ASSERT_NE(east, nullptr);
    EXPECT_TRUE(west->IsValve);
    EXPECT_TRUE(east->IsValve);
    EXPECT_EQ(b.ConnectorFacing(4, 5)->WaterState, W::WaterTurnOn);
    EXPECT_EQ(b.ConnectorFacing(6, 5)->WaterState, W::WaterTurnOn);
    // Filling from both ends: both end bands start together.
    WaterMeshAnim* surface = west->waterMeshAnim.get();
    ASSERT_EQ(surface->CurrentVertexGroups().size(), 3u);
    b.Settle();
    EXPECT_NEAR(west->GetWaterLevel(), 1.0f, 1e-6);
    EXPECT_NEAR(east->GetWaterLevel(), 1.0f, 1e-6);
}

TEST(WaterNetwork, WaterDoesNotEnterANeighbourStandingAsHighOrHigher) {
    struct Case {
        float arriving;
        float neighbourRecorded;
        bool enters;
    };
    for (const Case& k :
         {Case{0.5f, 0.5f, false}, Case{0.5f, 0.8f, false}, Case{0.5f, 0.4f, true}}) {
        NetworkBoard b(3, 1, Line());
        ConnectionManager& m = *b.manager;
        ModuleConnector* c = b.ConnectorFacing(1, 2);
        ModuleConnector* n = b.ConnectorFacing(2, 1);
        n->waterMeshAnim->waterLevelPerConnector[static_cast<std::size_t>(n->type)] =
            k.neighbourRecorded;
        ConnectionManagerProbe::ConnectorFilled(m, c, k.arriving);
        EXPECT_EQ(c->WaterState, W::WaterTurnOn);
        EXPECT_EQ(n->WaterState, k.enters ? W::WaterTurnOn : W::WaterTurnOff) << k.arriving;
        EXPECT_EQ(n->IsValve, k.enters);
        EXPECT_EQ(b.Count("WaterFallTurnedOnEvent"), 0);
        // A second report for the same end is ignored.
        const std::size_t pathLength = m.path.size();
        ConnectionManagerProbe::ConnectorFilled(m, c, 1.0f);
        EXPECT_EQ(m.path.size(), pathLength);
    }
}

TEST(WaterNetwork, WaterReachingAnEndFacingATurningPiecePours) {
    NetworkBoard b(3, 1, Line());
    b.game->gameRunning = true;
    b.ShapeAt(2)->OnClick();  // turning while the water arrives next to it
    ModuleConnector* c = b.ConnectorFacing(1, 2);
    ConnectionManagerProbe::ConnectorFilled(*b.manager, c, 0.5f);
    EXPECT_EQ(c->WaterState, W::WaterFall);
    EXPECT_EQ(b.Count("WaterFallTurnedOnEvent"), 1);
}

TEST(WaterNetwork, DrainAllWaterStopsEveryWaterfallButTheExits) {
    NetworkBoard b(2, 1, TeeWithOpenEnd(), /*listenForExit=*/false);
    b.StartWater();
    // Nobody listens for the exit, so the final connector pours too.
    ModuleConnector* final = nullptr;
    for (ModuleConnector* c : b.ConnectorsAt(3))
        if (c->IsFinal)
            final = c;
    ASSERT_NE(final, nullptr);
    EXPECT_EQ(final->WaterState, W::WaterFall);
    EXPECT_EQ(b.Count("WaterFallTurnedOnEvent"), 2);
    const std::size_t mark = b.lines.size();
    b.manager->DrainAllWater();
    EXPECT_EQ(b.Names(mark, kWaterEvents), (std::vector<std::string>{"WaterFallTurnOffEvent"}));
    for (const auto& c : b.manager->modules)
        EXPECT_EQ(c->WaterState, W::WaterTurnOff);
    for (const auto& c : b.manager->modules)
        EXPECT_FALSE(c->IsValve);
    b.Settle();
    EXPECT_EQ(b.manager->waterAnimsCounter, 0);
}

TEST(WaterNetwork, UndoTurnsTheLastPieceBackFirstAndIsNotRecorded) {
    NetworkBoard b(3, 1, Line());
    b.StartWater();
    b.Turn(1);
    b.Turn(3);
    ASSERT_EQ(b.manager->rotatedShapes.size(), 2u);
    const float angle3 = b.ShapeAt(3)->transform().localEulerAngles().y;
    const std::size_t mark = b.lines.size();
    b.manager->Undo();
    b.Run(0.5f);
    ASSERT_EQ(b.manager->rotatedShapes.size(), 1u);
    EXPECT_EQ(b.manager->rotatedShapes.back().get(), b.ShapeAt(1));
    EXPECT_NEAR(b.ShapeAt(3)->transform().localEulerAngles().y, angle3 - 90.0f, 1e-3);
    std::vector<EventLine> finishes;
    for (std::size_t i = mark; i < b.lines.size(); ++i)
        if (b.lines[i].event == "FinishRotateEvent")
            finishes.push_back(b.lines[i]);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0].fields["type"], "Undo");
    EXPECT_EQ(finishes[0].fields["cell"], 3);

    // An undo while that piece is still turning is refused and keeps the list.
    b.ShapeAt(1)->OnClick();
    ASSERT_EQ(b.manager->rotatedShapes.size(), 1u);
    b.manager->Undo();
    EXPECT_EQ(b.manager->rotatedShapes.size(), 1u);
    b.Run(0.5f);
    EXPECT_EQ(b.manager->rotatedShapes.size(), 2u);
    b.manager->Undo();
    b.Run(0.5f);
    b.manager->Undo();
    b.Run(0.5f);
    EXPECT_TRUE(b.manager->rotatedShapes.empty());
    b.manager->Undo();  // nothing left: nothing happens
    EXPECT_TRUE(b.manager->rotatedShapes.empty());
}

TEST(WaterNetwork, EachHandlerIsSubscribedOnceAfterAnyNumberOfRestarts) {
    NetworkBoard b(3, 1, Line());
    for (int restart = 0; restart < 3; ++restart) {
        b.manager->DrainAllWater();
        b.game->RestartEvent.Invoke();
        for (const auto& piece : b.manager->shapeList) {
            EXPECT_EQ(piece->RotateStartEvent.Count(), 1u);
            EXPECT_EQ(piece->RotateFinishEvent.Count(), 1u);
            EXPECT_EQ(piece->GetComponentInChildren<WaterMeshAnim>()->ConnectorFilledEvent.Count(),
                      1u);
        }
        EXPECT_EQ(b.manager->shapeList.size(), 5u);
        EXPECT_TRUE(b.manager->rotatedShapes.empty());
    }
    // The water still runs after the restarts.
    b.StartWater();
    EXPECT_EQ(b.Count("ExitFoundEvent"), 1);
}

TEST(WaterNetwork, ABoardWithoutASourceGetsNoWaterAndStillTurns) {
    std::vector<Piece> pieces = Line();
    pieces[0].link = L::Regular;  // the source cell lost its role
    NetworkBoard b(3, 1, pieces);
    b.StartWater();
    EXPECT_TRUE(b.manager->path.empty());
    EXPECT_FALSE(b.manager->zeroConnector);
    b.Turn(2);
    EXPECT_EQ(b.Count("FinishRotateEvent"), 1);
    EXPECT_EQ(b.Count("WaterFallTurnedOnEvent"), 0);
}

TEST(WaterNetwork, DisablingTheManagerUnsubscribesFromEveryPiece) {
    NetworkBoard b(3, 1, Line());
    b.manager->gameObject().SetActive(false);
    for (const auto& piece : b.manager->shapeList) {
        EXPECT_FALSE(piece->RotateStartEvent.HasSubscribers());
        EXPECT_FALSE(piece->GetComponentInChildren<WaterMeshAnim>()->ConnectorFilledEvent.Count());
    }
}

}  // namespace
}  // namespace aqueduct::testing_water
