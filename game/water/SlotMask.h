#pragma once

#include <string>
#include <vector>

#include "game/water/ModuleConnector.h"

namespace aqueduct {

// The set of connector slots a fill comes from, one bit per slot (R0 = bit 0 .. R270 = bit 3).
class SlotMask {
  public:
    static constexpr unsigned kR0 = 1u, kR90 = 2u, kR180 = 4u, kR270 = 8u;

    static unsigned Of(const std::vector<ModuleConnectorType>& slots);
    static unsigned Of(ModuleConnectorType slot);
    // Every slot it names occurs among the given ones.
    static bool Matches(unsigned given, unsigned required) {
        return (given & required) == required;
    }
    // "R0 R180" and the like, for diagnostics.
    static std::string Describe(const std::vector<ModuleConnectorType>& slots);
};

}  // namespace aqueduct
