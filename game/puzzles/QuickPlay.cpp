// QuickPlay: a freshly made level of a chosen size and difficulty, outside the chapters.

#include "game/puzzles/QuickPlay.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/prefs/Preferences.h"
#include "game/board/Tags.h"
#include "game/puzzles/DailyPuzzle.h"
#include "game/puzzles/PuzzleRandom.h"

namespace aqueduct {
namespace {

struct Size {
    int cols;
    int rows;
};
constexpr Size kSizes[3] = {{5, 4}, {7, 5}, {9, 7}};
// Indexed by the enum's number, as kSizes is. In LevelLayout the loops asked for are 1 + (d - 2) /
// 2, so these give 1, 2 and 4.
constexpr int kDifficulties[3] = {2, 5, 8};

// Keeps a number read from the preferences inside the three-entry tables: 7 becomes 2, -1 becomes
// 0.
int Clamped(std::int32_t value) {
    return std::clamp(value, 0, 2);
}

}  // namespace

LayoutRequest QuickPlay::RequestFor(const Choice& choice, std::uint64_t seed) {
    // The index is not clamped here, so the choice must hold named enum values, as LastChoice
    // ensures.
    const Size& size = kSizes[static_cast<int>(choice.size)];
    // A stream of its own keeps the mode's draw apart from the default stream LevelGenerator uses;
    // changing it would give old seeds other modes.
    PuzzleRandom draw(seed, 0x0C1Cu);
    const auto mode = static_cast<GameModesEnum>(draw.Between(0, 2));
    return {size.cols, size.rows, mode, kDifficulties[static_cast<int>(choice.difficulty)]};
}

std::shared_ptr<LevelAsset> QuickPlay::Make(const Choice& choice, std::uint64_t seed) {
    return DailyPuzzle::MakeFrom(RequestFor(choice, seed), seed, kGeneratorVersion);
}

QuickPlay::Choice QuickPlay::LastChoice(const engine::Preferences& prefs) {
    Choice choice;
    choice.size = static_cast<QuickSize>(Clamped(prefs.GetInt(Tags::QUICK_SIZE, 1)));
    choice.difficulty =
        static_cast<QuickDifficulty>(Clamped(prefs.GetInt(Tags::QUICK_DIFFICULTY, 1)));
    return choice;
}

void QuickPlay::Remember(engine::Preferences& prefs, const Choice& choice) {
    // The enum's numbers are what is stored, so renumbering them would change what a saved choice
    // means.
    prefs.SetInt(Tags::QUICK_SIZE, static_cast<std::int32_t>(choice.size));
    prefs.SetInt(Tags::QUICK_DIFFICULTY, static_cast<std::int32_t>(choice.difficulty));
}

std::uint64_t QuickPlay::NextSeed(engine::Preferences& prefs) {
    const std::int32_t count = prefs.GetInt(Tags::QUICK_COUNT, 0);
    // The count starts again at 0 after the largest value, since adding one there would overflow.
    prefs.SetInt(Tags::QUICK_COUNT,
                 count == std::numeric_limits<std::int32_t>::max() ? 0 : count + 1);
    // Seeds from the count before the increment: the first puzzle uses 0 and leaves 1 stored.
    PuzzleRandom draw(static_cast<std::uint64_t>(static_cast<std::uint32_t>(count)), 0x9017u);
    return draw.NextSeed();
}

const char* QuickPlay::SizeKey(QuickSize size) {
    static const char* const keys[] = {"Small", "Medium", "Large"};
    return keys[Clamped(static_cast<std::int32_t>(size))];
}

const char* QuickPlay::DifficultyKey(QuickDifficulty difficulty) {
    static const char* const keys[] = {"Easy", "Normal", "Hard"};
    return keys[Clamped(static_cast<std::int32_t>(difficulty))];
}

}  // namespace aqueduct
