// The level solver: fewest player turns that win a level, on its static water network.

#include "game/board/LevelSolver.h"

#include <algorithm>
#include <array>

namespace aqueduct {

LevelSolver::LevelSolver(const LevelModel& model, std::uint64_t nodeBudget)
    : model_(model), budget_(nodeBudget) {
    if (!model_.ok())
        return;
    ListOptions();
    ComputeDistances();
}

// Every distinct set of open ends a piece can show, each with the fewest quarter turns that
// show it: a straight has two, a corner or a tee four, a cross one; a piece the player cannot
// turn only the one it has.
void LevelSolver::ListOptions() {
    const auto& pieces = model_.pieces();
    options_.assign(pieces.size(), {});
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        const int kinds = pieces[p].turnable ? 4 : 1;
        for (int turns = 0; turns < kinds; ++turns) {
            const PieceFrame::Ends ends = pieces[p].EndsAfter(turns);
            auto& list = options_[p];
            if (std::none_of(list.begin(), list.end(),
                             [&](const Option& o) { return o.ends == ends; }))
                list.push_back({ends, turns});
        }
    }
}

// The cheapest way, in turns, from water entering a piece by one side to the exit, with every
// piece free to take any orientation and pieces allowed to be passed twice: a lower bound for
// any real way. A search backwards from the exit over (piece, entry side) states: each step
// turns one piece 0 to 3 quarter turns, so four buckets in a ring hold every cost still open
// and each state is settled once.
void LevelSolver::ComputeDistances() {
    const std::vector<Step> steps = BackwardSteps();
    std::vector<std::size_t> first(distance_.size() + 1, 0);
    for (const Step& step : steps)
        ++first[static_cast<std::size_t>(step.to) + 1];
    for (std::size_t s = 1; s < first.size(); ++s)
        first[s] += first[s - 1];
    std::vector<Step> into(steps.size());
    std::vector<std::size_t> fill(first.begin(), first.end() - 1);
    for (const Step& step : steps)
        into[fill[static_cast<std::size_t>(step.to)]++] = step;

    std::array<std::vector<int>, 4> buckets;
    for (std::size_t s = 0; s < distance_.size(); ++s)
        if (distance_[s] < kFar)
            buckets[static_cast<std::size_t>(distance_[s] % 4)].push_back(static_cast<int>(s));
    for (int cost = 0, idle = 0; idle < 4; ++cost) {
        auto& bucket = buckets[static_cast<std::size_t>(cost % 4)];
        idle = bucket.empty() ? idle + 1 : 0;
        // A step of no turns lands in this same bucket, so it grows while it is read.
        for (std::size_t i = 0; i < bucket.size(); ++i) {
            const auto state = static_cast<std::size_t>(bucket[i]);
            if (distance_[state] != cost)
                continue;  // settled cheaper from another bucket
            for (std::size_t e = first[state]; e < first[state + 1]; ++e) {
                const auto from = static_cast<std::size_t>(into[e].from);
                const int through = cost + into[e].turns;
                if (through < distance_[from]) {
                    distance_[from] = through;
                    buckets[static_cast<std::size_t>(through % 4)].push_back(into[e].from);
                }
            }
        }
        bucket.clear();
    }
}

// Every way the water can go one piece on: from entering piece p by `entry` to entering the
// piece its end `out` faces, at the fewest turns of p that open both; and the exit's own costs,
// written straight into distance_.
std::vector<LevelSolver::Step> LevelSolver::BackwardSteps() {
    const auto& pieces = model_.pieces();
    distance_.assign(pieces.size() * 4, kFar);
    std::vector<Step> steps;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        if (static_cast<int>(p) == model_.source())
            continue;
        for (int entry = 0; entry < 4; ++entry) {
            const int state = static_cast<int>(p) * 4 + entry;
            for (const Option& option : options_[p]) {
                if (!PieceFrame::Has(option.ends, entry))
                    continue;
                if (static_cast<int>(p) == model_.exit() &&
                    PieceFrame::Has(option.ends, model_.finalDirection()))
                    distance_[static_cast<std::size_t>(state)] =
                        std::min(distance_[static_cast<std::size_t>(state)], option.turns);
                for (int out = 0; out < 4; ++out) {
                    const int q = out == entry || !PieceFrame::Has(option.ends, out)
                                      ? -1
                                      : model_.Facing(static_cast<int>(p), out);
                    if (q >= 0 && q != model_.source())
                        steps.push_back({state, q * 4 + PieceFrame::Opposite(out), option.turns});
                }
            }
        }
    }
    return steps;
}

int LevelSolver::Distance(int piece, int entry) const {
    return distance_[static_cast<std::size_t>(piece) * 4 + static_cast<std::size_t>(entry)];
}

int LevelSolver::MinFacing(int piece, int entry) const {
    for (const Option& option : options_[static_cast<std::size_t>(piece)])
        if (PieceFrame::Has(option.ends, entry))
            return option.turns;  // options are cheapest first
    return kFar;
}

// A lower bound on the turns still needed: the water has to get to the exit through one of the
// open ends, and every piece an open end faces has to be turned to take it.
int LevelSolver::Bound(const std::vector<End>& frontier, bool exitReached) const {
    int toExit = exitReached ? 0 : kFar;
    std::vector<std::pair<int, int>> faced;  // piece, its cheapest facing turns
    for (const End& end : frontier) {
        const int q = model_.Facing(end.piece, end.direction);
        const int entry = PieceFrame::Opposite(end.direction);
        if (!exitReached)
            toExit = std::min(toExit, Distance(q, entry));
        const int need = MinFacing(q, entry);
        auto it =
            std::find_if(faced.begin(), faced.end(), [&](const auto& f) { return f.first == q; });
        if (it == faced.end())
            faced.emplace_back(q, need);
        else
            it->second = std::max(it->second, need);
    }
    int closing = 0;
    for (const auto& f : faced)
        closing = std::min(kFar, closing + f.second);
    return std::max(toExit, closing);
}

bool LevelSolver::Spend() {
    return ++nodes_ <= budget_;
}

LevelSolver::Result LevelSolver::Solve(bool closed) {
    Result result;
    if (!model_.ok())
        return result;
    const int source = model_.source();
    chosen_.assign(model_.pieces().size(), -1);
    chosen_[static_cast<std::size_t>(source)] = 0;
    std::vector<End> frontier;
    bool exitReached = false;
    const int inner = PieceFrame::Opposite(model_.starterDirection());
    const int first = model_.Facing(source, inner);
    if (first < 0)
        return result;
    if (closed &&
        !Place(source, options_[static_cast<std::size_t>(source)][0], frontier, exitReached))
        return result;
    int limit =
        closed ? Bound(frontier, exitReached) : Distance(first, PieceFrame::Opposite(inner));
    while (limit < kFar) {
        nextLimit_ = kFar;
        const bool found = closed ? SearchClosed(frontier, exitReached, 0, limit)
                                  : SearchPath(first, PieceFrame::Opposite(inner), 0, limit);
        if (nodes_ > budget_) {
            result.gaveUp = true;
            break;
        }
        if (found) {
            result.solution = MakeSolution(limit);
            break;
        }
        limit = nextLimit_;
    }
    result.nodes = nodes_;
    return result;
}

// Puts piece q in with the given ends: each end that faces a piece already in must meet one of
// its ends, and the other way round; an end that faces nothing fails (it would pour), except the
// exit's outer end, which reaches the exit. Ends facing pieces not yet in join the frontier.
bool LevelSolver::Place(int q, const Option& option, std::vector<End>& frontier,
                        bool& exitReached) {
    for (int e = 0; e < 4; ++e) {
        const bool open = PieceFrame::Has(option.ends, e);
        if (q == model_.exit() && e == model_.finalDirection()) {
            exitReached = exitReached || open;
            continue;
        }
        if (q == model_.source() && e == model_.starterDirection())
            continue;
        const int r = model_.Facing(q, e);
        if (r < 0) {
            if (open)
                return false;
            continue;
        }
        const int back = PieceFrame::Opposite(e);
        const int chosen = chosen_[static_cast<std::size_t>(r)];
        if (chosen < 0) {
            if (!open)
                continue;
            if (MinFacing(r, back) >= kFar)
                return false;
            frontier.push_back({q, e});
            continue;
        }
        const bool meets = PieceFrame::Has(
            options_[static_cast<std::size_t>(r)][static_cast<std::size_t>(chosen)].ends, back);
        if (open != meets)
            return false;
        if (open) {
            auto it = std::find_if(frontier.begin(), frontier.end(), [&](const End& end) {
                return end.piece == r && end.direction == back;
            });
            if (it != frontier.end())
                frontier.erase(it);
        }
    }
    return true;
}

bool LevelSolver::SearchClosed(std::vector<End> frontier, bool exitReached, int cost, int limit) {
    if (!Spend())
        return false;
    const int f = cost + Bound(frontier, exitReached);
    if (f > limit) {
        nextLimit_ = std::min(nextLimit_, f);
        return false;
    }
    if (frontier.empty())
        return exitReached;
    // The open end whose facing piece has the fewest ways to take it goes first.
    std::size_t pick = 0;
    int fewest = 5;
    for (std::size_t i = 0; i < frontier.size(); ++i) {
        const int q = model_.Facing(frontier[i].piece, frontier[i].direction);
        const int entry = PieceFrame::Opposite(frontier[i].direction);
        int ways = 0;
        for (const Option& option : options_[static_cast<std::size_t>(q)])
            ways += PieceFrame::Has(option.ends, entry) ? 1 : 0;
        if (ways < fewest) {
            fewest = ways;
            pick = i;
        }
    }
    const int q = model_.Facing(frontier[pick].piece, frontier[pick].direction);
    const int entry = PieceFrame::Opposite(frontier[pick].direction);
    const auto& options = options_[static_cast<std::size_t>(q)];
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (!PieceFrame::Has(options[i].ends, entry))
            continue;
        std::vector<End> next = frontier;
        bool reached = exitReached;
        chosen_[static_cast<std::size_t>(q)] = static_cast<int>(i);
        if (Place(q, options[i], next, reached) &&
            SearchClosed(std::move(next), reached, cost + options[i].turns, limit))
            return true;
        chosen_[static_cast<std::size_t>(q)] = -1;
        if (nodes_ > budget_)
            return false;
    }
    return false;
}

// Without limits one way from the source to the exit is enough: every other piece may stay as it
// is, since more open ends never keep the water from the exit.
bool LevelSolver::SearchPath(int piece, int entry, int cost, int limit) {
    if (!Spend())
        return false;
    const int f = cost + Distance(piece, entry);
    if (f > limit) {
        nextLimit_ = std::min(nextLimit_, f);
        return false;
    }
    const auto& options = options_[static_cast<std::size_t>(piece)];
    for (std::size_t i = 0; i < options.size(); ++i) {
        const Option& option = options[i];
        if (!PieceFrame::Has(option.ends, entry))
            continue;
        chosen_[static_cast<std::size_t>(piece)] = static_cast<int>(i);
        if (piece == model_.exit() && PieceFrame::Has(option.ends, model_.finalDirection()))
            return true;
        for (int out = 0; out < 4; ++out) {
            if (out == entry || !PieceFrame::Has(option.ends, out))
                continue;
            const int q = model_.Facing(piece, out);
            if (q < 0 || q == model_.source() || chosen_[static_cast<std::size_t>(q)] >= 0)
                continue;
            if (SearchPath(q, PieceFrame::Opposite(out), cost + option.turns, limit))
                return true;
            if (nodes_ > budget_)
                return false;
        }
        chosen_[static_cast<std::size_t>(piece)] = -1;
    }
    return false;
}

LevelSolver::Solution LevelSolver::MakeSolution(int cost) const {
    Solution solution;
    solution.turns = cost;
    const auto& pieces = model_.pieces();
    solution.turnsByPiece.assign(pieces.size(), 0);
    int total = 0;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        if (chosen_[p] < 0)
            continue;
        const int turns = options_[p][static_cast<std::size_t>(chosen_[p])].turns;
        solution.turnsByPiece[p] = turns;
        total += turns;
        if (turns > 0)
            solution.taps.push_back({pieces[p].cell, turns});
    }
    solution.turns = total;
    std::sort(solution.taps.begin(), solution.taps.end(),
              [](const Tap& a, const Tap& b) { return a.cell < b.cell; });
    return solution;
}

}  // namespace aqueduct
