// Decoding crafted save streams at the reader's size cap: each case is the shape that used to
// cost the most time or memory per byte. All must end (accepted or refused) in well under half
// a second; the 400 KB stream of Null-element arrays, which took 14 s, in under 50 ms.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "game/progress/save/NrbfByteWriter.h"
#include "game/progress/save/NrbfReader.h"
#include "game/progress/save/NrbfWriter.h"

namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

constexpr std::size_t kCap = NrbfReader::kMaxStreamBytes;

void Header(NrbfByteWriter& out) {
    out.Record(RecordType::SerializedStreamHeader);
    out.Int32(1);
    out.Int32(-1);
    out.Int32(1);
    out.Int32(0);
}

// Repeats `record` after the header until the stream would pass `size`, then ends it.
std::vector<std::uint8_t> Filled(std::size_t size, std::size_t recordBytes,
                                 const std::function<void(NrbfByteWriter&, int)>& record) {
    NrbfByteWriter out;
    Header(out);
    const std::size_t count = (size - 40) / recordBytes;
    for (std::size_t k = 0; k < count; ++k)
        record(out, static_cast<int>(k) + 10);
    out.Record(RecordType::MessageEnd);
    return out.Take();
}

// The reproduction: every record a primitive array of Null elements whose length is every
// byte left.
std::vector<std::uint8_t> NullElementArrays(std::size_t size) {
    const std::size_t total = (size - 40) / 10 * 10 + 17;
    std::size_t at = 17;
    return Filled(size, 10, [&](NrbfByteWriter& out, int id) {
        out.Record(RecordType::ArraySinglePrimitive);
        out.Int32(id);
        out.Int32(static_cast<std::int32_t>(total - (at + 9)));
        out.Primitive(PrimitiveType::Null);
        at += 10;
    });
}

// One class whose members are all empty names holding null.
std::vector<std::uint8_t> EmptyMemberNames() {
    NrbfByteWriter out;
    Header(out);
    const std::int32_t members = static_cast<std::int32_t>((kCap - 64) / 2);
    out.Record(RecordType::SystemClassWithMembers);
    out.Int32(1);
    out.String("Saves");
    out.Int32(members);
    for (std::int32_t m = 0; m < members; ++m)
        out.String("");
    for (std::int32_t m = 0; m < members; ++m)
        out.Record(RecordType::ObjectNull);
    out.Record(RecordType::MessageEnd);
    return out.Take();
}

std::vector<std::uint8_t> EmptyStrings() {
    return Filled(kCap, 6, [](NrbfByteWriter& out, int id) {
        out.Record(RecordType::BinaryObjectString);
        out.Int32(id);
        out.String("");
    });
}

std::vector<std::uint8_t> BareClassInstances() {
    NrbfByteWriter out;
    Header(out);
    out.Record(RecordType::SystemClassWithMembers);
    out.Int32(5);
    out.String("C");
    out.Int32(0);
    for (std::size_t k = 0; k < (kCap - 64) / 9; ++k) {
        out.Record(RecordType::ClassWithId);
        out.Int32(static_cast<std::int32_t>(k) + 10);
        out.Int32(5);
    }
    out.Record(RecordType::MessageEnd);
    return out.Take();
}

std::vector<std::uint8_t> NullRecordsInAnArray() {
    NrbfByteWriter out;
    Header(out);
    const auto length = static_cast<std::int32_t>(kCap - 64);
    out.Record(RecordType::ArraySingleObject);
    out.Int32(10);
    out.Int32(length);
    for (std::int32_t k = 0; k < length; ++k)
        out.Record(RecordType::ObjectNull);
    out.Record(RecordType::MessageEnd);
    return out.Take();
}

// Every chapter the same LevelsData object, as many references as fit.
std::vector<std::uint8_t> SharedChapters() {
    const auto chapters = static_cast<std::int32_t>((kCap - 4096) / 5);
    NrbfByteWriter out;
    Header(out);
    out.Record(RecordType::BinaryLibrary);
    out.Int32(2);
    out.String("L");
    out.Record(RecordType::SystemClassWithMembers);
    out.Int32(1);
    out.String("Saves");
    out.Int32(1);
    out.String("ChaptersData");
    out.Record(RecordType::SystemClassWithMembersAndTypes);
    out.Int32(3);
    out.String("List");
    out.Int32(3);
    for (const char* member : {"_items", "_size", "_version"})
        out.String(member);
    out.Type(BinaryType::Object);
    out.Type(BinaryType::Primitive);
    out.Type(BinaryType::Primitive);
    out.Primitive(PrimitiveType::Int32);
    out.Primitive(PrimitiveType::Int32);
    out.Record(RecordType::MemberReference);
    out.Int32(4);
    out.Int32(chapters);
    out.Int32(0);
    out.Record(RecordType::ArraySingleObject);
    out.Int32(4);
    out.Int32(chapters);
    for (std::int32_t chapter = 0; chapter < chapters; ++chapter) {
        out.Record(RecordType::MemberReference);
        out.Int32(5);
    }
    out.Record(RecordType::SystemClassWithMembers);
    out.Int32(5);
    out.String("LevelsData");
    out.Int32(2);
    out.String("LevelsState");
    out.String("name");
    out.Record(RecordType::ObjectNull);
    out.Record(RecordType::ObjectNull);
    out.Record(RecordType::MessageEnd);
    return out.Take();
}

// A genuine save near the cap: the largest progress our writer can put in 8 MiB.
std::vector<std::uint8_t> LargestRealSave() {
    Saves saves;
    saves.ChaptersData.emplace();
    const std::size_t levels = (kCap - 4096) / 13 / 8;  // each level a boxed value of 13 bytes
    for (int chapter = 0; chapter < 8; ++chapter)
        saves.ChaptersData->push_back({std::vector<std::int32_t>(levels, 3), ""});
    return NrbfWriter().Write(saves);
}

void Decode(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
    std::string error;
    for (auto _ : state) {
        auto saves = NrbfReader::Read(bytes, error);
        benchmark::DoNotOptimize(saves);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.SetLabel(error.empty() ? "accepted" : error.substr(0, 60));
}

void BM_SaveDecodeSlowFileOf400KB(benchmark::State& state) {
    Decode(state, NullElementArrays(400000));
}
BENCHMARK(BM_SaveDecodeSlowFileOf400KB)->Unit(benchmark::kMillisecond);

void BM_SaveDecodeAtCap(benchmark::State& state, std::vector<std::uint8_t> (*make)()) {
    Decode(state, make());
}
BENCHMARK_CAPTURE(BM_SaveDecodeAtCap, NullElementArrays, [] {
    return NullElementArrays(kCap);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveDecodeAtCap, EmptyMemberNames, EmptyMemberNames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveDecodeAtCap, EmptyStrings, EmptyStrings)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveDecodeAtCap, BareClassInstances, BareClassInstances)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveDecodeAtCap, NullRecordsInAnArray, NullRecordsInAnArray)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveDecodeAtCap, SharedChapters, SharedChapters)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveDecodeAtCap, LargestRealSave, LargestRealSave)
    ->Unit(benchmark::kMillisecond);

}  // namespace
