#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/board/LevelAsset.h"
#include "game/puzzles/LevelGenerator.h"
#include "game/puzzles/LevelLayout.h"

namespace engine {
class Preferences;
}

namespace aqueduct {

enum class QuickSize { Small = 0, Medium = 1, Large = 2 };
enum class QuickDifficulty { Easy = 0, Normal = 1, Hard = 2 };

// A freshly made level of a chosen size and difficulty, outside the chapters. Small is 5 x 4,
// medium 7 x 5, large 9 x 7; easy brings corners and tees, normal every piece kind, hard longer
// ways and more loops. Each new puzzle takes its seed from a count kept in the preferences, so a
// run is repeatable and the next puzzle is another one; its mode is drawn from the same seed. It
// names the generator version it makes its puzzles with.
class QuickPlay {
  public:
    static constexpr int kGeneratorVersion = LevelGenerator::kSteeredVersion;

    struct Choice {
        QuickSize size = QuickSize::Medium;
        QuickDifficulty difficulty = QuickDifficulty::Normal;
    };

    static LayoutRequest RequestFor(const Choice& choice, std::uint64_t seed);
    static std::shared_ptr<LevelAsset> Make(const Choice& choice, std::uint64_t seed);

    // The choice made last (medium and normal at first) and remembering a new one.
    static Choice LastChoice(const engine::Preferences& prefs);
    static void Remember(engine::Preferences& prefs, const Choice& choice);
    // The seed of the next puzzle; counts it.
    static std::uint64_t NextSeed(engine::Preferences& prefs);

    // Localisation keys: "Small", "Medium", "Large"; "Easy", "Normal", "Hard".
    static const char* SizeKey(QuickSize size);
    static const char* DifficultyKey(QuickDifficulty difficulty);
};

}  // namespace aqueduct
