// NrbfTestStream: composes MS-NRBF streams record by record.

#include "support/NrbfTestStream.h"

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// The root id has to be the id of the object that the stream is about. The fixed values after it
// are the header id and the format version, 1.0.
NrbfTestStream& NrbfTestStream::Header(std::int32_t rootId) {
    out_.Record(RecordType::SerializedStreamHeader);
    out_.Int32(rootId);
    out_.Int32(-1);
    out_.Int32(1);
    out_.Int32(0);
    return *this;
}

// The class records below write library id 2 literally, so a stream that uses them needs this
// record with its default id, ahead of them.
NrbfTestStream& NrbfTestStream::Library(std::int32_t id) {
    out_.Record(RecordType::BinaryLibrary);
    out_.Int32(id);
    out_.String("Anything, Version=1.2.3.4");
    return *this;
}

// Declares a single member, ChaptersData, whose value the caller adds next, for instance with Ref.
// The class name after the SystemClass type belongs to that member's type, and the closing 2 is
// the library of the class itself.
NrbfTestStream& NrbfTestStream::SavesClass(std::int32_t id, const std::string& className) {
    out_.Record(RecordType::ClassWithMembersAndTypes);
    out_.Int32(id);
    out_.String(className);
    out_.Int32(1);
    out_.String("ChaptersData");
    out_.Type(BinaryType::SystemClass);
    out_.String("SomeList");
    out_.Int32(2);
    return *this;
}

// The layout is fixed: all member names, then all member types, then the extra type details in the
// same member order. The caller then adds three values: the items, and two bare Int32 for _size
// and _version.
NrbfTestStream& NrbfTestStream::ListClass(std::int32_t id, const std::string& elementClass) {
    out_.Record(RecordType::SystemClassWithMembersAndTypes);
    out_.Int32(id);
    out_.String("List of " + elementClass);
    out_.Int32(3);
    out_.String("_items");
    out_.String("_size");
    out_.String("_version");
    out_.Type(BinaryType::Class);
    out_.Type(BinaryType::Primitive);
    out_.Type(BinaryType::Primitive);
    out_.String(elementClass + "[]");
    // This 2 belongs to the type of _items, as a Class type is given by name and library. The
    // record itself ends without a library id because it describes a system class.
    out_.Int32(2);
    out_.Primitive(PrimitiveType::Int32);
    out_.Primitive(PrimitiveType::Int32);
    return *this;
}

NrbfTestStream& NrbfTestStream::LevelsDataClass(std::int32_t id) {
    out_.Record(RecordType::ClassWithMembersAndTypes);
    out_.Int32(id);
    out_.String("LevelsData");
    out_.Int32(2);
    out_.String("LevelsState");
    out_.String("name");
    // Only the first type has a detail to follow, the list's class name; a String type has none.
    // The 2 after it is therefore already the library id of LevelsData.
    out_.Type(BinaryType::SystemClass);
    out_.Type(BinaryType::String);
    out_.String("List of LevelStateEnum");
    out_.Int32(2);
    return *this;
}

// An enum value stored as an object: a class with one Int32 member. Unlike the other class records
// with types, this one includes its member value, so nothing has to follow it.
NrbfTestStream& NrbfTestStream::BoxedState(std::int32_t id, std::int32_t value) {
    out_.Record(RecordType::ClassWithMembersAndTypes);
    out_.Int32(id);
    out_.String("LevelStateEnum");
    out_.Int32(1);
    out_.String("value__");
    out_.Type(BinaryType::Primitive);
    out_.Primitive(PrimitiveType::Int32);
    out_.Int32(2);
    out_.Int32(value);
    return *this;
}

// Takes names and types from the earlier class record whose object id is `metadataId`; the values
// then follow in that record's member order.
NrbfTestStream& NrbfTestStream::ClassWithId(std::int32_t id, std::int32_t metadataId) {
    out_.Record(RecordType::ClassWithId);
    out_.Int32(id);
    out_.Int32(metadataId);
    return *this;
}

// With padding 3 and two names, the member count is 5: three empty names, the two given ones, then
// three nulls. The caller adds the two remaining values, each as a record, since no member types
// are declared.
NrbfTestStream& NrbfTestStream::PaddedClass(std::int32_t id, const std::string& className,
                                            std::int32_t padding,
                                            std::initializer_list<const char*> named) {
    out_.Record(RecordType::SystemClassWithMembers);
    out_.Int32(id);
    out_.String(className);
    out_.Int32(padding + static_cast<std::int32_t>(named.size()));
    for (std::int32_t member = 0; member < padding; ++member)
        out_.String("");
    for (const char* name : named)
        out_.String(name);
    // Values are matched to members by position, so the nulls for the padding have to come before
    // the values of `named`.
    for (std::int32_t member = 0; member < padding; ++member)
        out_.Record(RecordType::ObjectNull);
    return *this;
}

// Writes one dimension with its length and no lower bounds, which the Single kind doesn't have.
// The caller has to add elements that fill `length`; Nulls(n) fills n of them.
NrbfTestStream& NrbfTestStream::ClassArray(std::int32_t id, std::int32_t length,
                                           const std::string& element) {
    out_.Record(RecordType::BinaryArray);
    out_.Int32(id);
    out_.Byte(static_cast<std::uint8_t>(nrbf::BinaryArrayType::Single));
    out_.Int32(1);
    out_.Int32(length);
    out_.Type(BinaryType::Class);
    out_.String(element);
    out_.Int32(2);
    return *this;
}

NrbfTestStream& NrbfTestStream::ObjectArray(std::int32_t id, std::int32_t length) {
    out_.Record(RecordType::ArraySingleObject);
    out_.Int32(id);
    out_.Int32(length);
    return *this;
}

// The element type is stated once for the whole array, so the values follow bare, with no record
// of their own, and the array is complete after this call.
NrbfTestStream& NrbfTestStream::Int32Array(std::int32_t id,
                                           std::initializer_list<std::int32_t> values) {
    out_.Record(RecordType::ArraySinglePrimitive);
    out_.Int32(id);
    out_.Int32(static_cast<std::int32_t>(values.size()));
    out_.Primitive(PrimitiveType::Int32);
    for (std::int32_t value : values) {
        out_.Int32(value);
    }
    return *this;
}

// A string object with an id, which Ref can point to; Text writes the same characters without
// record or id.
NrbfTestStream& NrbfTestStream::String(std::int32_t id, const std::string& text) {
    out_.Record(RecordType::BinaryObjectString);
    out_.Int32(id);
    out_.String(text);
    return *this;
}

NrbfTestStream& NrbfTestStream::Ref(std::int32_t id) {
    out_.Record(RecordType::MemberReference);
    out_.Int32(id);
    return *this;
}

NrbfTestStream& NrbfTestStream::Null() {
    out_.Record(RecordType::ObjectNull);
    return *this;
}

// The short form holds its count in one byte, so 255 still fits and 256 takes the Int32 form. The
// count must not be negative, as -1 would take the short form and be stored as 255.
NrbfTestStream& NrbfTestStream::Nulls(std::int32_t count) {
    if (count < 256) {
        out_.Record(RecordType::ObjectNullMultiple256);
        out_.Byte(static_cast<std::uint8_t>(count));
    } else {
        out_.Record(RecordType::ObjectNullMultiple);
        out_.Int32(count);
    }
    return *this;
}

// Carries its own type, for places where no declared member type tells the reader what follows,
// such as an element of ObjectArray.
NrbfTestStream& NrbfTestStream::TypedInt32(std::int32_t value) {
    out_.Record(RecordType::MemberPrimitiveTyped);
    out_.Primitive(PrimitiveType::Int32);
    out_.Int32(value);
    return *this;
}

// Just the four bytes, for a member already declared as a primitive Int32, such as _size in
// ListClass.
NrbfTestStream& NrbfTestStream::Int32(std::int32_t value) {
    out_.Int32(value);
    return *this;
}

NrbfTestStream& NrbfTestStream::Byte(std::uint8_t value) {
    out_.Byte(value);
    return *this;
}

// Closes the message. Later calls still append, so a test can put bytes after the end.
NrbfTestStream& NrbfTestStream::End() {
    out_.Record(RecordType::MessageEnd);
    return *this;
}

NrbfTestStream& NrbfTestStream::Text(const std::string& text) {
    out_.String(text);
    return *this;
}
