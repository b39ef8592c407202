#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

namespace engine {

// Whole numbers out of JSON, refused when they do not fit the field. The JSON reader keeps
// numbers of 2^63 and above as unsigned, and a plain get<> of a narrower type wraps them
// silently (4294967298 becomes 2 as a 32-bit int, 2^64 - 1 becomes -1), so every integer field
// read from a file or a script goes through here.
class JsonInteger {
  public:
    // The value when `json` is an integer within [low, high]; fractions, text and anything out
    // of range give none.
    static std::optional<std::int64_t> InRange(const nlohmann::json& json, std::int64_t low,
                                               std::int64_t high);
    static std::optional<std::int32_t> Int32(const nlohmann::json& json);
};

}  // namespace engine
