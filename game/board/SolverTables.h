#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/board/LevelModel.h"

namespace aqueduct {

// What the level solver asks of a level's network, worked out once into flat tables so that its
// search reads an array where it would otherwise walk the model: the distinct ends each piece can
// show, what each end faces, the cheapest turns that open a side, how many orientations do, and
// the cheapest way to the exit from every side of every piece. A side of a piece is a "state",
// piece * 4 + direction.
class SolverTables {
  public:
    static constexpr int kFar = 1 << 20;  // no way, or no orientation
    // What an end faces when it faces no piece's side (see Across).
    static constexpr int kNothing = -1;
    static constexpr int kExitEnd = -2;    // the exit's outer end: it reaches the exit
    static constexpr int kSourceEnd = -3;  // the source's outer end: never watered

    struct Options {
        std::array<PieceFrame::Ends, 4> ends{};
        std::array<std::uint8_t, 4> turns{};
        int count = 0;
    };

    explicit SolverTables(const LevelModel& model);

    // What the search reads of one side of a piece, side by side in memory.
    struct Side {
        int across = kNothing;  // the state this end faces, or one of the marks above
        int facing = -1;        // the piece this end faces, or -1 (an outer end faces nothing)
        int distance = kFar;    // the fewest turns from water entering here to the exit
        std::uint8_t minOpening = 0;  // the fewest turns that open this side (when ways > 0)
        std::uint8_t ways = 0;        // how many distinct orientations open this side
    };

    const LevelModel& model() const { return model_; }
    int pieces() const { return static_cast<int>(options_.size()); }
    // Every distinct set of ends a piece can show, each with the fewest quarter turns that show
    // it, cheapest first.
    const Options& OptionsOf(int piece) const { return options_[static_cast<std::size_t>(piece)]; }
    const Side& SideOf(int state) const { return sides_[static_cast<std::size_t>(state)]; }
    // The state an end (a state) faces: the facing piece's side, or one of the marks above.
    int Across(int state) const { return SideOf(state).across; }
    // The piece an end faces, or -1 (the outer ends of the source and exit face nothing).
    int Facing(int state) const { return SideOf(state).facing; }
    // The fewest turns that open a piece's side, or kFar.
    int MinOpening(int state) const {
        return SideOf(state).ways > 0 ? SideOf(state).minOpening : kFar;
    }
    // How many of the piece's distinct orientations open that side.
    int Ways(int state) const { return SideOf(state).ways; }
    // The fewest turns from water entering by that side to the exit, pieces free to be passed
    // twice; kFar when no way leads there.
    int Distance(int state) const { return SideOf(state).distance; }
    const Side* sides() const { return sides_.data(); }
    const Options* options() const { return options_.data(); }

  private:
    struct Step {  // water entering state `from` goes on into state `to` after `turns`
        int from;
        int to;
        int turns;
    };

    void ListOptions();
    void ListNeighbours();
    void ComputeDistances();
    std::vector<Step> BackwardSteps();

    const LevelModel& model_;
    std::vector<Options> options_;  // by piece
    std::vector<Side> sides_;       // by state
};

}  // namespace aqueduct
