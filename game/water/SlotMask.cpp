// SlotMask: the set of connector slots a fill comes from, one bit per slot (R0 = bit 0 ..

#include "game/water/SlotMask.h"

namespace aqueduct {

unsigned SlotMask::Of(ModuleConnectorType slot) {
    const auto index = static_cast<int>(slot);
    return index >= 0 && index < 4 ? 1u << index : 0u;
}

unsigned SlotMask::Of(const std::vector<ModuleConnectorType>& slots) {
    unsigned mask = 0;
    for (ModuleConnectorType slot : slots)
        mask |= Of(slot);
    return mask;
}

std::string SlotMask::Describe(const std::vector<ModuleConnectorType>& slots) {
    std::string text;
    for (ModuleConnectorType slot : slots) {
        if (!text.empty())
            text += ' ';
        text += engine::EnumNames<ModuleConnectorType>::Name(slot);
    }
    return text.empty() ? "none" : text;
}

}  // namespace aqueduct
