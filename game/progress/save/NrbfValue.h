#pragma once

#include <cstdint>

// One member value or array element of a decoded stream. Objects are always held by id in the
// object table, so a nested record and a reference to it read the same.
struct NrbfValue {
    enum class Kind : std::uint8_t {
        Null,            // `number` consecutive nulls (more than one only inside arrays)
        Int32,           // `number` is the value
        OtherPrimitive,  // a primitive of another type; its value is not kept
        Reference,       // `number` is the object id
    };

    Kind kind = Kind::Null;
    std::int32_t number = 1;
};
