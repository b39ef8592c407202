#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/progress/save/NrbfByteWriter.h"

// Composes MS-NRBF streams record by record, so tests can build the variants a .NET writer may
// produce (and damaged ones) without a .NET writer at hand. Library id 2 holds the game classes.
class NrbfTestStream {
  public:
    NrbfTestStream& Header(std::int32_t rootId = 1);
    NrbfTestStream& Library(std::int32_t id = 2);
    // Class records with member types; the member values follow as further calls.
    NrbfTestStream& SavesClass(std::int32_t id, const std::string& className = "Saves");
    NrbfTestStream& ListClass(std::int32_t id, const std::string& elementClass);
    NrbfTestStream& LevelsDataClass(std::int32_t id);
    NrbfTestStream& BoxedState(std::int32_t id, std::int32_t value);
    NrbfTestStream& ClassWithId(std::int32_t id, std::int32_t metadataId);
    // A class record without member types: `padding` empty names holding null come first, then
    // `named`, whose values follow as further calls.
    NrbfTestStream& PaddedClass(std::int32_t id, const std::string& className, std::int32_t padding,
                                std::initializer_list<const char*> named);
    NrbfTestStream& ClassArray(std::int32_t id, std::int32_t length, const std::string& element);
    NrbfTestStream& ObjectArray(std::int32_t id, std::int32_t length);
    NrbfTestStream& Int32Array(std::int32_t id, std::initializer_list<std::int32_t> values);
    NrbfTestStream& String(std::int32_t id, const std::string& text);
    NrbfTestStream& Ref(std::int32_t id);
    NrbfTestStream& Null();
    NrbfTestStream& Nulls(std::int32_t count);  // ObjectNullMultiple256 or ObjectNullMultiple
    NrbfTestStream& TypedInt32(std::int32_t value);
    NrbfTestStream& Int32(std::int32_t value);
    NrbfTestStream& Text(const std::string& text);  // a bare length-prefixed string
    NrbfTestStream& Byte(std::uint8_t value);
    NrbfTestStream& End();

    std::vector<std::uint8_t> Bytes() { return out_.Take(); }

  private:
    NrbfByteWriter out_;
};
