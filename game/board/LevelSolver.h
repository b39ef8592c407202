#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/board/LevelModel.h"

namespace aqueduct {

// Finds the fewest player turns that win a level, on its static water network (LevelModel).
// Without limits the water only has to reach the exit; in a turn- or water-limited level the win
// also needs every watered end to meet another, since no waterfall may pour when the referee
// decides. Iterative deepening over the turn count: each pass grows the water from the source,
// choosing the orientation of each piece it enters, and is cut short by a lower bound from the
// cheapest ways to the exit computed once over the whole board. Pieces the water never enters
// keep their orientation and cost nothing.
class LevelSolver {
  public:
    struct Tap {
        int cell = 0;   // index in boardCellList
        int turns = 0;  // quarter turns, 1 .. 3
    };
    struct Solution {
        int turns = 0;
        std::vector<Tap> taps;          // in cell order
        std::vector<int> turnsByPiece;  // for LevelModel::Run
    };
    struct Result {
        std::optional<Solution> solution;
        bool gaveUp = false;  // the search budget ran out before an answer was proven
        std::uint64_t nodes = 0;
    };

    explicit LevelSolver(const LevelModel& model, std::uint64_t nodeBudget = 20'000'000);

    // The fewest turns from water entering `piece` by side `entry` to the exit, pieces free to
    // be passed twice (the search's lower bound); kUnreachable when no way leads there.
    int Distance(int piece, int entry) const;
    static constexpr int kUnreachable = 1 << 20;

    // `closed`: every watered end must meet another (the limited modes' win).
    Result Solve(bool closed);
    static bool NeedsClosedNetwork(GameModesEnum mode) { return mode != GameModesEnum::Simple; }

  private:
    struct Option {
        PieceFrame::Ends ends = 0;
        int turns = 0;
    };
    struct End {
        int piece;
        int direction;
    };
    // Water entering piece `from / 4` by side `from % 4` goes on into `to` after `turns`.
    struct Step {
        int from;
        int to;
        int turns;
    };
    static constexpr int kFar = kUnreachable;

    void ListOptions();
    void ComputeDistances();
    std::vector<Step> BackwardSteps();
    int MinFacing(int piece, int entry) const;
    int Bound(const std::vector<End>& frontier, bool exitReached) const;

    bool SearchClosed(std::vector<End> frontier, bool exitReached, int cost, int limit);
    bool Place(int q, const Option& option, std::vector<End>& frontier, bool& exitReached);
    bool SearchPath(int piece, int entry, int cost, int limit);

    Solution MakeSolution(int cost) const;
    bool Spend();

    const LevelModel& model_;
    std::uint64_t budget_;
    std::uint64_t nodes_ = 0;
    int nextLimit_ = kFar;
    std::vector<std::vector<Option>> options_;  // by piece; cheapest first, distinct ends
    std::vector<int> distance_;                 // by piece * 4 + entry direction
    std::vector<int> chosen_;                   // option index by piece, -1 when not entered
};

}  // namespace aqueduct
