// LevelLayout: lays out a solved level.

#include "game/puzzles/LevelLayout.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "game/board/PieceFrame.h"
#include "game/puzzles/SteeredWay.h"

namespace aqueduct {
namespace {

// Counts the open directions in a mask, one bit for each of the four directions.
int Bits(std::uint8_t ends) {
    int n = 0;
    for (int d = 0; d < 4; ++d)
        n += PieceFrame::Has(ends, d) ? 1 : 0;
    return n;
}

}  // namespace

LevelLayout::LevelLayout(const LayoutRequest& request, PuzzleRandom& random, int version)
    : request_(request), random_(random), version_(version) {
    const auto cells = static_cast<std::size_t>(request.cols * request.rows);
    onWay_.assign(cells, false);
    links_.assign(cells, 0);
}

std::shared_ptr<LevelAsset> LevelLayout::Make(const LayoutRequest& request, PuzzleRandom& random,
                                              int version) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        LevelLayout layout(request, random, version);
        const bool anySide = request.difficulty >= 5 && request.rows >= 2;
        const int sourceSide = anySide ? layout.Random(0, 3) : 3;
        const Side source = layout.PickSide(sourceSide, -1);
        const int exitSide = anySide && layout.Chance(50)
                                 ? (sourceSide + 1 + layout.Random(0, 2)) % 4
                                 : (sourceSide + 2) % 4;
        const Side exit = layout.PickSide(exitSide, request.difficulty == 0 ? source.border.y : -1);
        const glm::ivec2 from = source.border + PieceFrame::Step(source.inward);
        const glm::ivec2 to = exit.border + PieceFrame::Step(exit.inward);
        const int shortest = std::abs(from.x - to.x) + std::abs(from.y - to.y) + 1;
        const int cells = request.cols * request.rows;
        const int wanted = request.difficulty == 0
                               ? shortest
                               : std::min(cells * 2 / 3, shortest + 2 * request.difficulty);
        if (version >= 2)
            layout.SteerWay(from, to, std::max(shortest, wanted));
        else if (!layout.FindWay(from, to, std::max(shortest, wanted)))
            continue;
        layout.Link(from, PieceFrame::Opposite(source.inward));
        layout.Link(to, PieceFrame::Opposite(exit.inward));
        for (std::size_t i = 0; i + 1 < layout.way_.size(); ++i) {
            const glm::ivec2 step = layout.way_[i + 1] - layout.way_[i];
            for (int d = 0; d < 4; ++d)
                if (PieceFrame::Step(d) == step)
                    layout.Link(layout.way_[i], d);
        }
        const int tees = request.difficulty < 2 ? 0 : 1 + (request.difficulty - 2) / 2;
        layout.AddLoops(tees);
        if (request.mode == GameModesEnum::Simple && request.difficulty >= 2)
            layout.AddBranches(1);
        return layout.Build(source, exit);
    }
    return nullptr;
}

// Sides: 0 the far row (z = Rows), 1 the right (x = Cols), 2 the near row (z = -1), 3 the left.
LevelLayout::Side LevelLayout::PickSide(int side, int row) {
    const int cols = request_.cols;
    const int rows = request_.rows;
    // A row of 0 or more fixes the cell on the left and right sides only; the far and near sides
    // always draw a column. The inward direction is the side number plus 2, modulo 4.
    switch (side) {
        case 0:
            return {{Random(0, cols - 1), rows}, 2};
        case 1:
            return {{cols, row >= 0 ? row : Random(0, rows - 1)}, 3};
        case 2:
            return {{Random(0, cols - 1), -1}, 0};
        default:
            return {{-1, row >= 0 ? row : Random(0, rows - 1)}, 1};
    }
}

// The way of the later layouts: walked towards the exit, then lengthened by detours (SteeredWay),
// so it always gets there.
void LevelLayout::SteerWay(glm::ivec2 from, glm::ivec2 to, int length) {
    way_ = SteeredWay(request_.cols, request_.rows, random_).Make(from, to, length);
    for (const glm::ivec2 at : way_)
        onWay_[Index(at)] = true;
}

// The way of version 1: a random walk with backtracking, tried again and again, shorter
// each time it fails.
bool LevelLayout::FindWay(glm::ivec2 from, glm::ivec2 to, int minLength) {
    // All ways between the same two cells have lengths of the same parity, so stepping down by 2
    // skips no possible length. Walk accepts longer ways too.
    for (int length = minLength; length >= 1; length -= 2) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            way_.clear();
            std::fill(onWay_.begin(), onWay_.end(), false);
            // Each try gets its own budget, so one unlucky start cannot use up the search.
            int budget = 20000;
            if (Walk(from, to, length, budget))
                return true;
        }
    }
    return false;
}

// A random walk with backtracking that never crosses itself and reaches `to` only once the way
// is at least `minLength` cells long.
bool LevelLayout::Walk(glm::ivec2 at, glm::ivec2 to, int minLength, int& budget) {
    // The budget is shared by the whole recursion: once it is spent, every further call fails at
    // once and the walk unwinds.
    if (--budget < 0)
        return false;
    way_.push_back(at);
    onWay_[Index(at)] = true;
    // Reaching the goal too early counts as a dead end. The walk steps back from it and never
    // passes through it.
    if (at == to) {
        if (static_cast<int>(way_.size()) >= minLength)
            return true;
    } else {
        std::array<int, 4> order{0, 1, 2, 3};  // on the stack: a walk takes millions of steps
        random_.Shuffle(order);
        for (int d : order) {
            const glm::ivec2 next = at + PieceFrame::Step(d);
            if (Inside(next) && !onWay_[Index(next)] && Walk(next, to, minLength, budget))
                return true;
        }
    }
    // Frees the cell again, so that another route of the same walk may use it.
    onWay_[Index(at)] = false;
    way_.pop_back();
    return false;
}

void LevelLayout::Link(glm::ivec2 a, int direction) {
    // Both ends are set together, so linked pieces always face each other. A cell on the ring has
    // no entry in links_ and is skipped.
    if (Inside(a))
        links_[Index(a)] |= static_cast<std::uint8_t>(1u << direction);
    const glm::ivec2 b = a + PieceFrame::Step(direction);
    if (Inside(b))
        links_[Index(b)] |= static_cast<std::uint8_t>(1u << PieceFrame::Opposite(direction));
}

// Links two cells of the way that touch but do not follow each other, so both become tees and
// the water runs round a loop; every end still meets another.
void LevelLayout::AddLoops(int count) {
    std::vector<std::pair<glm::ivec2, int>> candidates;
    for (const glm::ivec2 at : way_)
        for (int d = 0; d < 2; ++d) {
            // Only directions 0 and 1 are tried, because the other two would find the same pairs
            // again from the neighbour's side.
            const glm::ivec2 next = at + PieceFrame::Step(d);
            if (Inside(next) && onWay_[Index(next)] && !PieceFrame::Has(links_[Index(at)], d))
                candidates.emplace_back(at, d);
        }
    random_.Shuffle(candidates);
    for (const auto& [at, d] : candidates) {
        if (count == 0)
            break;
        const glm::ivec2 next = at + PieceFrame::Step(d);
        const bool cross = request_.difficulty >= 5;
        // Counted here and not when the candidates were gathered, since links made earlier in this
        // loop add ends. Below difficulty 5 a cell stops at three ends; from 5 on it may reach
        // four, which PieceFor makes a geyser. If candidates run out, fewer loops are made.
        if (!cross && (Bits(links_[Index(at)]) > 2 || Bits(links_[Index(next)]) > 2))
            continue;
        Link(at, d);
        --count;
    }
}

// A level without limits may spill: a piece of the way opens towards a cell off the way.
void LevelLayout::AddBranches(int count) {
    std::vector<std::pair<glm::ivec2, int>> candidates;
    for (const glm::ivec2 at : way_)
        for (int d = 0; d < 4; ++d) {
            const glm::ivec2 next = at + PieceFrame::Step(d);
            // Only pieces with two ends qualify, so a branch turns a straight or a corner into a
            // tee.
            if (Inside(next) && !onWay_[Index(next)] && Bits(links_[Index(at)]) == 2)
                candidates.emplace_back(at, d);
        }
    random_.Shuffle(candidates);
    // Sets the bit on the way's side alone instead of calling Link: the cell off the way keeps no
    // links, and Build still puts a decoy there.
    for (std::size_t i = 0; i < candidates.size() && count > 0; ++i, --count)
        links_[Index(candidates[i].first)] |= static_cast<std::uint8_t>(1u << candidates[i].second);
}

LevelGridEntry LevelLayout::PieceFor(glm::ivec2 at, std::uint8_t ends) {
    const int d = request_.difficulty;
    const int n = Bits(ends);
    // With two ends, directions 0 and 2 are both open or both closed exactly when the piece is
    // straight; otherwise it is a corner. The chances are tried in turn: from difficulty 4 a
    // straight is a watermill or screw in 30 of 100 cases, and fixed in 20 of 100 of the rest, so
    // 14. Changing the number or order of draws changes the levels that seeds give.
    ShapeTypeEnum type = ShapeTypeEnum::Straight;
    if (n == 4)
        type = ShapeTypeEnum::Geyser;
    else if (n == 3)
        type = d >= 3 && Chance(25) ? ShapeTypeEnum::TeeFixed : ShapeTypeEnum::Tee;
    else if (PieceFrame::Has(ends, 0) == PieceFrame::Has(ends, 2))
        type = d >= 4 && Chance(30) ? (Chance(50) ? ShapeTypeEnum::Watermill : ShapeTypeEnum::Screw)
               : d >= 3 && Chance(20) ? ShapeTypeEnum::StraightFixed
                                      : ShapeTypeEnum::Straight;
    else
        type = d >= 3 && Chance(20) ? ShapeTypeEnum::CornerFixed : ShapeTypeEnum::Corner;
    // Tries the piece's own open slots at each quarter turn until they match the wanted ends. This
    // is the solved angle, which LevelShuffle later changes for turnable pieces.
    int quarters = 0;
    while (quarters < 4 && PieceFrame::Turned(PieceFrame::OpenSlots(type), quarters) != ends)
        ++quarters;
    LevelGridEntry entry;
    entry.Position = {static_cast<float>(at.x), 0.0f, static_cast<float>(at.y)};
    entry.Rotation = {0.0f, 90.0f * static_cast<float>(quarters % 4), 0.0f};
    entry.ShapeType = type;
    return entry;
}

LevelGridEntry LevelLayout::Decoy(glm::ivec2 at) {
    const int d = request_.difficulty;
    if (version_ >= 2 && d == 2 && request_.mode != GameModesEnum::Simple)
        return FewTeesDecoy(at);
    std::vector<ShapeTypeEnum> kinds{ShapeTypeEnum::Straight};
    if (d >= 1)
        kinds.insert(kinds.end(), {ShapeTypeEnum::Corner, ShapeTypeEnum::Corner});
    if (d >= 2)
        kinds.push_back(ShapeTypeEnum::Tee);
    if (d >= 3)
        kinds.insert(kinds.end(), {ShapeTypeEnum::CornerFixed, ShapeTypeEnum::StraightFixed});
    if (d >= 4)
        kinds.insert(kinds.end(), {ShapeTypeEnum::Watermill, ShapeTypeEnum::Screw});
    if (d >= 5)
        kinds.push_back(ShapeTypeEnum::Geyser);
    LevelGridEntry entry;
    entry.Position = {static_cast<float>(at.x), 0.0f, static_cast<float>(at.y)};
    entry.Rotation = {0.0f, 90.0f * static_cast<float>(Random(0, 3)), 0.0f};
    entry.ShapeType =
        kinds[static_cast<std::size_t>(Random(0, static_cast<int>(kinds.size()) - 1))];
    return entry;
}

// Tees among the decoys of a turn- or water-limited level where every piece turns: each one the
// water enters opens two ends that only a loop of other pieces can close, and with nothing fixed
// to rule loops out, looking for them grows without end on a large board. One decoy in fifty is
// a tee; the others are straights and corners as at difficulty 1.
LevelGridEntry LevelLayout::FewTeesDecoy(glm::ivec2 at) {
    LevelGridEntry entry;
    entry.Position = {static_cast<float>(at.x), 0.0f, static_cast<float>(at.y)};
    entry.Rotation = {0.0f, 90.0f * static_cast<float>(Random(0, 3)), 0.0f};
    entry.ShapeType = Chance(2)           ? ShapeTypeEnum::Tee
                      : Random(0, 2) == 0 ? ShapeTypeEnum::Straight
                                          : ShapeTypeEnum::Corner;
    return entry;
}

std::shared_ptr<LevelAsset> LevelLayout::Build(const Side& source, const Side& exit) {
    auto level = std::make_shared<LevelAsset>();
    level->Cols = request_.cols;
    level->Rows = request_.rows;
    level->Features.GameMode = request_.mode;
    auto border = [](const Side& side, LinkTypeEnum link) {
        LevelGridEntry entry;
        entry.Position = {static_cast<float>(side.border.x), 0.0f,
                          static_cast<float>(side.border.y)};
        // Odd directions run along the columns and need a quarter turn; even ones run along the
        // rows and need none.
        entry.Rotation = {0.0f, side.inward % 2 == 1 ? 90.0f : 0.0f, 0.0f};
        entry.ShapeType = ShapeTypeEnum::Straight;
        entry.LinkType = link;
        return entry;
    };
    // The source comes first, then the interior row by row, then the exit.
    level->LevelGrid.push_back(border(source, LinkTypeEnum::In));
    for (int row = 0; row < request_.rows; ++row)
        for (int column = 0; column < request_.cols; ++column) {
            const glm::ivec2 at{column, row};
            const std::uint8_t ends = links_[Index(at)];
            // Every cell of the way has at least two ends, counting those towards the ring, and
            // every other cell has none, so this test separates them.
            level->LevelGrid.push_back(Bits(ends) >= 2 ? PieceFor(at, ends) : Decoy(at));
        }
    level->LevelGrid.push_back(border(exit, LinkTypeEnum::Out));
    return level;
}

bool LevelLayout::Inside(glm::ivec2 at) const {
    return at.x >= 0 && at.y >= 0 && at.x < request_.cols && at.y < request_.rows;
}

// Row by row; callers check Inside first, as a ring cell would give a wrong or negative index.
std::size_t LevelLayout::Index(glm::ivec2 at) const {
    return static_cast<std::size_t>(at.y * request_.cols + at.x);
}

int LevelLayout::Random(int min, int max) {
    return random_.Between(min, max);
}

bool LevelLayout::Chance(int percent) {
    return random_.Chance(percent);
}

}  // namespace aqueduct
