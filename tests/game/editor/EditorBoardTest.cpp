// The editor's board: the solver's verdict and the fair allowance follow every change; the
// source and the exit go only on the ring beside the board; a resize keeps what still fits; a
// shuffle turns only the pieces that turn, the same on every machine for a seed.

#include "game/editor/EditorBoard.h"

#include <gtest/gtest.h>

#include "game/board/BoardLayout.h"
#include "game/codes/PuzzleCode.h"

namespace aqueduct {
namespace {

// Straights along the first row of a 3 x 2 board from the source to the exit beside it.
EditorBoard Row() {
    EditorBoard board(3, 2);
    board.PlaceExit({3, 0});
    for (int x = 0; x < 3; ++x)
        board.CyclePiece({x, 0});  // a straight, along z: one turn each
    return board;
}

TEST(EditorBoard, TheVerdictAndTheAllowanceFollowEveryChange) {
    EditorBoard board = Row();
    EXPECT_TRUE(board.verdict().winnable);
    EXPECT_EQ(board.verdict().fewestTurns, 3);
    board.SetMode(GameModesEnum::LimitedSteps);
    EXPECT_EQ(board.level().Features.StepsNum, 10);
    board.SetMode(GameModesEnum::LimitedWater);
    EXPECT_EQ(board.level().Features.StepsNum, 0);
    EXPECT_GE(board.level().Features.WaterNum, 10);
    board.Turn({1, 0});
    EXPECT_EQ(board.verdict().fewestTurns, 2);
    board.Remove({1, 0});
    EXPECT_FALSE(board.verdict().winnable);
    board.ClearAllCells();
    EXPECT_EQ(board.At({-1, 0})->LinkType, LinkTypeEnum::In) << "the source stays";
    EXPECT_EQ(board.At({3, 0})->LinkType, LinkTypeEnum::Out) << "and the exit";
    EXPECT_EQ(board.At({0, 0})->ShapeType, ShapeTypeEnum::Empty);
}

TEST(EditorBoard, TheSourceAndExitGoOnlyOnTheRingBesideTheBoard) {
    EditorBoard board = Row();
    const struct {
        glm::ivec2 at;
        bool taken;
    } places[] = {{{-1, -1}, false}, {{1, 1}, false}, {{3, 0}, false},
                  {{1, 2}, true},    {{1, -1}, true}, {{4, 0}, false}};
    for (const auto& p : places)
        EXPECT_EQ(board.PlaceSource(p.at), p.taken) << p.at.x << "," << p.at.y;
    std::string error;
    EXPECT_TRUE(PuzzleCode::OfBoard(board.level(), error)) << error;
}

TEST(EditorBoard, AResizeKeepsWhatFitsAndAShuffleTurnsOnlyWhatTurns) {
    EditorBoard board = Row();
    board.CyclePiece({2, 1});
    for (int i = 0; i < 4; ++i)
        board.CyclePiece({2, 1});  // a fixed corner
    board.Resize(5, 2);
    EXPECT_EQ(board.At({0, 0})->ShapeType, ShapeTypeEnum::Straight);
    EXPECT_EQ(board.At({4, 1})->ShapeType, ShapeTypeEnum::Empty);
    EXPECT_EQ(board.At({-1, 0})->LinkType, LinkTypeEnum::In);
    EXPECT_EQ(board.At({5, 1})->LinkType, LinkTypeEnum::Out) << "the exit beside the old size goes";
    board.Resize(1, 1);
    EXPECT_EQ(board.cols(), 1);
    board.Resize(40, 3);
    EXPECT_EQ(board.cols(), 16);

    EditorBoard a = Row(), b = Row();
    a.CyclePiece({1, 1});
    a.CyclePiece({1, 1});  // a corner below the row
    for (int i = 0; i < 4; ++i)
        a.CyclePiece({2, 1});  // and a fixed straight
    b = a;
    a.Shuffle(7);
    b.Shuffle(7);
    EXPECT_EQ(BoardLayout::Hash(a.level()), BoardLayout::Hash(b.level()));
    EXPECT_EQ(a.At({2, 1})->Rotation.y, 0.0f) << "a fixed piece keeps its turn";
    EXPECT_EQ(a.At({-1, 0})->Rotation.y, 90.0f) << "so does the source";
}

}  // namespace
}  // namespace aqueduct
