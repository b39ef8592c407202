// NrbfRecordParser: reads the records of an MS-NRBF stream, from the header to the end record.

#include "game/progress/save/NrbfRecordParser.h"

#include <string>

#include "game/progress/save/NrbfError.h"

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

namespace {

// Deep enough for any real graph (the save graph nests four levels); bounds the recursion
// a crafted stream of nested records could cause.
constexpr int kMaxDepth = 32;

// Gives the byte count of a primitive in the stream, or 0 when it has no fixed one. RawPrimitives
// uses it to check an array's length, and Primitive to skip a value it does not keep.
std::size_t FixedSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        default:
            return 0;  // Char and Decimal vary in length
    }
}

// Joins neighbouring nulls: a run of 2 followed by a single null becomes one value with number 3,
// so a long row of null records does not cost a value each. The sum cannot overflow, because
// RecordElements has already checked that the run fits the array's Int32 length.
void AppendElement(std::vector<NrbfValue>& elements, NrbfValue value) {
    bool bothNull = value.kind == NrbfValue::Kind::Null && !elements.empty() &&
                    elements.back().kind == NrbfValue::Kind::Null;
    if (bothNull) {
        elements.back().number += value.number;
    } else {
        elements.push_back(value);
    }
}

}  // namespace

// Reads records until the end record, then checks that the root exists. Seal has to come before
// FindObject, which searches the sorted index. The table is moved out at the end, so a parser is
// good for one call.
NrbfObjectTable NrbfRecordParser::Parse() {
    Header();
    while (TopLevelRecord()) {
    }
    table_.Seal();
    if (table_.FindObject(table_.rootId) == nullptr) {
        throw NrbfError("root object " + std::to_string(table_.rootId) + " is missing");
    }
    return std::move(table_);
}

void NrbfRecordParser::Header() {
    if (in_.Byte() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
        throw NrbfError("not a serialised object stream (no header record)");
    }
    table_.rootId = in_.Int32();
    in_.Int32();  // header id
    std::int32_t major = in_.Int32();
    std::int32_t minor = in_.Int32();
    if (major != 1 || minor != 0) {
        in_.Fail("unsupported format version " + std::to_string(major) + "." +
                 std::to_string(minor));
    }
}

// Returns false only at the end record. The id that ObjectRecord returns is dropped here, because
// the object is already in the table and is found by id later.
bool NrbfRecordParser::TopLevelRecord() {
    auto type = static_cast<RecordType>(in_.Byte());
    switch (type) {
        case RecordType::MessageEnd:
            return false;
        case RecordType::BinaryLibrary:
            Library();
            return true;
        default:
            ObjectRecord(type, 0);
            return true;
    }
}

void NrbfRecordParser::Library() {
    std::int32_t id = in_.Int32();
    in_.String();  // the library's name does not matter to us
    table_.AddLibrary(id, Here());
}

std::string NrbfRecordParser::Here() const {
    return "at byte " + std::to_string(in_.Offset());
}

// Reads the rest of a record whose type byte has been consumed, stores the object and returns its
// id for the parent to refer to. Top-level records have depth 0 and each nested one adds 1, so
// depth 32 is the last one accepted.
std::int32_t NrbfRecordParser::ObjectRecord(RecordType type, int depth) {
    if (depth > kMaxDepth) {
        in_.Fail("records nested too deeply");
    }
    switch (type) {
        case RecordType::ClassWithId:
            return ClassWithId(depth);
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
            return ClassRecord(type, depth);
        case RecordType::BinaryObjectString:
            return String();
        case RecordType::BinaryArray:
            return BinaryArray(depth);
        case RecordType::ArraySinglePrimitive:
            return PrimitiveArray();
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return ObjectArray(depth);
        default:
            // No value is returned after this, so Fail must not return; the other functions here
            // that end in Fail count on the same.
            in_.Fail("unexpected record type " + std::to_string(static_cast<int>(type)));
    }
}

// Reads one member or element value. An object written in place goes into the table and leaves
// only a reference, so it looks the same to the graph builder as a MemberReference. Such
// references may name objects that come later in the stream, since they are followed only after
// Seal.
NrbfValue NrbfRecordParser::ValueRecord(int depth, bool inArray) {
    auto type = static_cast<RecordType>(in_.Byte());
    // Library records may stand before the value they are needed for, so they are taken in before
    // the value itself is read.
    while (type == RecordType::BinaryLibrary) {
        Library();
        type = static_cast<RecordType>(in_.Byte());
    }
    switch (type) {
        case RecordType::ObjectNull:
            return {NrbfValue::Kind::Null, 1};
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple:
            // A member takes exactly one value. A run would shift the values that follow it away
            // from their member names.
            if (!inArray) {
                in_.Fail("run of nulls outside an array");
            }
            return NullRun(type);
        case RecordType::MemberReference:
            return {NrbfValue::Kind::Reference, in_.Int32()};
        case RecordType::MemberPrimitiveTyped:
            return Primitive(PrimitiveTypeCode());
        default:
            return {NrbfValue::Kind::Reference, ObjectRecord(type, depth + 1)};
    }
}

NrbfValue NrbfRecordParser::NullRun(RecordType type) {
    std::int32_t count = type == RecordType::ObjectNullMultiple ? in_.Int32() : in_.Byte();
    // A run of 0 would not bring RecordElements any closer to the end of the array, and a negative
    // one would move it backwards.
    if (count < 1) {
        in_.Fail("null run of " + std::to_string(count));
    }
    return {NrbfValue::Kind::Null, count};
}

// Reads a class description followed by its first instance. The order is fixed by the stream:
// name, member names, type codes, extra type information, library id, then the member values.
std::int32_t NrbfRecordParser::ClassRecord(RecordType type, int depth) {
    const std::int32_t objectId = in_.Int32();
    NrbfClassInfo info;
    info.name = table_.AddText(in_.String());
    const std::int32_t count = in_.Count("member count", 1);
    // The members' descriptions must lie in one block, so all of them are added before any nested
    // record is read. With 5 descriptions in the table and a count of 2, this class owns positions
    // 5 and 6.
    info.firstMember = table_.MemberCount();
    info.memberCount = static_cast<std::uint32_t>(count);
    for (std::int32_t member = 0; member < count; ++member) {
        // The type is a placeholder, replaced below when the record carries types. Without them it
        // stays, and Members ignores it because `typed` is false.
        table_.AddMember(table_.AddText(in_.String()), {});
    }
    info.typed = type == RecordType::SystemClassWithMembersAndTypes ||
                 type == RecordType::ClassWithMembersAndTypes;
    if (info.typed) {
        // Every member's type code comes first, then the extra information of each.
        std::vector<BinaryType> codes;
        for (std::int32_t member = 0; member < count; ++member) {
            codes.push_back(static_cast<BinaryType>(in_.Byte()));
        }
        for (std::size_t member = 0; member < codes.size(); ++member) {
            table_.SetMemberType(info.firstMember + member, MemberType(codes[member]));
        }
    }
    bool withLibrary =
        type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes;
    // System classes carry no library id, so reading one for them would eat the first bytes of
    // their values.
    if (withLibrary) {
        CheckLibrary(in_.Int32());
    }
    // The class is in the table before its values are read, so a nested ClassWithId may already
    // point at it.
    return Members(objectId, table_.AddClass(objectId, info), depth);
}

// Reads an instance that borrows the description of an earlier class record, named by that
// record's object id. If object 5 brought class index 1, a record with object id 9 and metadata id
// 5 reads its values by class 1. Only full class records are registered, so the metadata id cannot
// be that of another ClassWithId.
std::int32_t NrbfRecordParser::ClassWithId(int depth) {
    std::int32_t objectId = in_.Int32();
    std::int32_t metadataId = in_.Int32();
    long classIndex = table_.FindClassOf(metadataId);
    if (classIndex < 0) {
        in_.Fail("class record refers to unknown class metadata " + std::to_string(metadataId));
    }
    return Members(objectId, static_cast<std::size_t>(classIndex), depth);
}

// Reads the extra information that follows a type code, if that type has any, so that the next
// read starts at the right byte. Class names are read past and not compared with the objects that
// arrive later.
NrbfClassInfo::MemberType NrbfRecordParser::MemberType(BinaryType type) {
    NrbfClassInfo::MemberType member{type, PrimitiveType::Null};
    switch (type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            member.primitive = PrimitiveTypeCode();
            // PrimitiveTypeCode accepts these two, but neither is allowed as the declared type of
            // a member or array element.
            if (member.primitive == PrimitiveType::String ||
                member.primitive == PrimitiveType::Null) {
                in_.Fail("member of primitive type " +
                         std::to_string(static_cast<int>(member.primitive)));
            }
            return member;
        case BinaryType::SystemClass:
            in_.String();
            return member;
        case BinaryType::Class:
            in_.String();
            CheckLibrary(in_.Int32());
            return member;
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
            return member;
    }
    in_.Fail("unknown member type " + std::to_string(static_cast<int>(type)));
}

// The library record must come earlier in the stream than the first use of its id.
void NrbfRecordParser::CheckLibrary(std::int32_t libraryId) {
    if (!table_.HasLibrary(libraryId)) {
        in_.Fail("unknown library id " + std::to_string(libraryId));
    }
}

std::int32_t NrbfRecordParser::Members(std::int32_t objectId, std::size_t classIndex, int depth) {
    // A copy: the nested records read below may add classes to the table.
    const NrbfClassInfo info = table_.Class(classIndex);
    // Collected locally, because nested objects put their own values into the table while this one
    // is being read. The object is therefore stored after the objects nested in it, with its
    // values in one block.
    std::vector<NrbfValue> values;
    values.reserve(info.memberCount);  // each was named in the stream, so this is bounded by it
    for (std::size_t member = 0; member < info.memberCount; ++member) {
        const NrbfClassInfo::MemberType type = table_.MemberTypeOf(info, member);
        // Only a member declared as Primitive is written as bare bytes. The rest, primitive arrays
        // included, arrive as records with a type byte of their own.
        bool primitive = info.typed && type.type == BinaryType::Primitive;
        values.push_back(primitive ? Primitive(type.primitive) : ValueRecord(depth, false));
    }
    NrbfObject object;
    object.kind = NrbfObject::Kind::Class;
    object.classIndex = static_cast<std::uint32_t>(classIndex);
    table_.AddObject(objectId, object, values);
    return objectId;
}

std::int32_t NrbfRecordParser::String() {
    std::int32_t id = in_.Int32();
    NrbfObject object;
    object.kind = NrbfObject::Kind::String;
    object.text = table_.AddText(in_.String());
    table_.AddObject(id, object, {});
    return id;
}

std::int32_t NrbfRecordParser::AddArray(std::int32_t id, NrbfObject array,
                                        const std::vector<NrbfValue>& elements) {
    array.kind = NrbfObject::Kind::Array;
    table_.AddObject(id, array, elements);
    return id;
}

std::int32_t NrbfRecordParser::PrimitiveArray() {
    std::int32_t id = in_.Int32();
    NrbfObject array;
    array.length = in_.Count("array length", 1);
    const PrimitiveType type = PrimitiveTypeCode();
    // Null and String elements would take no bytes of their own here, so a short stream could
    // declare billions of them; the format does not allow either in a primitive array.
    if (type == PrimitiveType::Null || type == PrimitiveType::String) {
        in_.Fail("primitive array of element type " + std::to_string(static_cast<int>(type)));
    }
    std::vector<NrbfValue> elements;
    RawPrimitives(array, type, elements);
    return AddArray(id, array, elements);
}

// Serves object and string arrays alike; the kind of each element is not checked here but when the
// graph is built.
std::int32_t NrbfRecordParser::ObjectArray(int depth) {
    std::int32_t id = in_.Int32();
    NrbfObject array;
    // A run of nulls covers many elements in a few bytes, so the length is checked against
    // the elements actually read rather than the bytes left.
    array.length = in_.Int32();
    if (array.length < 0) {
        in_.Fail("negative array length " + std::to_string(array.length));
    }
    std::vector<NrbfValue> elements;
    RecordElements(array, depth, elements);
    return AddArray(id, array, elements);
}

std::int32_t NrbfRecordParser::BinaryArray(int depth) {
    std::int32_t id = in_.Int32();
    // Only one-dimensional arrays of the Single shape are read. The other shapes are refused
    // before their length is read.
    auto shape = static_cast<nrbf::BinaryArrayType>(in_.Byte());
    std::int32_t rank = in_.Int32();
    if (shape != nrbf::BinaryArrayType::Single || rank != 1) {
        in_.Fail("unsupported array shape " + std::to_string(static_cast<int>(shape)) +
                 " of rank " + std::to_string(rank));
    }
    NrbfObject array;
    array.length = in_.Int32();
    if (array.length < 0) {
        in_.Fail("negative array length " + std::to_string(array.length));
    }
    NrbfClassInfo::MemberType element = MemberType(static_cast<BinaryType>(in_.Byte()));
    std::vector<NrbfValue> elements;
    if (element.type == BinaryType::Primitive) {
        RawPrimitives(array, element.primitive, elements);
    } else {
        RecordElements(array, depth, elements);
    }
    return AddArray(id, array, elements);
}

void NrbfRecordParser::RecordElements(const NrbfObject& array, int depth,
                                      std::vector<NrbfValue>& elements) {
    // Counts slots and not records, since one null run fills several. With a length of 5 and 3
    // slots filled, a run of 3 is refused because only 2 are left.
    std::int64_t filled = 0;
    while (filled < array.length) {
        NrbfValue element = ValueRecord(depth, true);
        std::int64_t covers = element.kind == NrbfValue::Kind::Null ? element.number : 1;
        if (covers > array.length - filled) {
            in_.Fail("null run passes the end of the array");
        }
        filled += covers;
        AppendElement(elements, element);
    }
}

void NrbfRecordParser::RawPrimitives(const NrbfObject& array, PrimitiveType type,
                                     std::vector<NrbfValue>& elements) {
    std::size_t size = FixedSize(type);
    // Checked before memory is reserved for the elements. With 20 bytes left and 8 bytes per
    // element, 20 / 8 allows a length of 2 and refuses 3. Types of varying length report size 0
    // and skip the test, which would otherwise divide by zero.
    if (size != 0 && static_cast<std::size_t>(array.length) > in_.Remaining() / size) {
        in_.Fail("array length " + std::to_string(array.length) + " exceeds the stream");
    }
    if (type != PrimitiveType::Int32) {
        // The values are read only to get past them. One OtherPrimitive then stands for the whole
        // array, even an empty one, and ListItems refuses it when the list counts items.
        for (std::int32_t element = 0; element < array.length; ++element) {
            Primitive(type);
        }
        elements.push_back({NrbfValue::Kind::OtherPrimitive, 0});
        return;
    }
    elements.reserve(static_cast<std::size_t>(array.length));
    for (std::int32_t element = 0; element < array.length; ++element) {
        elements.push_back({NrbfValue::Kind::Int32, in_.Int32()});
    }
}

PrimitiveType NrbfRecordParser::PrimitiveTypeCode() {
    auto type = static_cast<PrimitiveType>(in_.Byte());
    // The accepted range includes Null and String, which callers refuse where they are not
    // allowed; the value 4 lies inside the range but is refused here.
    bool known = (type >= PrimitiveType::Boolean && type <= PrimitiveType::String) &&
                 static_cast<int>(type) != 4;
    if (!known) {
        in_.Fail("unknown primitive type " + std::to_string(static_cast<int>(type)));
    }
    return type;
}

// Keeps the number only for Int32. Other types must still be consumed to their exact length, or
// the next record would be read from the wrong byte.
NrbfValue NrbfRecordParser::Primitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Int32:
            return {NrbfValue::Kind::Int32, in_.Int32()};
        case PrimitiveType::Char: {
            std::uint8_t lead = in_.Byte();
            // A Char is one UTF-8 character, and its first byte tells how many follow: 0x41 has
            // none, 0xe2 has two.
            std::size_t more = lead < 0x80 ? 0 : lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
            in_.Skip(more);
            break;
        }
        case PrimitiveType::Decimal:
        // Decimal is written as text, so it is read past like a string.
        case PrimitiveType::String:
            in_.String();
            break;
        case PrimitiveType::Null:
            return {NrbfValue::Kind::Null, 1};
        default:
            in_.Skip(FixedSize(type));
            break;
    }
    return {NrbfValue::Kind::OtherPrimitive, 0};
}
