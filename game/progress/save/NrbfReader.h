#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/progress/save/SaveLimits.h"
#include "game/progress/save/Saves.h"

// Decodes a save file written by the .NET binary formatter (or by NrbfWriter) into Saves. It
// accepts any valid MS-NRBF stream of the save graph and nothing else: it builds no types of
// its own choosing, and a damaged or foreign stream gives nothing plus the reason why.
class NrbfReader {
  public:
    // Streams larger than this are refused outright.
    static constexpr std::size_t kMaxStreamBytes = SaveLimits::kMaxStreamBytes;

    static std::optional<Saves> Read(std::span<const std::uint8_t> bytes, std::string& error);
};
