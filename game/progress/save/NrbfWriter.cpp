// NrbfWriter: encodes a Saves graph as the stream the .NET binary formatter writes.

#include "game/progress/save/NrbfWriter.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>

#include "game/progress/save/NrbfByteWriter.h"

namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// Turns a chapter list into one byte stream, breadth first, through a queue of objects still to be
// written. Writing an object numbers the objects it refers to, writes references to them and
// queues them, and the main loop drains that queue. Names and boxed level values skip the queue
// and are written in place. The id counter, the queue and the metadata ids are shared state, so
// the order of calls decides both the numbering and the bytes.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;

std::string ListOf(const char* elementClass) {
    return std::string("System.Collections.Generic.List`1[[") + elementClass + ", " +
           nrbf::kGameLibrary + "]]";
}

std::int32_t ArrayLength(std::size_t count, std::int32_t spare) {
    const auto limit = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    // The room left is compared before the sum is made, so nothing overflows: a count of
    // 2147483640 leaves room for 7, and a spare of 8 throws. `spare` must not be negative, as the
    // cast would make it huge; NrbfWriter::Write clamps it to 0.
    if (count > limit || static_cast<std::size_t>(spare) > limit - count) {
        throw std::length_error("list too long for a save file");
    }
    return static_cast<std::int32_t>(count) + spare;
}

// One pass over the graph. Objects are numbered when first referenced and written afterwards
// in that order, as the .NET formatter does; every class after its first instance is written as
// a ClassWithId pointing at the first one's metadata.
class GraphWriter {
  public:
    GraphWriter(const std::vector<LevelsData>* chapters, std::int32_t spare)
        : chapters_(chapters), spare_(spare) {}

    // Meant for one call per GraphWriter: the metadata ids stay set, so a second pass would point
    // at class descriptions absent from its own stream. One chapter with one level and no spare
    // slots is numbered: list 3, its array 4, chapter 5, level list 6, name 7, level array 8,
    // boxed level -9.
    std::vector<std::uint8_t> Write() {
        Header();
        out_.Record(RecordType::BinaryLibrary);
        out_.Int32(kLibraryId);
        out_.String(nrbf::kGameLibrary);
        SavesRecord();
        while (!pending_.empty()) {
            // A copy, because the entry is popped before use and WritePending may push new ones.
            Pending next = pending_.front();
            pending_.pop_front();
            WritePending(next);
        }
        out_.Record(RecordType::MessageEnd);
        return out_.Take();
    }

  private:
    enum class Kind { ChapterList, ChapterArray, Chapter, LevelList, LevelArray };
    // `chapter` is an index into the chapter list, handed from a chapter to its level list and on
    // to that list's array; the chapter list and its array leave it at 0.
    struct Pending {
        Kind kind;
        std::int32_t id;
        std::size_t chapter;
    };

    void Header() {
        out_.Record(RecordType::SerializedStreamHeader);
        out_.Int32(kRootId);
        out_.Int32(-1);  // header id
        out_.Int32(1);   // major version
        out_.Int32(0);   // minor version
    }

    // The id is fixed before the object's bytes exist, so the caller can write a forward Reference
    // to it at once.
    std::int32_t Schedule(Kind kind, std::size_t chapter = 0) {
        std::int32_t id = nextId_++;
        pending_.push_back({kind, id, chapter});
        return id;
    }

    void Reference(std::int32_t id) {
        out_.Record(RecordType::MemberReference);
        out_.Int32(id);
    }

    void SavesRecord() {
        out_.Record(RecordType::ClassWithMembersAndTypes);
        out_.Int32(kRootId);
        out_.String(nrbf::kSavesClass);
        out_.Int32(1);
        out_.String("ChaptersData");
        out_.Type(BinaryType::SystemClass);
        out_.String(ListOf(nrbf::kLevelsDataClass));
        out_.Int32(kLibraryId);
        // An absent list becomes a null member and queues nothing, which is why the queued steps
        // can use chapters_ without a null check. An empty list is still queued and written with a
        // count of 0.
        if (chapters_ == nullptr) {
            out_.Record(RecordType::ObjectNull);
        } else {
            Reference(Schedule(Kind::ChapterList));
        }
    }

    void WritePending(const Pending& next) {
        switch (next.kind) {
            case Kind::ChapterList:
                ListRecord(next, nrbf::kLevelsDataClass, chapters_->size(), chapterListMeta_);
                break;
            case Kind::ChapterArray:
                ChapterArray(next.id);
                break;
            case Kind::Chapter:
                Chapter(next.id, next.chapter);
                break;
            case Kind::LevelList:
                ListRecord(next, nrbf::kLevelStateClass,
                           (*chapters_)[next.chapter].LevelsState.size(), levelListMeta_);
                break;
            case Kind::LevelArray:
                LevelArray(next.id, (*chapters_)[next.chapter].LevelsState);
                break;
        }
    }

    // Starts a class record: the full description the first time, a ClassWithId afterwards.
    // Returns true when the caller must still write the member descriptions.
    bool ClassHeader(RecordType full, std::int32_t id, std::int32_t& metadataId) {
        // 0 means the class is not described yet; it cannot clash with a real id, as the counter
        // starts at 3.
        if (metadataId != 0) {
            out_.Record(RecordType::ClassWithId);
            out_.Int32(id);
            out_.Int32(metadataId);
            return false;
        }
        metadataId = id;
        out_.Record(full);
        out_.Int32(id);
        return true;
    }

    void ListRecord(const Pending& list, const char* elementClass, std::size_t count,
                    std::int32_t& metadataId) {
        if (ClassHeader(RecordType::SystemClassWithMembersAndTypes, list.id, metadataId)) {
            out_.String(ListOf(elementClass));
            out_.Int32(3);
            out_.String("_items");
            out_.String("_size");
            out_.String("_version");
            // The kinds of the three members come first, then their details in the same order. The
            // library id among them belongs to the element class of `_items`; a system class
            // record carries none of its own.
            out_.Type(BinaryType::Class);
            out_.Type(BinaryType::Primitive);
            out_.Type(BinaryType::Primitive);
            out_.String(std::string(elementClass) + "[]");
            out_.Int32(kLibraryId);
            out_.Primitive(PrimitiveType::Int32);
            out_.Primitive(PrimitiveType::Int32);
        }
        const bool isChapterList = list.kind == Kind::ChapterList;
        Reference(Schedule(isChapterList ? Kind::ChapterArray : Kind::LevelArray, list.chapter));
        // Counts only the entries in use, while the array is longer by the spare slots: 3 chapters
        // with a spare of 2 give `_size` 3 and an array of 5.
        out_.Int32(ArrayLength(count, 0));
        out_.Int32(0);  // change counter; readers ignore it
    }

    void ArrayHeader(std::int32_t id, std::int32_t length, const char* elementClass) {
        out_.Record(RecordType::BinaryArray);
        out_.Int32(id);
        out_.Byte(static_cast<std::uint8_t>(nrbf::BinaryArrayType::Single));
        out_.Int32(1);  // rank
        out_.Int32(length);
        out_.Type(BinaryType::Class);
        out_.String(elementClass);
        out_.Int32(kLibraryId);
    }

    void ChapterArray(std::int32_t id) {
        std::int32_t length = ArrayLength(chapters_->size(), spare_);
        ArrayHeader(id, length, nrbf::kLevelsDataClass);
        for (std::size_t chapter = 0; chapter < chapters_->size(); ++chapter) {
            Reference(Schedule(Kind::Chapter, chapter));
        }
        Nulls(spare_);
    }

    // Picks the record by the length of the run: 255 still fits the one-byte count, 256 needs the
    // 32-bit one, and 0 writes nothing.
    void Nulls(std::int32_t count) {
        if (count == 1) {
            out_.Record(RecordType::ObjectNull);
        } else if (count > 1 && count < 256) {
            out_.Record(RecordType::ObjectNullMultiple256);
            out_.Byte(static_cast<std::uint8_t>(count));
        } else if (count >= 256) {
            out_.Record(RecordType::ObjectNullMultiple);
            out_.Int32(count);
        }
    }

    void Chapter(std::int32_t id, std::size_t index) {
        if (ClassHeader(RecordType::ClassWithMembersAndTypes, id, chapterMeta_)) {
            out_.String(nrbf::kLevelsDataClass);
            out_.Int32(2);
            out_.String("LevelsState");
            out_.String("name");
            out_.Type(BinaryType::SystemClass);
            out_.Type(BinaryType::String);
            out_.String(ListOf(nrbf::kLevelStateClass));
            out_.Int32(kLibraryId);
        }
        // The values must follow the member order described above, the list before the name.
        Reference(Schedule(Kind::LevelList, index));
        Name((*chapters_)[index].name);
    }

    // Equal names are written once and referenced afterwards, as .NET does for one string
    // instance (every empty name of the game is the same literal).
    void Name(const std::string& name) {
        auto known = stringIds_.find(name);
        if (known != stringIds_.end()) {
            Reference(known->second);
            return;
        }
        // The string takes its number from the shared counter but is not queued, since its record
        // stands right here as the member's value.
        std::int32_t id = nextId_++;
        stringIds_.emplace(name, id);
        out_.Record(RecordType::BinaryObjectString);
        out_.Int32(id);
        out_.String(name);
    }

    void LevelArray(std::int32_t id, const std::vector<std::int32_t>& levels) {
        std::int32_t length = ArrayLength(levels.size(), spare_);
        ArrayHeader(id, length, nrbf::kLevelStateClass);
        for (std::int32_t slot = 0; slot < length; ++slot) {
            const auto index = static_cast<std::size_t>(slot);
            // Spare slots get a boxed 0, not a null: two levels with a spare of 1 write three
            // boxes, the last holding 0.
            BoxedLevelState(index < levels.size() ? levels[index] : 0);
        }
    }

    // An enum value inside an object array is a boxed value type: an inline class record with
    // the single member "value__" and a negative object id.
    void BoxedLevelState(std::int32_t value) {
        // Negating the next number keeps it from being used twice. enumMeta_ therefore holds a
        // negative id, which later boxes name as their metadata.
        std::int32_t id = -(nextId_++);
        if (ClassHeader(RecordType::ClassWithMembersAndTypes, id, enumMeta_)) {
            out_.String(nrbf::kLevelStateClass);
            out_.Int32(1);
            out_.String(nrbf::kEnumValueMember);
            out_.Type(BinaryType::Primitive);
            out_.Primitive(PrimitiveType::Int32);
            out_.Int32(kLibraryId);
        }
        out_.Int32(value);
    }

    const std::vector<LevelsData>* chapters_;
    std::int32_t spare_;
    NrbfByteWriter out_;
    std::deque<Pending> pending_;
    std::int32_t nextId_ = kLibraryId + 1;
    std::int32_t chapterListMeta_ = 0;
    std::int32_t levelListMeta_ = 0;
    std::int32_t chapterMeta_ = 0;
    std::int32_t enumMeta_ = 0;
    std::map<std::string, std::int32_t> stringIds_;
};

}  // namespace

std::vector<std::uint8_t> NrbfWriter::Write(const Saves& saves) const {
    // Borrowed from `saves`, which outlives the temporary GraphWriter; null stands for an absent
    // list.
    const std::vector<LevelsData>* chapters =
        saves.ChaptersData.has_value() ? &*saves.ChaptersData : nullptr;
    return GraphWriter(chapters, std::max(spareCapacity_, 0)).Write();
}
