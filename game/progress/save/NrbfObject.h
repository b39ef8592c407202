#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/progress/save/NrbfValue.h"

// One object of a decoded stream: a class instance, an array or a string.
struct NrbfObject {
    enum class Kind : std::uint8_t { Class, Array, String };

    Kind kind = Kind::Class;
    std::size_t classIndex = 0;     // Class: index of its NrbfClassInfo in the table
    std::vector<NrbfValue> values;  // Class: members in order; Array: elements, null runs merged
    std::int32_t length = 0;        // Array: number of elements
    std::string text;               // String
};
