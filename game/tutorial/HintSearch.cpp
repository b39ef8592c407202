// HintSearch: the hint's search on a board as it stands, a slice at a time.

#include "game/tutorial/HintSearch.h"

#include <deque>

namespace aqueduct {
namespace {

// Steps from the source to each piece along the solved network, water's way; -1 where the
// water does not go.
std::vector<int> StepsFromSource(const LevelModel& model, const std::vector<int>& turns) {
    const auto& pieces = model.pieces();
    std::vector<int> steps(pieces.size(), -1);
    std::deque<int> open{model.source()};
    steps[static_cast<std::size_t>(model.source())] = 0;
    while (!open.empty()) {
        const int p = open.front();
        open.pop_front();
        const PieceFrame::Ends ends =
            pieces[static_cast<std::size_t>(p)].EndsAfter(turns[static_cast<std::size_t>(p)]);
        for (int d = 0; d < 4; ++d) {
            const int q = PieceFrame::Has(ends, d) ? model.Facing(p, d) : -1;
            if (q < 0 || steps[static_cast<std::size_t>(q)] >= 0)
                continue;
            const auto& next = pieces[static_cast<std::size_t>(q)];
            if (!PieceFrame::Has(next.EndsAfter(turns[static_cast<std::size_t>(q)]),
                                 PieceFrame::Opposite(d)))
                continue;
            steps[static_cast<std::size_t>(q)] = steps[static_cast<std::size_t>(p)] + 1;
            open.push_back(q);
        }
    }
    return steps;
}

// Of the solution's taps, the one whose piece the water reaches first.
int FirstOnTheWay(const LevelModel& model, const LevelSolver::Solution& solution) {
    const std::vector<int> steps = StepsFromSource(model, solution.turnsByPiece);
    const auto& pieces = model.pieces();
    int best = -1;
    int bestSteps = std::numeric_limits<int>::max();
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        // A tapped piece the water does not reach (none, in practice) comes last.
        const int order = steps[p] >= 0 ? steps[p] : std::numeric_limits<int>::max() - 1;
        if (solution.turnsByPiece[p] != 0 && order < bestSteps) {
            bestSteps = order;
            best = pieces[p].cell;
        }
    }
    return best;
}

}  // namespace

HintSearch::HintSearch(const LevelAsset& level, const std::vector<int>& settledTurns,
                       std::optional<std::int32_t> turnsLeft, std::uint64_t nodeBudget)
    : model_(LevelModel::Build(HintFinder::AsItStands(level, settledTurns))),
      solver_(model_, nodeBudget) {
    solver_.Start(LevelSolver::NeedsClosedNetwork(level.Features.GameMode),
                  turnsLeft ? *turnsLeft : LevelSolver::kNoTurnLimit);
}

std::optional<HintFinder::Hint> HintSearch::Continue(std::uint64_t nodes) {
    if (!solver_.Continue(nodes))
        return std::nullopt;
    return Answer();
}

HintFinder::Hint HintSearch::Answer() const {
    const LevelSolver::Result& result = solver_.result();
    using Kind = HintFinder::Hint::Kind;
    if (!model_.ok())
        return {Kind::NotFound, -1, 0, 0};
    if (!result.solution)
        return {result.gaveUp ? Kind::NotFound : Kind::NoWay, -1, 0, result.nodes};
    const LevelSolver::Solution& solution = *result.solution;
    if (solution.turns == 0)
        return {Kind::NothingToTurn, -1, 0, result.nodes};
    return {Kind::Turn, FirstOnTheWay(model_, solution), solution.turns, result.nodes};
}

}  // namespace aqueduct
