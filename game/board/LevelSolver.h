#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "game/board/LevelModel.h"
#include "game/board/SolverTables.h"

namespace aqueduct {

// Finds the fewest player turns that win a level, on its static water network (LevelModel).
// Without limits the water only has to reach the exit; in a turn- or water-limited level the win
// also needs every watered end to meet another, since no waterfall may pour when the referee
// decides. Iterative deepening over the turn count: each pass grows the water from the source,
// choosing the orientation of each piece it enters, and is cut short by a lower bound from the
// cheapest ways to the exit computed once over the whole board. Pieces the water never enters
// keep their orientation and cost nothing.
//
// The search keeps its own stack instead of recursing, so it can stop after any number of nodes
// and go on later (Start, then Continue until it is done): the hint searches a slice a frame.
// Nothing is allocated while it runs once its stack has grown to the search's depth.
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
    static constexpr int kNoTurnLimit = std::numeric_limits<int>::max();

    explicit LevelSolver(const LevelModel& model, std::uint64_t nodeBudget = 20'000'000);

    // The fewest turns from water entering `piece` by side `entry` to the exit, pieces free to
    // be passed twice (the search's lower bound); kUnreachable when no way leads there.
    int Distance(int piece, int entry) const { return tables_.Distance(piece * 4 + entry); }
    static constexpr int kUnreachable = SolverTables::kFar;

    // `closed`: every watered end must meet another (the limited modes' win).
    Result Solve(bool closed);
    static bool NeedsClosedNetwork(GameModesEnum mode) { return mode != GameModesEnum::Simple; }

    // The same search in slices: Start, then Continue with a number of nodes to search until it
    // says it is done; result() then holds what Solve would have returned. With `maxTurns` the
    // search proves no way within that many turns instead of looking further (a result without
    // solution that did not give up).
    void Start(bool closed, int maxTurns = kNoTurnLimit);
    bool Continue(std::uint64_t nodes);
    bool done() const { return done_; }
    std::uint64_t nodes() const { return nodes_; }  // searched so far
    const Result& result() const { return result_; }

  private:
    // A node of the search that grows a closed network: its frontier (the open ends still to be
    // met, states) is stack_[begin, end), its lower bound and the side it enters next worked out
    // as the frontier was written. It enters piece `q` by side `entry`, trying its orientations
    // from `option` on.
    struct ClosedNode {
        std::uint32_t begin;
        std::uint32_t end;
        int cost;
        int bound;
        int pick;
        int q;
        int entry;
        int option;
        bool exitReached;
    };
    // What putting a piece in changes: the frontier's ends it meets, the ends it opens.
    struct Placing {
        std::array<int, 4> meets{};
        std::array<int, 4> opens{};
        int met = 0;
        int opened = 0;
        bool exitReached = false;
    };
    // A node of the search for one way: water enters `piece` by side `entry`; it tries the
    // piece's orientations from `option` on, and of the current one the ends from `out` on.
    struct PathNode {
        int piece;
        int entry;
        int cost;
        int option;
        int out;
    };
    enum class Pass { Running, Found, Exhausted, GaveUp };

    void BeginPass();
    void EndPass(Pass pass);
    void BeginBound(bool exitReached);
    void AddToBound(const SolverTables::Side* sides, int end);
    bool Fits(int q, PieceFrame::Ends ends, Placing& placing) const;
    ClosedNode Spawn(std::uint32_t from, std::uint32_t to, std::uint32_t begin,
                     const Placing& placing, int cost);
    bool Spend();
    void Reserve(std::uint32_t size);

    Pass StepClosed();
    Pass AdvanceClosed();
    Pass ReturnClosed();
    Pass StepPath();
    Pass AdvancePath();
    Pass ReturnPath();

    Solution MakeSolution() const;

    SolverTables tables_;
    std::uint64_t budget_;
    std::uint64_t nodes_ = 0;
    std::uint64_t sliceEnd_ = 0;
    bool closed_ = false;
    int maxTurns_ = kNoTurnLimit;
    int limit_ = kUnreachable;
    int nextLimit_ = kUnreachable;
    bool done_ = true;
    bool entering_ = false;  // the top node is still to be entered (counted and bounded)
    Result result_;

    std::vector<int> chosen_;  // option index by piece, -1 when not entered
    std::vector<int> stack_;   // the frontiers of the closed search, node on node
    ClosedNode root_{};        // the source put in, where every pass of the closed search starts
    std::vector<ClosedNode> closedNodes_;  // one a depth
    std::vector<PathNode> pathNodes_;      // one a depth
    int firstPiece_ = -1;                  // the piece the source faces, and its side
    int firstEntry_ = 0;
    std::vector<std::uint32_t> seen_;  // Bound's mark by piece
    std::vector<int> seenNeed_;        // Bound's dearest opening by marked piece
    std::uint32_t seenMark_ = 0;
    int toExit_ = 0;  // the bound being worked out
    int closing_ = 0;
    int fewest_ = 5;
    int pick_ = -1;
};

}  // namespace aqueduct
