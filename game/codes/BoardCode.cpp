// BoardCode: a whole board as the body of a puzzle code.

#include "game/codes/BoardCode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/board/BoardManager.h"
#include "game/board/PieceFrame.h"
#include "game/codes/SymbolModel.h"

namespace aqueduct {
namespace {

// Turns a board into arithmetic-coded fields and back. Write and Read must pass through the same
// fields in the same order, with the same value counts and model steps, because nothing in the
// stream marks where a field begins. Write counts on Writable having passed: it indexes cells and
// follows the source and exit pointers unchecked. Both sides number the ring by RingCells and
// visit the interior row by row, so their adaptive models stay in step. Read first lists the cells
// in the generator's order, then Arrange puts them in the stored one, which OrderOf found by
// trying each order on a copy.
constexpr int kKinds = 10;
constexpr int kTurns = 4;
// How fast the models learn, the steps that made the shipped levels' codes shortest: a kind
// seen once counts as three unseen ones; turns, which the shuffle spreads evenly, learn slowly.
constexpr std::uint32_t kKindStep = 3;
// Both steps belong to the format: a reader whose models learned at another rate would decode
// different pieces from the same code.
constexpr std::uint32_t kTurnStep = 1;

// The result's y holds the board's z, so callers compare at.x with columns and at.y with rows.
// Rounding alone would hide an off-grid position, which is why Writable tests WholeCell first.
glm::ivec2 At(const LevelGridEntry& entry) {
    return {static_cast<int>(std::lround(entry.Position.x)),
            static_cast<int>(std::lround(entry.Position.z))};
}

// The success flag is dropped here because Writable has already refused every board with a turn
// that is not whole quarters.
int Quarters(const LevelGridEntry& entry) {
    int quarters = 0;
    PieceFrame::QuarterTurns(entry.Rotation.y, quarters);
    return quarters;
}

// The comparisons are exact, so a cell even slightly off the grid is refused. The bound of 64
// keeps the rounding in At within int and also stops infinities; a NaN fails the equality tests.
bool WholeCell(const LevelGridEntry& entry) {
    const glm::vec3& p = entry.Position;
    return p.y == 0.0f && std::round(p.x) == p.x && std::round(p.z) == p.z &&
           std::abs(p.x) <= 64.0f && std::abs(p.z) <= 64.0f;
}

// A straight lies across the ring when it runs away from the board: along z below and beyond
// the board, along x beside it.
bool AcrossRing(glm::ivec2 at, int quarters, int rows) {
    // With 3 rows, a place at z = 3 or z = -1 needs 0 or 2 quarters, and a place beside the board
    // needs 1 or 3. Write can therefore store half the turn and let Read take the odd quarter from
    // the place.
    const bool belowOrBeyond = at.y == -1 || at.y == rows;
    return (quarters % 2 == 0) == belowOrBeyond;
}

// Gives -1 for a cell off the ring. The four diagonal corners count as off it, since RingCells
// does not list them.
int RingIndex(glm::ivec2 at, int cols, int rows) {
    const auto ring = BoardCode::RingCells(cols, rows);
    const auto found = std::find(ring.begin(), ring.end(), at);
    return found == ring.end() ? -1 : static_cast<int>(found - ring.begin());
}

// The inverse of At and Quarters: the cell's y goes back to z, and 3 quarters become 270 degrees
// about y.
LevelGridEntry Entry(glm::ivec2 at, ShapeTypeEnum kind, LinkTypeEnum link, int quarters) {
    LevelGridEntry entry;
    entry.Position = {static_cast<float>(at.x), 0.0f, static_cast<float>(at.y)};
    entry.Rotation = {0.0f, 90.0f * static_cast<float>(quarters), 0.0f};
    entry.ShapeType = kind;
    entry.LinkType = link;
    return entry;
}

// Writes the position of the highest set bit, then the bits below it; ReadCount puts the top bit
// back. For 13 that is 3 and then 101, read as 8 + 5. Zero has no such form and would come back as
// 1, so the value must be at least 1.
void WriteCount(ArithmeticEncoder& out, std::uint32_t value) {
    int bits = 0;
    // The value comes from a positive 32-bit signed number, so the shift reaches 31 at most and
    // stays defined.
    while ((value >> (bits + 1)) != 0)
        ++bits;
    out.EncodeUniform(static_cast<std::uint32_t>(bits), 32);
    out.EncodeBits(value, bits);
}

// A bit count of 31 can give a value above the largest signed 32-bit number. The result is
// therefore 64 bits wide, and Read checks it before narrowing.
std::uint64_t ReadCount(ArithmeticDecoder& in) {
    const int bits = static_cast<int>(in.DecodeUniform(32));
    return (std::uint64_t{1} << bits) | in.DecodeBits(bits);
}

std::int32_t Allowance(const LevelAsset& level) {
    switch (level.Features.GameMode) {
        case GameModesEnum::LimitedSteps:
            return level.Features.StepsNum;
        case GameModesEnum::LimitedWater:
            return level.Features.WaterNum;
        default:
            return 0;
    }
}

}  // namespace

// Lists 2 * (cols + rows) places, corners left out. On a 3 x 2 board the numbers are 0 .. 2 below,
// 3 .. 4 at the right, 5 .. 7 beyond and 8 .. 9 at the left. Codes store these numbers, so another
// order here would move the source and exit of existing codes.
std::vector<glm::ivec2> BoardCode::RingCells(int cols, int rows) {
    std::vector<glm::ivec2> ring;
    for (int x = 0; x < cols; ++x)
        ring.emplace_back(x, -1);
    for (int z = 0; z < rows; ++z)
        ring.emplace_back(cols, z);
    for (int x = 0; x < cols; ++x)
        ring.emplace_back(x, rows);
    for (int z = 0; z < rows; ++z)
        ring.emplace_back(-1, z);
    return ring;
}

bool BoardCode::Writable(const LevelAsset& level, std::string& error) {
    const int cols = level.Cols;
    const int rows = level.Rows;
    // The size is checked before anything else because the table of seen cells is allocated and
    // indexed from it.
    if (cols < 1 || rows < 1 || cols > LevelAsset::kMaxSide || rows > LevelAsset::kMaxSide) {
        error = "the board is " + std::to_string(cols) + " x " + std::to_string(rows) +
                "; the game plays 1 .. 16 a side";
        return false;
    }
    // Counts the entries for each interior cell, so one test at the end finds both a missing cell
    // (0) and a doubled one (2).
    std::vector<int> seen(static_cast<std::size_t>(cols * rows), 0);
    int sources = 0, exits = 0;
    for (const LevelGridEntry& entry : level.LevelGrid) {
        int quarters = 0;
        if (!WholeCell(entry) || entry.Rotation.x != 0.0f || entry.Rotation.z != 0.0f ||
            !PieceFrame::QuarterTurns(entry.Rotation.y, quarters)) {
            error = "every cell must lie on the grid and be turned by whole quarter turns";
            return false;
        }
        const glm::ivec2 at = At(entry);
        if (at.x >= 0 && at.y >= 0 && at.x < cols && at.y < rows) {
            if (entry.LinkType != LinkTypeEnum::Regular) {
                error = "the source and the exit must lie on the ring";
                return false;
            }
            ++seen[static_cast<std::size_t>(at.y * cols + at.x)];
            continue;
        }
        // An entry outside the interior must pass all four tests. The ring index turns away
        // corners and distant cells, which AcrossRing alone would not notice.
        if (entry.LinkType == LinkTypeEnum::Regular || RingIndex(at, cols, rows) < 0 ||
            entry.ShapeType != ShapeTypeEnum::Straight || !AcrossRing(at, quarters, rows)) {
            error =
                "the ring holds only the source and the exit, straight pieces across it "
                "beside the board";
            return false;
        }
        ++(entry.LinkType == LinkTypeEnum::In ? sources : exits);
    }
    if (sources != 1 || exits != 1) {
        error = "the board needs one source and one exit";
        return false;
    }
    if (std::any_of(seen.begin(), seen.end(), [](int n) { return n != 1; })) {
        error = "every cell of the board needs one entry (Empty where it holds nothing)";
        return false;
    }
    // WriteCount cannot express 0, so a limited mode without a positive allowance must stop here.
    if (level.Features.GameMode != GameModesEnum::Simple && Allowance(level) < 1) {
        error = "a limited board needs an allowance of 1 or more";
        return false;
    }
    return true;
}

// Sorts a copy into each order and compares positions only. The first match wins, so a board that
// fits several orders, such as a single column with its source below and exit beyond, gets the
// lowest number and thus one code.
BoardCode::Order BoardCode::OrderOf(const LevelAsset& level, bool& kept) {
    kept = true;
    for (int o = 0; o < kOrders; ++o) {
        LevelAsset arranged = level;
        Arrange(arranged, static_cast<Order>(o));
        bool same = true;
        for (std::size_t i = 0; same && i < level.LevelGrid.size(); ++i)
            same = At(arranged.LevelGrid[i]) == At(level.LevelGrid[i]);
        if (same)
            return static_cast<Order>(o);
    }
    kept = false;
    return Order::SourceRowsExit;
}

// The ranks are pairs compared first part first. Sorting by them puts the entries in one fixed
// sequence whatever order they came in.
void BoardCode::Arrange(LevelAsset& level, Order order) {
    auto& grid = level.LevelGrid;
    auto rank = [&](const LevelGridEntry& entry) {
        const glm::ivec2 at = At(entry);
        if (order == Order::Columns)
            return std::pair{at.x, at.y};
        if (order == Order::Rows)
            return std::pair{at.y, at.x};
        const int role = entry.LinkType == LinkTypeEnum::In    ? 0
                         : entry.LinkType == LinkTypeEnum::Out ? 2
                                                               : 1;
        // Multiplying by 64 keeps rows apart, as an interior x is below 16: cell (15, 0) ranks 15
        // and cell (0, 1) ranks 64.
        return std::pair{role, at.y * 64 + at.x};
    };
    std::stable_sort(grid.begin(), grid.end(),
                     [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
}

void BoardCode::Write(const LevelAsset& level, ArithmeticEncoder& out, bool& orderKept) {
    const int cols = level.Cols;
    const int rows = level.Rows;
    // Sides are stored less one, so 1 .. kMaxSide fill the values from 0 without a gap.
    out.EncodeUniform(static_cast<std::uint32_t>(cols - 1), LevelAsset::kMaxSide);
    out.EncodeUniform(static_cast<std::uint32_t>(rows - 1), LevelAsset::kMaxSide);
    out.EncodeUniform(static_cast<std::uint32_t>(level.Features.GameMode), 3);
    if (level.Features.GameMode != GameModesEnum::Simple)
        WriteCount(out, static_cast<std::uint32_t>(Allowance(level)));
    out.EncodeUniform(static_cast<std::uint32_t>(OrderOf(level, orderKept)), kOrders);
    // Must equal the size of RingCells, which Read uses as the count for the same field.
    const auto ring = static_cast<std::uint32_t>(2 * (cols + rows));
    // Holds pointers into the level's own grid, arranged row by row whatever order the grid lists.
    // Writable's count of one entry per cell leaves no pointer null.
    std::vector<const LevelGridEntry*> cells(static_cast<std::size_t>(cols * rows));
    const LevelGridEntry* source = nullptr;
    const LevelGridEntry* exit = nullptr;
    for (const LevelGridEntry& entry : level.LevelGrid) {
        const glm::ivec2 at = At(entry);
        if (entry.LinkType == LinkTypeEnum::Regular)
            cells[static_cast<std::size_t>(at.y * cols + at.x)] = &entry;
        else
            (entry.LinkType == LinkTypeEnum::In ? source : exit) = &entry;
    }
    // The exit's place is counted among the places the source left.
    const int sourceAt = RingIndex(At(*source), cols, rows);
    const int exitAt = RingIndex(At(*exit), cols, rows);
    out.EncodeUniform(static_cast<std::uint32_t>(sourceAt), ring);
    // The side of the board already fixes whether the turn is odd, so one of two values is enough:
    // 3 quarters are written as 1 and read back beside the board as 2 * 1 + 1.
    out.EncodeUniform(static_cast<std::uint32_t>(Quarters(*source) / 2), 2);
    out.EncodeUniform(static_cast<std::uint32_t>(exitAt - (exitAt > sourceAt ? 1 : 0)), ring - 1);
    out.EncodeUniform(static_cast<std::uint32_t>(Quarters(*exit) / 2), 2);
    SymbolModel kinds(kKinds, kKindStep);
    std::vector<SymbolModel> turns(kKinds, SymbolModel(kTurns, kTurnStep));
    for (const LevelGridEntry* cell : cells) {
        const int kind = static_cast<int>(cell->ShapeType);
        // The kind goes first because it picks the model for the turn, and the reader must know it
        // before it can decode the turn.
        out.Encode(kinds, kind);
        out.Encode(turns[static_cast<std::size_t>(kind)], Quarters(*cell));
    }
}

std::shared_ptr<LevelAsset> BoardCode::Read(ArithmeticDecoder& in, std::string& error) {
    auto level = std::make_shared<LevelAsset>();
    level->id = {-1, -1};
    const int cols = level->Cols = static_cast<int>(in.DecodeUniform(LevelAsset::kMaxSide)) + 1;
    const int rows = level->Rows = static_cast<int>(in.DecodeUniform(LevelAsset::kMaxSide)) + 1;
    const auto mode = static_cast<GameModesEnum>(in.DecodeUniform(3));
    level->Features.GameMode = mode;
    if (mode != GameModesEnum::Simple) {
        const std::uint64_t allowance = ReadCount(in);
        if (allowance > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            error = "the code is damaged (an allowance past the largest number)";
            return nullptr;
        }
        (mode == GameModesEnum::LimitedSteps ? level->Features.StepsNum
                                             : level->Features.WaterNum) =
            static_cast<std::int32_t>(allowance);
    }
    const auto order = static_cast<Order>(in.DecodeUniform(kOrders));
    const auto ring = RingCells(cols, rows);
    const auto places = static_cast<std::uint32_t>(ring.size());
    const auto sourceAt = static_cast<int>(in.DecodeUniform(places));
    const int sourceTurn = static_cast<int>(in.DecodeUniform(2));
    auto exitAt = static_cast<int>(in.DecodeUniform(places - 1));
    // Undoes the skipped place. With the source at 4, an exit at 7 was written as 6, and 6 >= 4
    // makes it 7 again; an exit at 2 was written as 2 and stays.
    exitAt += exitAt >= sourceAt ? 1 : 0;
    const int exitTurn = static_cast<int>(in.DecodeUniform(2));
    auto across = [&](int place, int half) {
        const glm::ivec2 at = ring[static_cast<std::size_t>(place)];
        return 2 * half + (at.y == -1 || at.y == rows ? 0 : 1);
    };
    // The source is listed first, then the interior by rows, then the exit. This is already the
    // generator's order, so Arrange changes it only for the other two.
    level->LevelGrid.push_back(Entry(ring[static_cast<std::size_t>(sourceAt)],
                                     ShapeTypeEnum::Straight, LinkTypeEnum::In,
                                     across(sourceAt, sourceTurn)));
    SymbolModel kinds(kKinds, kKindStep);
    std::vector<SymbolModel> turns(kKinds, SymbolModel(kTurns, kTurnStep));
    for (int z = 0; z < rows; ++z)
        for (int x = 0; x < cols; ++x) {
            const int kind = in.Decode(kinds);
            const int quarters = in.Decode(turns[static_cast<std::size_t>(kind)]);
            level->LevelGrid.push_back(
                Entry({x, z}, static_cast<ShapeTypeEnum>(kind), LinkTypeEnum::Regular, quarters));
        }
    level->LevelGrid.push_back(Entry(ring[static_cast<std::size_t>(exitAt)],
                                     ShapeTypeEnum::Straight, LinkTypeEnum::Out,
                                     across(exitAt, exitTurn)));
    Arrange(*level, order);
    return level;
}

}  // namespace aqueduct
