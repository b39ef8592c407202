#pragma once

#include <cstdint>

#include "game/progress/save/NrbfClassInfo.h"

// One object of a decoded stream: a class instance, an array or a string. Its member values or
// elements and its text are held by the object table (NrbfObjectTable::Values and Text), so an
// object costs the same few bytes whatever it holds.
struct NrbfObject {
    enum class Kind : std::uint8_t { Class, Array, String };

    Kind kind = Kind::Class;
    std::uint32_t classIndex = 0;  // Class: index of its NrbfClassInfo in the table
    std::int32_t length = 0;       // Array: number of elements
    // Class: members in order; Array: elements, null runs merged.
    std::uint32_t firstValue = 0;
    std::uint32_t valueCount = 0;
    NrbfClassInfo::TextRef text;  // String
};
