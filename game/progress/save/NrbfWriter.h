#pragma once

#include <cstdint>
#include <vector>

#include "game/progress/save/Saves.h"

// Encodes a Saves graph as the MS-NRBF stream the .NET binary formatter writes for the game's
// classes: Saves, LevelsData and LevelStateEnum in the game's library, the lists as the core
// library's generic List`1 types, so a .NET program with classes of these names can read it.
class NrbfWriter {
  public:
    // spareCapacity: extra slots every list's backing array gets beyond its count, as a .NET
    // list that has grown carries (chapter slots are null, level slots hold 0).
    explicit NrbfWriter(std::int32_t spareCapacity = 0) : spareCapacity_(spareCapacity) {}

    // Raises std::length_error for a list longer than the format's 32-bit counts allow.
    std::vector<std::uint8_t> Write(const Saves& saves) const;

  private:
    std::int32_t spareCapacity_;
};
