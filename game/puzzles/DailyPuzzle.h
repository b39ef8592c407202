#pragma once

#include <cstdint>
#include <memory>

#include "engine/app/Application.h"
#include "game/board/LevelAsset.h"
#include "game/puzzles/LevelGenerator.h"
#include "game/puzzles/LevelLayout.h"

namespace aqueduct {

// The puzzle of the day: made by the level generator from the date alone, so that every player
// on every machine gets the same board that day. The week rises as a newspaper's puzzles do,
// from a 5 x 4 board on Monday to an 8 x 7 one on Sunday; the date's seed picks the mode.
// The puzzle names the generator version it is made with: a new version gives a date another
// board, so it changes only from one release to the next (the README says when).
class DailyPuzzle {
  public:
    static constexpr int kGeneratorVersion = LevelGenerator::kSteeredVersion;

    static LayoutRequest RequestFor(const engine::CalendarDate& date);
    static std::uint64_t SeedFor(const engine::CalendarDate& date);
    // The fewest turns a made level must ask for: three quarters of what the generator aims at
    // (three fifths without limits, whose spilling branches make shorter ways).
    static int MinimumTurns(const LayoutRequest& request, int version = kGeneratorVersion);
    // None only when the generator cannot make the day's board.
    static std::shared_ptr<LevelAsset> Make(const engine::CalendarDate& date,
                                            int version = kGeneratorVersion);
    // A made level of a request: the seed is tried first, then seeds drawn from it, so that a
    // request the generator fails on once still gives a level, the same one everywhere.
    static std::shared_ptr<LevelAsset> MakeFrom(const LayoutRequest& request, std::uint64_t seed,
                                                int version);
};

}  // namespace aqueduct
