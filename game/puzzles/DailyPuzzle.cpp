// DailyPuzzle: the puzzle of the day, made from the date alone.

#include "game/puzzles/DailyPuzzle.h"

#include <algorithm>

#include "game/puzzles/CalendarDays.h"
#include "game/puzzles/LevelGenerator.h"
#include "game/puzzles/PuzzleRandom.h"

namespace aqueduct {
namespace {

// Derives a seed and a layout request from a date's day number, then asks the level generator for
// a matching level, trying further seeds when one fails. Make joins these steps, and MakeFrom can
// also be called directly with a request and seed. No clock or stored state is involved, so a date
// and version always lead to the same inputs.
constexpr int kTries = 8;

struct Day {
    int cols;
    int rows;
    int difficulty;
};

// Monday to Sunday.
constexpr Day kWeek[7] = {{5, 4, 3}, {6, 4, 4}, {6, 5, 5}, {7, 5, 6},
                          {7, 6, 7}, {8, 6, 8}, {8, 7, 9}};

// SplitMix64's finaliser: neighbouring day numbers give unrelated seeds.
std::uint64_t Mix(std::uint64_t value) {
    // Without this addition day 0 would stay 0, since the shifts and multiplications below all map
    // zero to zero.
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30u)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27u)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31u);
}

}  // namespace

std::uint64_t DailyPuzzle::SeedFor(const engine::CalendarDate& date) {
    // Widening through a signed type gives dates before 1970 a defined seed input: day -1 becomes
    // the value with all 64 bits set.
    return Mix(
        static_cast<std::uint64_t>(static_cast<std::int64_t>(CalendarDays::DayNumber(date))));
}

LayoutRequest DailyPuzzle::RequestFor(const engine::CalendarDate& date) {
    // Weekday stays within 0 to 6, so the index fits the table; day 0, a Thursday, gives 3 and so
    // {7, 5, 6}.
    const Day& day = kWeek[CalendarDays::Weekday(CalendarDays::DayNumber(date))];
    PuzzleRandom draw(SeedFor(date), 0xDA11u);
    const auto mode = static_cast<GameModesEnum>(draw.Between(0, 2));
    return {day.cols, day.rows, mode, day.difficulty};
}

int DailyPuzzle::MinimumTurns(const LayoutRequest& request, int version) {
    const int wanted = LevelGenerator::WantedTurns(request, version);
    // Division rounds down: 9 wanted turns give 5 in Simple mode and 6 otherwise, while 1 would
    // give 0 and is raised to 1.
    return std::max(1, request.mode == GameModesEnum::Simple ? 3 * wanted / 5 : 3 * wanted / 4);
}

std::shared_ptr<LevelAsset> DailyPuzzle::MakeFrom(const LayoutRequest& request, std::uint64_t seed,
                                                  int version) {
    PuzzleRandom reseed(seed, 0x5EEDu);
    for (int attempt = 0; attempt < kTries; ++attempt) {
        // The given seed goes first, and reseed is drawn from only on retries.
        const std::uint64_t trySeed = attempt == 0 ? seed : reseed.NextSeed();
        if (auto made =
                LevelGenerator::Make(request, trySeed, MinimumTurns(request, version), version)) {
            made->level->id = {-1, -1};
            return made->level;
        }
    }
    // Callers must expect null once all kTries seeds have failed; Make passes it on unchanged.
    return nullptr;
}

std::shared_ptr<LevelAsset> DailyPuzzle::Make(const engine::CalendarDate& date, int version) {
    return MakeFrom(RequestFor(date), SeedFor(date), version);
}

}  // namespace aqueduct
