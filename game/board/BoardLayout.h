#pragma once

#include <cstdint>
#include <string>

#include "game/board/LevelAsset.h"

namespace aqueduct {

// A short fingerprint of a board: eight hex digits of a 32-bit FNV-1a hash over its size and,
// entry by entry, each cell's grid position, piece kind, role and quarter turns. Two runs (or two
// machines) that built the same board print the same layout in their event logs.
class BoardLayout {
  public:
    static std::string Hash(const LevelAsset& level);
    // The fingerprint of a board with no cells.
    static std::string Empty();

  private:
    static void Mix(std::uint32_t& hash, std::int32_t value);
    static std::string Hex(std::uint32_t hash);
};

}  // namespace aqueduct
