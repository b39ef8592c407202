// HintFinder: the next piece to turn on a board as it stands, from the level solver.

#include "game/tutorial/HintFinder.h"

#include "game/tutorial/HintSearch.h"

namespace aqueduct {

LevelAsset HintFinder::AsItStands(const LevelAsset& level, const std::vector<int>& settledTurns) {
    LevelAsset now = level;
    for (std::size_t i = 0; i < now.LevelGrid.size() && i < settledTurns.size(); ++i)
        now.LevelGrid[i].Rotation.y += 90.0f * static_cast<float>(settledTurns[i]);
    return now;
}

HintFinder::Hint HintFinder::Find(const LevelAsset& level, const std::vector<int>& settledTurns,
                                  std::optional<std::int32_t> turnsLeft, std::uint64_t nodeBudget) {
    HintSearch search(level, settledTurns, turnsLeft, nodeBudget);
    return *search.Continue(HintSearch::kNoBudget);
}

}  // namespace aqueduct
