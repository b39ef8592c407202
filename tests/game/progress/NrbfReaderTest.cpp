// Tests of NrbfReader: decodes a save file written by the .NET binary formatter.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progress/save/NrbfReader.h"
#include "game/progress/save/NrbfWriter.h"
#include "game/progress/save/SaveLimits.h"
#include "support/NrbfTestStream.h"

namespace {

std::optional<Saves> Read(const std::vector<std::uint8_t>& bytes, std::string& error) {
    return NrbfReader::Read(bytes, error);
}

// Sets the list even when it is empty, so Chapters({}) is a present list of no chapters, while a
// plain Saves{} has no list. The round trip keeps the two apart.
Saves Chapters(std::vector<LevelsData> chapters) {
    Saves saves;
    saves.ChaptersData = std::move(chapters);
    return saves;
}

// Saves(1) -> list(3) -> array(4) of one LevelsData(5) -> level list(6) of `levelCount` -> the
// levels as written by the caller, with the name string 7.
NrbfTestStream OneChapterUpToLevels(std::int32_t chapterSlots = 1, std::int32_t levelCount = 2) {
    // The ids tie the records together: each Ref names an object that is defined further down the
    // stream, so the reader can resolve it only later.
    NrbfTestStream stream;
    stream.Header().Library().SavesClass(1).Ref(3);
    // The three values after the id fill the list's members: the backing array 4, a count of 1 and
    // a version of 0.
    stream.ListClass(3, "LevelsData").Ref(4).Int32(1).Int32(0);
    stream.ClassArray(4, chapterSlots, "LevelsData").Ref(5);
    // The backing array may be longer than the list's count. With 300 slots it holds one reference
    // and a run of 299 nulls, and the count of 1 keeps those nulls from being read as chapters.
    if (chapterSlots > 1) {
        stream.Nulls(chapterSlots - 1);
    }
    stream.LevelsDataClass(5).Ref(6).String(7, "");
    // Object 8 is referenced here but not yet defined. The caller has to append an array with id 8
    // that has at least levelCount slots, and then the end record, or the stream is rejected.
    stream.ListClass(6, "LevelStateEnum").Ref(8).Int32(levelCount).Int32(0);
    return stream;
}

// The spare number goes to the writer's constructor only and takes no part in the comparison, so
// the same Saves must come back whatever its value.
struct RoundTripCase {
    const char* label;
    Saves saves;
    int spare;
};

class NrbfRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(NrbfRoundTrip, ReadsBackWhatWasWritten) {
    const RoundTripCase& c = GetParam();
    std::string error;
    auto read = Read(NrbfWriter(c.spare).Write(c.saves), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, c.saves);
}

// Absent and Empty differ only in whether the chapter list exists. AllStates puts an empty chapter
// between two filled ones, and Names uses "a" for the first and third chapters, so a repeated name
// must come back in both places.
INSTANTIATE_TEST_SUITE_P(
    Graphs, NrbfRoundTrip,
    testing::Values(RoundTripCase{"Absent", Saves{}, 0}, RoundTripCase{"Empty", Chapters({}), 2},
                    RoundTripCase{"Fresh", Chapters({{{-1}, ""}}), 0},
                    RoundTripCase{"AllStates",
                                  Chapters({{{-2, -1, 0, 1, 2, 3}, ""}, {{}, ""}, {{3, -1}, ""}}),
                                  300},
                    RoundTripCase{"Names", Chapters({{{1}, "a"}, {{2}, "b"}, {{3}, "a"}}), 1}),
    [](const auto& info) { return std::string(info.param.label); });

// The level array follows the list that refers to it and holds plain 32-bit numbers instead of
// enum objects. Its two values match the helper's default count of 2.
TEST(NrbfReader, AcceptsLevelStatesAsPrimitiveArray) {
    auto bytes = OneChapterUpToLevels().Int32Array(8, {3, -1}).End().Bytes();
    std::string error;
    auto read = Read(bytes, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, Chapters({{{3, -1}, ""}}));
}

// A later version (or a hand edit) may store a state this game does not know; the file is
// still progress, and the value must survive being written back.
TEST(NrbfReader, KeepsLevelStatesOutsideTheKnownOnes) {
    // The count is raised to 3 to match the array; with the default of 2 the last state would lie
    // beyond the list's end.
    auto bytes = OneChapterUpToLevels(1, 3).Int32Array(8, {3, 4, -1}).End().Bytes();
    std::string error;
    auto read = Read(bytes, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, Chapters({{{3, 4, -1}, ""}}));
    // Writing the result and reading it again shows that the writer keeps the state 4 as well.
    auto again = Read(NrbfWriter().Write(*read), error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(*again, *read);
}

TEST(NrbfReader, AcceptsObjectArrayOfTypedAndForwardBoxedValues) {
    // The level array has three slots for a count of 2, so the null in the third is spare room and
    // not a state. The reference to -20 shows that ids may be negative and that a boxed value may
    // follow the array using it.
    auto bytes = OneChapterUpToLevels(300)
                     .ObjectArray(8, 3)
                     .TypedInt32(2)
                     .Ref(-20)  // boxed value defined after the array
                     .Null()
                     .BoxedState(-20, -2)
                     .End()
                     .Bytes();
    std::string error;
    auto read = Read(bytes, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, Chapters({{{2, -2}, ""}}));
}

// Records without member types, a library declared in the middle of the stream, objects
// nested inline instead of referenced, and a run of nulls counted in 32 bits.
TEST(NrbfReader, AcceptsUntypedRecordsInlineObjectsAndLateLibrary) {
    NrbfTestStream stream;
    // The record is spelled out byte by byte: type, object id, class name, member count and member
    // names. No member types follow, so the reader has to learn each value's kind from the record
    // that comes next.
    stream.Header().Byte(2).Int32(1).Text("Saves");  // SystemClassWithMembers
    stream.Int32(1).Text("ChaptersData");
    stream.Byte(2).Int32(3).Text("List").Int32(3);
    stream.Text("_items").Text("_size").Text("_version");
    // The array stands directly where the value of _items belongs. The outer list's _size and
    // _version therefore come only after all 1000 slots have been filled.
    stream.ObjectArray(4, 1000);
    // The library record appears where the first array element is due, but it must not use up a
    // slot. The LevelsData object after it is element 0.
    stream.Library(9).Byte(3).Int32(5).Text("LevelsData").Int32(2);  // ClassWithMembers
    stream.Text("LevelsState").Text("name").Int32(9);
    // Object 6 takes over the member layout of object 3, the outer list. Its own _items is the
    // inline array 8, its _size is 2 and its _version is 0.
    stream.ClassWithId(6, 3).Int32Array(8, {1, -1}).TypedInt32(2).TypedInt32(0);
    // The string completes the chapter in slot 0 and 999 nulls fill the other slots, 1 + 999 =
    // 1000. The last two numbers are the outer list's _size of 1 and its _version.
    stream.String(7, "x").Nulls(999).TypedInt32(1).TypedInt32(0).End();
    std::string error;
    auto read = Read(stream.Bytes(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, Chapters({{{1, -1}, "x"}}));
}

// Both chapters point at level list 6 and string 7. Meeting an object for the second time is
// sharing, not a cycle, and must give each chapter its full content.
TEST(NrbfReader, SharedLevelListAndNameAreCopiedIntoEachChapter) {
    NrbfTestStream stream;
    stream.Header().Library().SavesClass(1).Ref(3);
    stream.ListClass(3, "LevelsData").Ref(4).Int32(2).Int32(0);
    stream.ClassArray(4, 2, "LevelsData").Ref(5).Ref(9);
    stream.LevelsDataClass(5).Ref(6).String(7, "shared");
    // Object 9 reuses the class layout that object 5 declared, so only its two member values
    // follow.
    stream.ClassWithId(9, 5).Ref(6).Ref(7);
    stream.ListClass(6, "LevelStateEnum").Ref(8).Int32(1).Int32(0);
    stream.Int32Array(8, {2}).End();
    std::string error;
    auto read = Read(stream.Bytes(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, Chapters({{{2}, "shared"}, {{2}, "shared"}}));
}

// The end record comes last, so each shorter prefix is incomplete, down to the empty file. The
// loop stops before the full size because that stream is valid.
TEST(NrbfReader, TruncatedAtEveryOffsetGivesAnError) {
    auto whole = NrbfWriter(2).Write(Chapters({{{-2, -1, 0, 1, 2, 3}, "n"}, {{}, ""}}));
    for (std::size_t size = 0; size < whole.size(); ++size) {
        std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(size));
        std::string error;
        EXPECT_FALSE(Read(cut, error)) << "cut at " << size;
        // A failed read must also say why, at whichever byte the stream was cut.
        EXPECT_FALSE(error.empty()) << "cut at " << size;
    }
}

// The label ends up in the test's name and must be unique and made of letters, digits and
// underscores.
struct DamagedCase {
    const char* label;
    std::vector<std::uint8_t> bytes;
    const char* reason;  // part of the error the reader must give
};

class NrbfDamaged : public testing::TestWithParam<DamagedCase> {};

TEST_P(NrbfDamaged, IsRejectedWithItsReason) {
    std::string error;
    EXPECT_FALSE(NrbfReader::Read(GetParam().bytes, error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// Most streams start out valid and break in one place. The helper's defaults matter here:
// CountBeyondArray supplies one level for a list that counts 2, DuplicateId defines string 7
// again, and DanglingReference never defines array 8. UnknownLibrary declares library 3 while the
// class record names library 2, and RootMissing announces root 5 while the only object is 1.
std::vector<DamagedCase> DamagedCases() {
    // The huge sizes must be refused by comparing them with the bytes that remain, before any
    // memory is reserved for them. The string length is stored seven bits per byte, so ff ff 7f
    // means 127 + 127 * 128 + 127 * 16384 = 2097151 bytes. In Cycle, list 3 leads to array 4, then
    // to chapter 5, whose level list is list 3 again.
    return {
        {"NotAStream", {'h', 'e', 'l', 'l', 'o'}, "no header record"},
        {"WrongRootClass",
         NrbfTestStream().Header().Library().SavesClass(1, "Settings").Null().End().Bytes(),
         "root object is a Settings, not Saves"},
        {"RootMissing", NrbfTestStream().Header(5).Library().SavesClass(1).Null().End().Bytes(),
         "root object 5 is missing"},
        {"UnknownRecordType",
         NrbfTestStream().Header().Library().SavesClass(1).Null().Byte(42).Bytes(),
         "unexpected record type 42"},
        {"NoEndRecord", NrbfTestStream().Header().Library().SavesClass(1).Null().Bytes(),
         "stream ends early"},
        {"HugeArrayLength",
         OneChapterUpToLevels().Byte(15).Int32(8).Int32(0x7fffffff).Byte(8).End().Bytes(),
         "array length 2147483647 exceeds the stream"},
        {"HugeMemberCount",
         NrbfTestStream().Header().Library().Byte(5).Int32(1).Text("Saves").Int32(1 << 30).Bytes(),
         "member count 1073741824 exceeds the stream"},
        {"HugeStringLength",
         NrbfTestStream().Header().Byte(12).Int32(2).Byte(0xff).Byte(0xff).Byte(0x7f).Bytes(),
         "stream ends early"},
        {"DanglingReference", OneChapterUpToLevels().End().Bytes(), "refers to missing object 8"},
        {"Cycle",
         NrbfTestStream()
             .Header()
             .Library()
             .SavesClass(1)
             .Ref(3)
             .ListClass(3, "LevelsData")
             .Ref(4)
             .Int32(1)
             .Int32(0)
             .ClassArray(4, 1, "LevelsData")
             .Ref(5)
             .LevelsDataClass(5)
             .Ref(3)
             .Null()
             .End()
             .Bytes(),
         "reference cycle through object 3"},
        {"NullRunPastArrayEnd", OneChapterUpToLevels().ObjectArray(8, 2).Nulls(3).End().Bytes(),
         "null run passes the end of the array"},
        {"NullRunOutsideArray",
         NrbfTestStream().Header().Library().SavesClass(1).Nulls(2).End().Bytes(),
         "run of nulls outside an array"},
        // The fixture of the slow file: primitive arrays of Null elements take no bytes per
        // element, so their declared lengths used to be walked one by one.
        {"NullPrimitiveArray",
         NrbfTestStream().Header().Byte(15).Int32(10).Int32(1).Byte(17).Bytes(),
         "primitive array of element type 17"},
        {"StringPrimitiveArray",
         NrbfTestStream().Header().Byte(15).Int32(10).Int32(1).Byte(18).Bytes(),
         "primitive array of element type 18"},
        {"CountBeyondArray", OneChapterUpToLevels().Int32Array(8, {2}).End().Bytes(),
         "count 2 does not fit its array of 1"},
        {"NullChapter",
         NrbfTestStream()
             .Header()
             .Library()
             .SavesClass(1)
             .Ref(3)
             .ListClass(3, "LevelsData")
             .Ref(4)
             .Int32(1)
             .Int32(0)
             .ClassArray(4, 1, "LevelsData")
             .Null()
             .End()
             .Bytes(),
         "chapter 0 is null"},
        {"DuplicateId",
         OneChapterUpToLevels().Int32Array(8, {1, 2}).String(7, "again").End().Bytes(),
         "object id 7 defined twice"},
        {"UnknownLibrary", NrbfTestStream().Header().Library(3).SavesClass(1).Null().End().Bytes(),
         "unknown library id 2"},
        {"UnknownMetadata", NrbfTestStream().Header().ClassWithId(1, 77).End().Bytes(),
         "unknown class metadata 77"},
        {"MultiDimensionalArray",
         NrbfTestStream().Header().Byte(7).Int32(1).Byte(2).Int32(2).Bytes(),
         "unsupported array shape 2 of rank 2"},
    };
}

INSTANTIATE_TEST_SUITE_P(Streams, NrbfDamaged, testing::ValuesIn(DamagedCases()),
                         [](const auto& info) { return std::string(info.param.label); });

// Each array has one slot, and that slot holds the next array, so the hundred records are nested
// inside each other. The reader needs a depth limit of its own, since input like this would
// otherwise decide how deep its calls go.
TEST(NrbfReader, DeeplyNestedRecordsAreRejected) {
    NrbfTestStream stream;
    stream.Header().Library();
    for (int depth = 0; depth < 100; ++depth) {
        stream.ObjectArray(depth + 10, 1);
    }
    std::string error;
    // The stream also lacks its end record, but the depth must be reported first, not the early
    // end.
    EXPECT_FALSE(NrbfReader::Read(stream.Bytes(), error));
    EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;
}

// Every chapter may be the same object: 300,000 references to one LevelsData in 1.5 MB would
// build 300,000 chapters (about 17 MB, and far more on the way to a cloud text).
TEST(NrbfReader, SharedChaptersCannotBlowUpTheOutput) {
    const std::int32_t chapters = 300000;
    NrbfTestStream stream;
    stream.Header().Library().SavesClass(1).Ref(3);
    stream.ListClass(3, "LevelsData").Ref(4).Int32(chapters).Int32(0);
    stream.ObjectArray(4, chapters);
    for (std::int32_t chapter = 0; chapter < chapters; ++chapter) {
        // A reference takes five bytes, one for the record type and four for the id, so 300,000 of
        // them make the 1.5 MB.
        stream.Ref(5);
    }
    stream.LevelsDataClass(5).Ref(6).Null();
    // One state per chapter gives only 300,000 states, far fewer than in the next test. The
    // chapters themselves have to count towards the size limit, not just their levels.
    stream.ListClass(6, "LevelStateEnum").Ref(8).Int32(1).Int32(0);
    stream.Int32Array(8, {-1});
    std::string error;
    EXPECT_FALSE(NrbfReader::Read(stream.End().Bytes(), error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

TEST(NrbfReader, SharedListsCannotBlowUpTheOutput) {
    // 5000 chapters that all share one list of 1000 levels: 5 million states from a small file.
    NrbfTestStream stream;
    stream.Header().Library().SavesClass(1).Ref(3);
    stream.ListClass(3, "LevelsData").Ref(4).Int32(5000).Int32(0);
    // With 5000 chapters the list is modest by itself. Only the product with the shared level list
    // is large, so the limit has to count a shared list again for each chapter that uses it.
    stream.ClassArray(4, 5000, "LevelsData");
    for (int chapter = 0; chapter < 5000; ++chapter) {
        stream.Ref(5);
    }
    stream.LevelsDataClass(5).Ref(6).Null();
    stream.ListClass(6, "LevelStateEnum").Ref(8).Int32(1000).Int32(0);
    stream.ObjectArray(8, 1000);
    for (int level = 0; level < 1000; ++level) {
        stream.TypedInt32(1);
    }
    std::string error;
    // The reader must refuse this although each declared length fits the stream and each reference
    // resolves.
    EXPECT_FALSE(NrbfReader::Read(stream.End().Bytes(), error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

// A class may list any number of members before the ones the save graph reads, and one object
// may stand for every level or chapter. A look-up per level used to scan the whole member list:
// 100,000 members and 100,000 uses (700 KB) took 27.7 s, the chapter's form two minutes.
TEST(NrbfReader, AClassOfManyMembersUsedByEveryLevelOrChapterIsRead) {
    constexpr std::int32_t kMany = 100000;
    const auto boxedState = [] {
        NrbfTestStream stream = OneChapterUpToLevels(1, kMany);
        stream.ObjectArray(8, kMany);
        for (std::int32_t level = 0; level < kMany; ++level)
            stream.Ref(9);
        return stream.PaddedClass(9, "LevelStateEnum", kMany, {"value__"}).TypedInt32(3).End();
    };
    const auto sharedChapter = [] {
        NrbfTestStream stream;
        stream.Header().Library().SavesClass(1).Ref(3);
        stream.ListClass(3, "LevelsData").Ref(4).Int32(kMany).Int32(0);
        stream.ObjectArray(4, kMany);
        for (std::int32_t chapter = 0; chapter < kMany; ++chapter)
            stream.Ref(5);
        stream.PaddedClass(5, "LevelsData", kMany, {"LevelsState", "name"}).Ref(6).Null();
        stream.ListClass(6, "LevelStateEnum").Ref(8).Int32(1).Int32(0);
        return stream.Int32Array(8, {3}).End();
    };
    const struct {
        const char* name;
        NrbfTestStream stream;
        std::vector<LevelsData> chapters;
    } cases[] = {
        {"boxed state", boxedState(), {{std::vector<std::int32_t>(kMany, 3), ""}}},
        {"shared chapter", sharedChapter(), std::vector<LevelsData>(kMany, {{3}, ""})},
    };
    for (auto c : cases) {
        std::string error;
        const auto read = Read(c.stream.Bytes(), error);
        ASSERT_TRUE(read) << c.name << ": " << error;
        EXPECT_EQ(*read, Chapters(c.chapters)) << c.name;
    }
}

// One name of a megabyte shared by 100 chapters decodes to 100 copies of it: a 1 MB file of 400
// chapters took 1.5 GB, one at the size cap all the memory there is. Names count against the
// decoded size as levels do, on reading and on writing.
TEST(NrbfReader, ALongNameSharedByManyChaptersCannotBlowUpTheOutput) {
    constexpr std::int32_t kChapters = 100;
    const std::string name(1 << 20, 'n');
    NrbfTestStream stream;
    stream.Header().Library().SavesClass(1).Ref(3);
    stream.ListClass(3, "LevelsData").Ref(4).Int32(kChapters).Int32(0);
    stream.ObjectArray(4, kChapters);
    for (std::int32_t chapter = 0; chapter < kChapters; ++chapter)
        stream.Ref(5);
    stream.LevelsDataClass(5).Ref(6).String(7, name);
    stream.ListClass(6, "LevelStateEnum").Ref(8).Int32(1).Int32(0).Int32Array(8, {3});
    std::string error;
    EXPECT_FALSE(NrbfReader::Read(stream.End().Bytes(), error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
    const auto refused = SaveLimits::Check(std::vector<LevelsData>(kChapters, {{3}, name}), 0);
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("four bytes of its name one"), std::string::npos) << *refused;
}

}  // namespace
