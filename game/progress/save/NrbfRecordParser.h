#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/progress/save/NrbfByteReader.h"
#include "game/progress/save/NrbfObjectTable.h"

// Reads the records of an MS-NRBF stream, from the header to the end record, into an object
// table. It understands every record kind that holds data but builds no types: classes stay
// names and member values, to be checked against the save graph afterwards. Damage raises
// NrbfError with the reason.
class NrbfRecordParser {
  public:
    explicit NrbfRecordParser(std::span<const std::uint8_t> bytes)
        : in_(bytes), table_(bytes.size()) {}

    NrbfObjectTable Parse();

  private:
    void Header();
    bool TopLevelRecord();
    void Library();
    // Reads one record that stands for a value: null, reference, boxed primitive or an object
    // (which is added to the table and returned as a reference to it).
    NrbfValue ValueRecord(int depth, bool inArray);
    // Each of these reads one object record and returns its id.
    std::int32_t ObjectRecord(nrbf::RecordType type, int depth);
    std::int32_t ClassRecord(nrbf::RecordType type, int depth);
    std::int32_t ClassWithId(int depth);
    NrbfClassInfo::MemberType MemberType(nrbf::BinaryType type);
    void CheckLibrary(std::int32_t libraryId);
    std::int32_t Members(std::int32_t objectId, std::size_t classIndex, int depth);
    std::int32_t PrimitiveArray();
    std::int32_t ObjectArray(int depth);  // ArraySingleObject and ArraySingleString
    std::int32_t BinaryArray(int depth);
    std::int32_t AddArray(std::int32_t id, NrbfObject array,
                          const std::vector<NrbfValue>& elements);
    // Both read the elements of `array` (whose length is set) into `elements`.
    void RecordElements(const NrbfObject& array, int depth, std::vector<NrbfValue>& elements);
    void RawPrimitives(const NrbfObject& array, nrbf::PrimitiveType type,
                       std::vector<NrbfValue>& elements);
    NrbfValue Primitive(nrbf::PrimitiveType type);
    nrbf::PrimitiveType PrimitiveTypeCode();
    std::int32_t String();
    NrbfValue NullRun(nrbf::RecordType type);
    std::string Here() const;

    NrbfByteReader in_;
    NrbfObjectTable table_;
};
