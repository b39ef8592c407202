// SolverTables: the level solver's view of a network, worked out once into flat tables.

#include "game/board/SolverTables.h"

#include <algorithm>

namespace aqueduct {

SolverTables::SolverTables(const LevelModel& model) : model_(model) {
    if (!model_.ok())
        return;
    ListOptions();
    ListNeighbours();
    ComputeDistances();
}

// A straight shows two sets of ends, a corner or a tee four, a cross one; a piece the player
// cannot turn only the one it has.
void SolverTables::ListOptions() {
    const auto& pieces = model_.pieces();
    options_.assign(pieces.size(), {});
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        Options& list = options_[p];
        const int kinds = pieces[p].turnable ? 4 : 1;
        for (int turns = 0; turns < kinds; ++turns) {
            const PieceFrame::Ends ends = pieces[p].EndsAfter(turns);
            const auto shown = list.ends.begin() + list.count;
            if (std::find(list.ends.begin(), shown, ends) != shown)
                continue;
            list.ends[static_cast<std::size_t>(list.count)] = ends;
            list.turns[static_cast<std::size_t>(list.count)] = static_cast<std::uint8_t>(turns);
            ++list.count;
        }
    }
}

void SolverTables::ListNeighbours() {
    sides_.assign(options_.size() * 4, {});
    for (std::size_t state = 0; state < sides_.size(); ++state) {
        Side& side = sides_[state];
        const int piece = static_cast<int>(state / 4);
        const int direction = static_cast<int>(state % 4);
        side.facing = model_.Facing(piece, direction);
        if (piece == model_.exit() && direction == model_.finalDirection())
            side.across = kExitEnd;
        else if (piece == model_.source() && direction == model_.starterDirection())
            side.across = kSourceEnd;
        else if (side.facing >= 0)
            side.across = side.facing * 4 + PieceFrame::Opposite(direction);
        const Options& options = options_[state / 4];
        for (int i = options.count - 1; i >= 0; --i) {
            if (!PieceFrame::Has(options.ends[static_cast<std::size_t>(i)], direction))
                continue;
            side.minOpening = options.turns[static_cast<std::size_t>(i)];
            ++side.ways;
        }
    }
}

// A search backwards from the exit over states: each step turns one piece 0 to 3 quarter
// turns, so four buckets in a ring hold every cost still open and each state is settled once.
void SolverTables::ComputeDistances() {
    const std::vector<Step> steps = BackwardSteps();
    std::vector<std::size_t> first(sides_.size() + 1, 0);
    for (const Step& step : steps)
        ++first[static_cast<std::size_t>(step.to) + 1];
    for (std::size_t s = 1; s < first.size(); ++s)
        first[s] += first[s - 1];
    std::vector<Step> into(steps.size());
    std::vector<std::size_t> fill(first.begin(), first.end() - 1);
    for (const Step& step : steps)
        into[fill[static_cast<std::size_t>(step.to)]++] = step;

    std::array<std::vector<int>, 4> buckets;
    for (std::size_t s = 0; s < sides_.size(); ++s)
        if (sides_[s].distance < kFar)
            buckets[static_cast<std::size_t>(sides_[s].distance % 4)].push_back(
                static_cast<int>(s));
    for (int cost = 0, idle = 0; idle < 4; ++cost) {
        auto& bucket = buckets[static_cast<std::size_t>(cost % 4)];
        idle = bucket.empty() ? idle + 1 : 0;
        // A step of no turns lands in this same bucket, so it grows while it is read.
        for (std::size_t i = 0; i < bucket.size(); ++i) {
            const auto state = static_cast<std::size_t>(bucket[i]);
            if (sides_[state].distance != cost)
                continue;  // settled cheaper from another bucket
            for (std::size_t e = first[state]; e < first[state + 1]; ++e) {
                const auto from = static_cast<std::size_t>(into[e].from);
                const int through = cost + into[e].turns;
                if (through < sides_[from].distance) {
                    sides_[from].distance = through;
                    buckets[static_cast<std::size_t>(through % 4)].push_back(into[e].from);
                }
            }
        }
        bucket.clear();
    }
}

// Every way the water can go one piece on: from entering piece p by `entry` to entering the
// piece its end `out` faces, at the fewest turns of p that open both; and the exit's own costs,
// written straight into the sides' distances.
std::vector<SolverTables::Step> SolverTables::BackwardSteps() {
    std::vector<Step> steps;
    for (std::size_t p = 0; p < options_.size(); ++p) {
        if (static_cast<int>(p) == model_.source())
            continue;
        const Options& options = options_[p];
        for (int entry = 0; entry < 4; ++entry) {
            const int state = static_cast<int>(p) * 4 + entry;
            for (int i = 0; i < options.count; ++i) {
                const PieceFrame::Ends ends = options.ends[static_cast<std::size_t>(i)];
                const int turns = options.turns[static_cast<std::size_t>(i)];
                if (!PieceFrame::Has(ends, entry))
                    continue;
                if (static_cast<int>(p) == model_.exit() &&
                    PieceFrame::Has(ends, model_.finalDirection()))
                    sides_[static_cast<std::size_t>(state)].distance =
                        std::min(sides_[static_cast<std::size_t>(state)].distance, turns);
                for (int out = 0; out < 4; ++out) {
                    const int q = out == entry || !PieceFrame::Has(ends, out)
                                      ? -1
                                      : sides_[p * 4 + static_cast<std::size_t>(out)].facing;
                    if (q >= 0 && q != model_.source())
                        steps.push_back({state, q * 4 + PieceFrame::Opposite(out), turns});
                }
            }
        }
    }
    return steps;
}

}  // namespace aqueduct
