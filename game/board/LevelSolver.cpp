// The level solver: fewest player turns that win a level, on its static water network.

#include "game/board/LevelSolver.h"

#include <algorithm>

namespace aqueduct {

LevelSolver::LevelSolver(const LevelModel& model, std::uint64_t nodeBudget)
    : tables_(model), budget_(nodeBudget) {
    seen_.assign(static_cast<std::size_t>(tables_.pieces()), 0);
    seenNeed_.assign(static_cast<std::size_t>(tables_.pieces()), 0);
}

LevelSolver::Result LevelSolver::Solve(bool closed) {
    Start(closed);
    Continue(std::numeric_limits<std::uint64_t>::max());
    return result_;
}

void LevelSolver::Start(bool closed, int maxTurns) {
    result_ = {};
    nodes_ = 0;
    done_ = true;
    closed_ = closed;
    maxTurns_ = maxTurns;
    const LevelModel& model = tables_.model();
    if (!model.ok())
        return;
    const int source = model.source();
    chosen_.assign(static_cast<std::size_t>(tables_.pieces()), -1);
    chosen_[static_cast<std::size_t>(source)] = 0;
    const int inner = PieceFrame::Opposite(model.starterDirection());
    firstPiece_ = tables_.Facing(source * 4 + inner);
    firstEntry_ = PieceFrame::Opposite(inner);
    if (firstPiece_ < 0)
        return;
    closedNodes_.clear();
    if (closed) {
        Placing placing;
        if (!Fits(source, tables_.OptionsOf(source).ends[0], placing))
            return;
        root_ = Spawn(0, 0, 0, placing, 0);
    }
    limit_ = closed ? root_.bound : tables_.Distance(firstPiece_ * 4 + firstEntry_);
    if (limit_ >= kUnreachable || limit_ > maxTurns_)
        return;
    done_ = false;
    BeginPass();
}

bool LevelSolver::Continue(std::uint64_t nodes) {
    const std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
    sliceEnd_ = nodes > most - nodes_ ? most : nodes_ + nodes;
    while (!done_) {
        if (entering_ && nodes_ >= sliceEnd_)
            return false;
        const Pass pass = closed_ ? StepClosed() : StepPath();
        if (pass != Pass::Running)
            EndPass(pass);
    }
    return true;
}

// Each pass searches every way within the limit; the next looks as far as the cheapest way
// the last one cut short.
void LevelSolver::BeginPass() {
    nextLimit_ = kUnreachable;
    entering_ = true;
    if (closed_) {
        closedNodes_.clear();
        closedNodes_.push_back(root_);
    } else {
        pathNodes_.clear();
        pathNodes_.push_back({firstPiece_, firstEntry_, 0, 0, -1});
    }
}

void LevelSolver::EndPass(Pass pass) {
    if (pass == Pass::Exhausted && nextLimit_ < kUnreachable && nextLimit_ <= maxTurns_) {
        limit_ = nextLimit_;
        BeginPass();
        return;
    }
    if (pass == Pass::Found)
        result_.solution = MakeSolution();
    result_.gaveUp = pass == Pass::GaveUp;
    result_.nodes = nodes_;
    done_ = true;
}

// The frontiers' stack only grows, so after the first deep pass nothing is allocated.
void LevelSolver::Reserve(std::uint32_t size) {
    if (size > stack_.size())
        stack_.resize(std::max<std::size_t>(size, 2 * stack_.size()));
}

bool LevelSolver::Spend() {
    return ++nodes_ <= budget_;
}

// A lower bound on the turns still needed: the water has to get to the exit through one of the
// open ends, and every piece an open end faces has to be turned to take it (the dearest of its
// sides faced, once a piece). Worked out while a node's frontier is written, one end at a time;
// it also picks the side faced that the fewest orientations open (the first of them), the one
// the search enters next.
void LevelSolver::BeginBound(bool exitReached) {
    if (++seenMark_ == 0) {  // the marks came round: none may look fresh
        std::fill(seen_.begin(), seen_.end(), 0);
        seenMark_ = 1;
    }
    toExit_ = exitReached ? 0 : kUnreachable;
    closing_ = 0;
    fewest_ = 5;
    pick_ = -1;
}

void LevelSolver::AddToBound(const SolverTables::Side* sides, int end) {
    const int faced = sides[end].across;
    const SolverTables::Side& side = sides[faced];
    if (side.ways < fewest_) {
        fewest_ = side.ways;
        pick_ = faced;
    }
    toExit_ = std::min(toExit_, side.distance);
    const int need = side.minOpening;  // the frontier faces only sides that can open
    const auto q = static_cast<std::size_t>(faced >> 2);
    if (seen_[q] != seenMark_) {
        seen_[q] = seenMark_;
        seenNeed_[q] = need;
        closing_ += need;
    } else if (need > seenNeed_[q]) {
        closing_ += need - seenNeed_[q];
        seenNeed_[q] = need;
    }
}

// Whether piece q fits in with the given ends, and what it changes: each end that faces a piece
// already in must meet one of its ends, and the other way round (a met end leaves the
// frontier); an end that faces nothing fails (it would pour), except the exit's outer end, which
// reaches the exit. Ends facing pieces not yet in join the frontier.
bool LevelSolver::Fits(int q, PieceFrame::Ends ends, Placing& placing) const {
    placing.met = 0;
    placing.opened = 0;
    const SolverTables::Side* sides = tables_.sides() + q * 4;
    for (int e = 0; e < 4; ++e) {
        const bool open = PieceFrame::Has(ends, e);
        const int across = sides[e].across;
        if (across < 0) {
            if (across == SolverTables::kExitEnd)
                placing.exitReached = placing.exitReached || open;
            else if (across == SolverTables::kNothing && open)
                return false;
            continue;
        }
        const int chosen = chosen_[static_cast<std::size_t>(across >> 2)];
        if (chosen < 0) {
            if (!open)
                continue;
            if (tables_.Ways(across) == 0)
                return false;
            placing.opens[placing.opened++] = q * 4 + e;
            continue;
        }
        const auto& options = tables_.OptionsOf(across >> 2);
        if (open != PieceFrame::Has(options.ends[static_cast<std::size_t>(chosen)], across & 3))
            return false;
        if (open)
            placing.meets[placing.met++] = across;
    }
    return true;
}

// Writes a node's frontier from `begin` on: the frontier [from, to) without the ends the piece
// meets, then the ends it opens; and works out the node's bound.
LevelSolver::ClosedNode LevelSolver::Spawn(std::uint32_t from, std::uint32_t to,
                                           std::uint32_t begin, const Placing& placing, int cost) {
    Reserve(begin + (to - from) + 4);
    BeginBound(placing.exitReached);
    const SolverTables::Side* sides = tables_.sides();
    int* frontier = stack_.data();
    const int* meets = placing.meets.data();
    std::uint32_t end = begin;
    for (std::uint32_t i = from; i < to; ++i) {
        const int state = frontier[i];
        if (std::find(meets, meets + placing.met, state) != meets + placing.met)
            continue;
        frontier[end++] = state;
        AddToBound(sides, state);
    }
    for (int i = 0; i < placing.opened; ++i) {
        frontier[end] = placing.opens[static_cast<std::size_t>(i)];
        AddToBound(sides, frontier[end++]);
    }
    const int bound = std::max(placing.exitReached ? 0 : toExit_, std::min(closing_, kUnreachable));
    return {begin, end, cost, bound, pick_, -1, 0, 0, placing.exitReached};
}

LevelSolver::Pass LevelSolver::StepClosed() {
    if (!entering_)
        return AdvanceClosed();
    entering_ = false;
    ClosedNode& node = closedNodes_.back();
    if (!Spend())
        return Pass::GaveUp;
    const int f = node.cost + node.bound;
    if (f > limit_) {
        nextLimit_ = std::min(nextLimit_, f);
        return ReturnClosed();
    }
    if (node.begin == node.end)
        return node.exitReached ? Pass::Found : ReturnClosed();
    node.q = node.pick >> 2;
    node.entry = node.pick & 3;
    node.option = 0;
    return AdvanceClosed();
}

// The top node tries its next orientation that takes the water in; one that fits becomes a
// node on the stack, its frontier above this one's.
LevelSolver::Pass LevelSolver::AdvanceClosed() {
    ClosedNode& node = closedNodes_.back();
    const SolverTables::Options& options = tables_.OptionsOf(node.q);
    for (int i = node.option; i < options.count; ++i) {
        const PieceFrame::Ends ends = options.ends[static_cast<std::size_t>(i)];
        if (!PieceFrame::Has(ends, node.entry))
            continue;
        chosen_[static_cast<std::size_t>(node.q)] = i;
        Placing placing;
        placing.exitReached = node.exitReached;
        if (Fits(node.q, ends, placing)) {
            node.option = i + 1;
            const ClosedNode child = Spawn(node.begin, node.end, node.end, placing,
                                           node.cost + options.turns[static_cast<std::size_t>(i)]);
            closedNodes_.push_back(child);
            entering_ = true;
            return Pass::Running;
        }
        chosen_[static_cast<std::size_t>(node.q)] = -1;
    }
    return ReturnClosed();
}

// The top node found nothing: its parent takes its piece out again and tries on.
LevelSolver::Pass LevelSolver::ReturnClosed() {
    closedNodes_.pop_back();
    if (closedNodes_.empty())
        return Pass::Exhausted;
    chosen_[static_cast<std::size_t>(closedNodes_.back().q)] = -1;
    return Pass::Running;
}

LevelSolver::Pass LevelSolver::StepPath() {
    if (!entering_)
        return AdvancePath();
    entering_ = false;
    const PathNode& node = pathNodes_.back();
    if (!Spend())
        return Pass::GaveUp;
    const int f = node.cost + tables_.Distance(node.piece * 4 + node.entry);
    if (f > limit_) {
        nextLimit_ = std::min(nextLimit_, f);
        return ReturnPath();
    }
    return AdvancePath();
}

// Without limits one way from the source to the exit is enough: every other piece may stay as it
// is, since more open ends never keep the water from the exit. The top node goes on with its
// current orientation's next end that leads to a piece not yet on the way, or with its next
// orientation that takes the water in.
LevelSolver::Pass LevelSolver::AdvancePath() {
    PathNode& node = pathNodes_.back();
    const SolverTables::Options& options = tables_.OptionsOf(node.piece);
    const int source = tables_.model().source();
    while (node.option < options.count) {
        const auto option = static_cast<std::size_t>(node.option);
        if (!PieceFrame::Has(options.ends[option], node.entry)) {
            ++node.option;
            continue;
        }
        if (node.out < 0) {
            chosen_[static_cast<std::size_t>(node.piece)] = node.option;
            if (node.piece == tables_.model().exit() &&
                PieceFrame::Has(options.ends[option], tables_.model().finalDirection()))
                return Pass::Found;
            node.out = 0;
        }
        for (int out = node.out; out < 4; ++out) {
            if (out == node.entry || !PieceFrame::Has(options.ends[option], out))
                continue;
            const int q = tables_.Facing(node.piece * 4 + out);
            if (q < 0 || q == source || chosen_[static_cast<std::size_t>(q)] >= 0)
                continue;
            node.out = out + 1;
            pathNodes_.push_back(
                {q, PieceFrame::Opposite(out), node.cost + options.turns[option], 0, -1});
            entering_ = true;
            return Pass::Running;
        }
        chosen_[static_cast<std::size_t>(node.piece)] = -1;
        ++node.option;
        node.out = -1;
    }
    return ReturnPath();
}

LevelSolver::Pass LevelSolver::ReturnPath() {
    pathNodes_.pop_back();
    return pathNodes_.empty() ? Pass::Exhausted : Pass::Running;
}

LevelSolver::Solution LevelSolver::MakeSolution() const {
    Solution solution;
    const auto& pieces = tables_.model().pieces();
    solution.turnsByPiece.assign(pieces.size(), 0);
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        if (chosen_[p] < 0)
            continue;
        const int turns =
            tables_.OptionsOf(static_cast<int>(p)).turns[static_cast<std::size_t>(chosen_[p])];
        solution.turnsByPiece[p] = turns;
        solution.turns += turns;
        if (turns > 0)
            solution.taps.push_back({pieces[p].cell, turns});
    }
    std::sort(solution.taps.begin(), solution.taps.end(),
              [](const Tap& a, const Tap& b) { return a.cell < b.cell; });
    return solution;
}

}  // namespace aqueduct
