#pragma once

#include <cstdint>

#include "game/progress/save/NrbfFormat.h"

// Metadata of one class record: its name and members, shared by every ClassWithId that
// points at it. The texts and member descriptions live in the object table (NrbfObjectTable);
// this holds where, so a stream of many small classes costs a few bytes each.
struct NrbfClassInfo {
    struct MemberType {
        nrbf::BinaryType type = nrbf::BinaryType::Object;
        nrbf::PrimitiveType primitive = nrbf::PrimitiveType::Null;  // for Primitive members
    };
    struct TextRef {
        std::uint32_t begin = 0;
        std::uint32_t size = 0;
    };

    TextRef name;
    std::uint32_t firstMember = 0;  // index of the first member's name (and type) in the table
    std::uint32_t memberCount = 0;
    // False when the record carries no member types; every value is then a record of its own.
    bool typed = false;
};
