// Crafted save streams that fill a given size with the reader's costliest shapes.
#include "bench/CraftedSaves.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "game/progress/save/NrbfByteWriter.h"
#include "game/progress/save/NrbfObjectTable.h"
#include "game/progress/save/NrbfWriter.h"
#include "game/progress/save/SaveLimits.h"

namespace crafted {
namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;
using Bytes = std::vector<std::uint8_t>;

// Object ids of the save graph as these streams lay it out.
constexpr std::int32_t kSaves = 1, kChapterList = 3, kChapterArray = 4, kChapter = 5,
                       kLevelList = 6, kLevelArray = 7, kBoxedState = 8, kName = 9;
// Bytes of a MemberReference record, and of an empty member name plus its ObjectNull value.
constexpr std::size_t kRefBytes = 5, kEmptyMemberBytes = 2;
// Room for the records around the repeated part.
constexpr std::size_t kFrame = 256;
// The most chapters the reader builds before it refuses the graph as too large.
constexpr std::size_t kMostChapters = SaveLimits::kMaxEntries / SaveLimits::kChapterCost;

void Header(NrbfByteWriter& out) {
    out.Record(RecordType::SerializedStreamHeader);
    out.Int32(kSaves);
    out.Int32(-1);
    out.Int32(1);
    out.Int32(0);
}

void Ref(NrbfByteWriter& out, std::int32_t id) {
    out.Record(RecordType::MemberReference);
    out.Int32(id);
}

void TypedInt32(NrbfByteWriter& out, std::int32_t value) {
    out.Record(RecordType::MemberPrimitiveTyped);
    out.Primitive(PrimitiveType::Int32);
    out.Int32(value);
}

// The header, a library, the root Saves and its chapter list of `chapters` held by the
// chapter array.
void UpToChapterArray(NrbfByteWriter& out, std::size_t chapters) {
    Header(out);
    out.Record(RecordType::BinaryLibrary);
    out.Int32(2);
    out.String("L");
    out.Record(RecordType::SystemClassWithMembers);
    out.Int32(kSaves);
    out.String("Saves");
    out.Int32(1);
    out.String("ChaptersData");
    Ref(out, kChapterList);
    out.Record(RecordType::SystemClassWithMembersAndTypes);
    out.Int32(kChapterList);
    out.String("List");
    out.Int32(3);
    for (const char* member : {"_items", "_size", "_version"})
        out.String(member);
    out.Type(BinaryType::Object);
    out.Type(BinaryType::Primitive);
    out.Type(BinaryType::Primitive);
    out.Primitive(PrimitiveType::Int32);
    out.Primitive(PrimitiveType::Int32);
    Ref(out, kChapterArray);
    out.Int32(static_cast<std::int32_t>(chapters));
    out.Int32(0);
}

// An array of `count` references to one object.
void SameObjectArray(NrbfByteWriter& out, std::int32_t id, std::size_t count, std::int32_t to) {
    out.Record(RecordType::ArraySingleObject);
    out.Int32(id);
    out.Int32(static_cast<std::int32_t>(count));
    for (std::size_t k = 0; k < count; ++k)
        Ref(out, to);
}

// An untyped class record whose members are `padding` empty names (each holding null) and then
// `named`; the caller writes the values of `named`.
void PaddedClass(NrbfByteWriter& out, std::int32_t id, const char* className, std::size_t padding,
                 std::initializer_list<const char*> named) {
    out.Record(RecordType::SystemClassWithMembers);
    out.Int32(id);
    out.String(className);
    out.Int32(static_cast<std::int32_t>(padding + named.size()));
    for (std::size_t k = 0; k < padding; ++k)
        out.String("");
    for (const char* name : named)
        out.String(name);
    for (std::size_t k = 0; k < padding; ++k)
        out.Record(RecordType::ObjectNull);
}

// A chapter's class record with its level list and name as its two members, typed as the game
// writes them, and the list of no levels it refers to.
void PlainChapterAndEmptyList(NrbfByteWriter& out, std::int32_t nameValue) {
    out.Record(RecordType::SystemClassWithMembers);
    out.Int32(kChapter);
    out.String("LevelsData");
    out.Int32(2);
    out.String("LevelsState");
    out.String("name");
    Ref(out, kLevelList);
    if (nameValue == 0)
        out.Record(RecordType::ObjectNull);
    else
        Ref(out, nameValue);
    out.Record(RecordType::ClassWithId);
    out.Int32(kLevelList);
    out.Int32(kChapterList);
    out.Record(RecordType::ObjectNull);
    out.Int32(0);
    out.Int32(0);
}

Bytes End(NrbfByteWriter& out) {
    out.Record(RecordType::MessageEnd);
    return out.Take();
}

std::size_t Room(std::size_t bytes, std::size_t used) {
    return bytes > used + kFrame ? bytes - used - kFrame : 0;
}

// The most padding members a stream of at most `bytes` with `references` in its arrays can hold
// and still be read: each member takes two bytes of the stream but more of the reader's record
// budget (NrbfObjectTable), so the budget, which grows with the stream, bounds them first.
// Keeps a tenth in hand for the other records.
std::size_t MostMembers(std::size_t bytes, std::size_t references) {
    const std::size_t perByte = NrbfObjectTable::kBudgetPerStreamByte;
    const std::size_t perMember =
        sizeof(NrbfClassInfo::TextRef) + sizeof(NrbfClassInfo::MemberType) + sizeof(NrbfValue);
    const std::size_t perReference = sizeof(NrbfValue);
    // budget(stream) = perByte * stream + base must cover every member and reference.
    const std::size_t room = perByte * kRefBytes * references + NrbfObjectTable::kBudgetBase;
    const std::size_t spent = perReference * references;
    const std::size_t byBudget =
        room > spent ? (room - spent) / (perMember - perByte * kEmptyMemberBytes) * 9 / 10 : 0;
    return std::min(byBudget, Room(bytes, references * kRefBytes) / kEmptyMemberBytes);
}

// One chapter whose level list holds one boxed level state as many times as fit; the state's
// class has as many members before its "value__". Every item looks up "value__" in that class.
Bytes BoxedStateOfManyMembers(std::size_t bytes) {
    const std::size_t items = Room(bytes, 0) / 2 / kRefBytes;
    const std::size_t members = MostMembers(bytes, items);
    NrbfByteWriter out;
    UpToChapterArray(out, 1);
    SameObjectArray(out, kChapterArray, 1, kChapter);
    out.Record(RecordType::SystemClassWithMembers);
    out.Int32(kChapter);
    out.String("LevelsData");
    out.Int32(2);
    out.String("LevelsState");
    out.String("name");
    Ref(out, kLevelList);
    out.Record(RecordType::ObjectNull);
    out.Record(RecordType::ClassWithId);
    out.Int32(kLevelList);
    out.Int32(kChapterList);
    Ref(out, kLevelArray);
    out.Int32(static_cast<std::int32_t>(items));
    out.Int32(0);
    SameObjectArray(out, kLevelArray, items, kBoxedState);
    PaddedClass(out, kBoxedState, "LevelStateEnum", members, {"value__"});
    TypedInt32(out, 3);
    return End(out);
}

// As many chapters as the reader builds, all one object whose class has as many members before
// the two it reads.
Bytes SharedChapterOfManyMembers(std::size_t bytes) {
    const std::size_t chapters = std::min(kMostChapters, Room(bytes, 0) / 2 / kRefBytes);
    const std::size_t members = MostMembers(bytes, chapters);
    NrbfByteWriter out;
    UpToChapterArray(out, chapters);
    SameObjectArray(out, kChapterArray, chapters, kChapter);
    PaddedClass(out, kChapter, "LevelsData", members, {"LevelsState", "name"});
    Ref(out, kLevelList);
    out.Record(RecordType::ObjectNull);
    out.Record(RecordType::ClassWithId);
    out.Int32(kLevelList);
    out.Int32(kChapterList);
    out.Record(RecordType::ObjectNull);
    out.Int32(0);
    out.Int32(0);
    return End(out);
}

// As many chapters as the reader builds, all one object, whose one level list has a class of as
// many members before "_items" and "_size".
Bytes SharedLevelListOfManyMembers(std::size_t bytes) {
    const std::size_t chapters = std::min(kMostChapters, Room(bytes, 0) / 2 / kRefBytes);
    const std::size_t members = MostMembers(bytes, chapters);
    NrbfByteWriter out;
    UpToChapterArray(out, chapters);
    SameObjectArray(out, kChapterArray, chapters, kChapter);
    out.Record(RecordType::SystemClassWithMembers);
    out.Int32(kChapter);
    out.String("LevelsData");
    out.Int32(2);
    out.String("LevelsState");
    out.String("name");
    Ref(out, kLevelList);
    out.Record(RecordType::ObjectNull);
    PaddedClass(out, kLevelList, "List", members, {"_items", "_size"});
    out.Record(RecordType::ObjectNull);
    TypedInt32(out, 0);
    return End(out);
}

// As many chapters as the reader builds, all one object with one long name: each chapter of
// the decoded progress holds its own copy of the name.
Bytes SharedChapterWithLongName(std::size_t bytes) {
    const std::size_t chapters = std::min(kMostChapters, Room(bytes, 0) / 2 / kRefBytes);
    const std::size_t nameBytes = Room(bytes, chapters * kRefBytes);
    NrbfByteWriter out;
    UpToChapterArray(out, chapters);
    SameObjectArray(out, kChapterArray, chapters, kChapter);
    PlainChapterAndEmptyList(out, kName);
    out.Record(RecordType::BinaryObjectString);
    out.Int32(kName);
    out.String(std::string(nameBytes, 'n'));
    return End(out);
}

// Repeats `record` after the header until the stream would pass `bytes`, then ends it.
Bytes Filled(std::size_t bytes, std::size_t recordBytes,
             const std::function<void(NrbfByteWriter&, int)>& record) {
    NrbfByteWriter out;
    Header(out);
    const std::size_t count = Room(bytes, 0) / recordBytes;
    for (std::size_t k = 0; k < count; ++k)
        record(out, static_cast<int>(k) + 10);
    return End(out);
}

// Every record a primitive array of Null elements whose length is every byte left.
Bytes NullElementArrays(std::size_t bytes) {
    const std::size_t total = Room(bytes, 0) / 10 * 10 + 17;
    std::size_t at = 17;
    return Filled(bytes, 10, [&](NrbfByteWriter& out, int id) {
        out.Record(RecordType::ArraySinglePrimitive);
        out.Int32(id);
        out.Int32(static_cast<std::int32_t>(total - (at + 9)));
        out.Primitive(PrimitiveType::Null);
        at += 10;
    });
}

// One class whose members are all empty names holding null.
Bytes EmptyMemberNames(std::size_t bytes) {
    NrbfByteWriter out;
    Header(out);
    PaddedClass(out, kSaves, "Saves", Room(bytes, 0) / kEmptyMemberBytes, {});
    return End(out);
}

Bytes EmptyStrings(std::size_t bytes) {
    return Filled(bytes, 6, [](NrbfByteWriter& out, int id) {
        out.Record(RecordType::BinaryObjectString);
        out.Int32(id);
        out.String("");
    });
}

Bytes BareClassInstances(std::size_t bytes) {
    NrbfByteWriter out;
    Header(out);
    out.Record(RecordType::SystemClassWithMembers);
    out.Int32(5);
    out.String("C");
    out.Int32(0);
    for (std::size_t k = 0; k < Room(bytes, 0) / 9; ++k) {
        out.Record(RecordType::ClassWithId);
        out.Int32(static_cast<std::int32_t>(k) + 10);
        out.Int32(5);
    }
    return End(out);
}

Bytes NullRecordsInAnArray(std::size_t bytes) {
    NrbfByteWriter out;
    Header(out);
    const auto length = static_cast<std::int32_t>(Room(bytes, 0));
    out.Record(RecordType::ArraySingleObject);
    out.Int32(10);
    out.Int32(length);
    for (std::int32_t k = 0; k < length; ++k)
        out.Record(RecordType::ObjectNull);
    return End(out);
}

// Every chapter the same chapter object, as many references as fit.
Bytes SharedChapters(std::size_t bytes) {
    const std::size_t chapters = Room(bytes, 0) / kRefBytes;
    NrbfByteWriter out;
    UpToChapterArray(out, chapters);
    SameObjectArray(out, kChapterArray, chapters, kChapter);
    PlainChapterAndEmptyList(out, 0);
    return End(out);
}

// A genuine save of the largest progress our writer puts in that size: eight chapters of boxed
// level states (13 bytes each).
Bytes LargestRealSave(std::size_t bytes) {
    Saves saves;
    saves.ChaptersData.emplace();
    const std::size_t levels = Room(bytes, 2048) / 13 / 8;
    for (int chapter = 0; chapter < 8; ++chapter)
        saves.ChaptersData->push_back({std::vector<std::int32_t>(levels, 3), ""});
    return NrbfWriter().Write(saves);
}

}  // namespace

const std::vector<CraftedSave>& All() {
    static const std::vector<CraftedSave> all = {
        {"BoxedStateOfManyMembers", BoxedStateOfManyMembers},
        {"SharedChapterOfManyMembers", SharedChapterOfManyMembers},
        {"SharedLevelListOfManyMembers", SharedLevelListOfManyMembers},
        {"SharedChapterWithLongName", SharedChapterWithLongName},
        {"NullElementArrays", NullElementArrays},
        {"EmptyMemberNames", EmptyMemberNames},
        {"EmptyStrings", EmptyStrings},
        {"BareClassInstances", BareClassInstances},
        {"NullRecordsInAnArray", NullRecordsInAnArray},
        {"SharedChapters", SharedChapters},
        {"LargestRealSave", LargestRealSave},
    };
    return all;
}

const CraftedSave& Named(std::string_view name) {
    const auto& all = All();
    return *std::find_if(all.begin(), all.end(),
                         [name](const CraftedSave& save) { return save.name == name; });
}

}  // namespace crafted
