// LevelBuildCheck: what keeps a level from being built into a board and played safely.

#include "game/board/LevelBuildCheck.h"

#include <cmath>
#include <map>
#include <tuple>

#include <glm/glm.hpp>

#include "game/board/BoardManager.h"

namespace aqueduct {
namespace {

// Walks a level's grid entries once and gathers readable problems, so one call reports faults from
// many entries. Each entry first passes its own place checks, then a check against the places
// already taken, and only an entry that clears both can count as the source or exit. An empty list
// means nothing was found.
std::string EntryName(std::size_t i) {
    return "LevelGrid[" + std::to_string(i) + "]";
}

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Within the rectangle of the board and its ring, and no further above or below it than a cell.
bool OnTheBoard(const glm::vec3& p, const LevelAsset& level) {
    // With 5 columns x may run from -1 to 5: cells 0 to 4 plus the ring on either side.
    return p.x >= -1.0f && p.x <= static_cast<float>(level.Cols) && p.z >= -1.0f &&
           p.z <= static_cast<float>(level.Rows) && std::abs(p.y) <= 1.0f;
}

// Gives only the first problem met, or an empty string when there is none.
std::string PlaceProblem(const LevelGridEntry& entry, const LevelAsset& level) {
    // Must come before the entry's position becomes a map key, since NaN would break the map's
    // ordering.
    if (!Finite(entry.Position) || !Finite(entry.Rotation))
        return "its position and rotation must be numbers";
    if (!OnTheBoard(entry.Position, level))
        return "the cell lies outside the board and its ring";
    const bool role = entry.LinkType != LinkTypeEnum::Regular;
    if (role && BoardManager::IsBorderPosition(entry.Position, level.Cols, level.Rows) &&
        entry.ShapeType != ShapeTypeEnum::Straight)
        return "a source or exit on the ring must be a Straight piece";
    return {};
}

}  // namespace

std::vector<std::string> LevelBuildCheck::Problems(const LevelAsset& level) {
    std::vector<std::string> problems;
    if (level.Cols < 1 || level.Rows < 1) {
        problems.push_back("the board needs at least one column and one row (it has " +
                           std::to_string(level.Cols) + " x " + std::to_string(level.Rows) + ")");
        // Without a board the bounds have no meaning, so no entry is looked at.
        return problems;
    }
    bool source = false, exit = false;
    std::map<std::tuple<float, float, float>, std::size_t> placed;
    for (std::size_t i = 0; i < level.LevelGrid.size(); ++i) {
        const LevelGridEntry& entry = level.LevelGrid[i];
        if (const std::string problem = PlaceProblem(entry, level); !problem.empty()) {
            problems.push_back(EntryName(i) + ": " + problem);
            // A rejected entry neither takes its place nor counts as a role, so a lone source off
            // the board also yields the missing-source problem.
            continue;
        }
        const bool piece = entry.ShapeType != ShapeTypeEnum::Empty;
        // Of two pieces in one place a tap reaches only one, and the other never turns.
        const auto at = std::make_tuple(entry.Position.x, entry.Position.y, entry.Position.z);
        // Empty entries skip the map and may share a place. Coordinates are compared exactly, and
        // a third piece is still reported against the first.
        if (const auto [first, fresh] =
                piece ? placed.try_emplace(at, i) : std::make_pair(placed.end(), true);
            !fresh) {
            problems.push_back(EntryName(i) + ": a second piece in the cell of " +
                               EntryName(first->second));
            continue;
        }
        source = source || (piece && entry.LinkType == LinkTypeEnum::In);
        exit = exit || (piece && entry.LinkType == LinkTypeEnum::Out);
    }
    if (!source)
        problems.push_back("the level must hold a source (In) with a piece; it holds none");
    if (!exit)
        problems.push_back("the level must hold an exit (Out) with a piece; it holds none");
    return problems;
}

}  // namespace aqueduct
