// Range-checked reads of JSON integers, without the silent wrap of a narrowing get<>.
#include "engine/core/JsonInteger.h"

#include <limits>

namespace engine {

// Reads a JSON integer by its stored kind, signed or unsigned, and compares it with the bounds in
// 64 bits before anything is narrowed; Int32 builds on it with the 32-bit limits.
std::optional<std::int64_t> JsonInteger::InRange(const nlohmann::json& json, std::int64_t low,
                                                 std::int64_t high) {
    if (json.is_number_unsigned()) {
        const std::uint64_t value = json.get<std::uint64_t>();
        // A negative bound is ruled out first, since the cast would turn -1 into 2^64 - 1 and let
        // every value pass. After this test the value fits a signed 64-bit integer.
        if (high < 0 || value > static_cast<std::uint64_t>(high))
            return std::nullopt;
        const auto signedValue = static_cast<std::int64_t>(value);
        return signedValue < low ? std::nullopt : std::optional<std::int64_t>(signedValue);
    }
    if (!json.is_number_integer())
        return std::nullopt;
    const std::int64_t value = json.get<std::int64_t>();
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

// 2147483647 is returned, 2147483648 gives none; the cast cannot lose anything after the range
// check.
std::optional<std::int32_t> JsonInteger::Int32(const nlohmann::json& json) {
    const auto value = InRange(json, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max());
    return value ? std::optional<std::int32_t>(static_cast<std::int32_t>(*value)) : std::nullopt;
}

}  // namespace engine
