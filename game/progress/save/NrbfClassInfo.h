#pragma once

#include <string>
#include <vector>

#include "game/progress/save/NrbfFormat.h"

// Metadata of one class record: its name and members, shared by every ClassWithId that
// points at it.
struct NrbfClassInfo {
    struct MemberType {
        nrbf::BinaryType type = nrbf::BinaryType::Object;
        nrbf::PrimitiveType primitive = nrbf::PrimitiveType::Null;  // for Primitive members
    };

    std::string name;
    std::vector<std::string> memberNames;
    // Empty when the record carries no member types; every value is then a record of its own.
    std::vector<MemberType> memberTypes;
};
