// NrbfGraphBuilder: turns a parsed object table into the save graph.

#include "game/progress/save/NrbfGraphBuilder.h"

#include <algorithm>
#include <string_view>

#include "game/progress/save/NrbfError.h"
#include "game/progress/save/NrbfFormat.h"
#include "game/progress/save/SaveLimits.h"

namespace {

// The names of NrbfGraphBuilder::Known, in its order.
constexpr std::string_view kKnownNames[] = {"ChaptersData", "_size",       "_items",
                                            "name",         "LevelsState", nrbf::kEnumValueMember};

}  // namespace

// Walks from the root object down to single level states, checking each object's kind as it is
// reached. Build opens the root, Chapters and Chapter go down one layer each, and both use
// ListItems, which unpacks a list object and hands its items to a callback. Resolve, ClassObject
// and Member do the lookups and raise NrbfError when the shape is wrong. Two pieces of state span
// the walk: path_, the ids of the objects open at the moment, which Visit pushes and pops, and
// decodedEntries_, which only grows during a build.
NrbfGraphBuilder::Visit::Visit(NrbfGraphBuilder& builder, std::int32_t id) : builder_(builder) {
    auto& path = builder_.path_;
    // Only objects still open count, so two chapters may share one level list without being taken
    // for a cycle. The path holds six ids at most (root, chapter list, its array, chapter, level
    // list, its array), so a linear search is enough.
    if (std::find(path.begin(), path.end(), id) != path.end()) {
        throw NrbfError("reference cycle through object " + std::to_string(id));
    }
    // Pushed only after the check: when the constructor throws, the destructor does not run, so
    // nothing would pop the id again.
    path.push_back(id);
}

Saves NrbfGraphBuilder::Build() {
    NrbfValue root{NrbfValue::Kind::Reference, table_.rootId};
    Visit visit(*this, table_.rootId);
    const NrbfObject& saves = ClassObject(root, "root object");
    const std::string className(table_.Text(table_.Class(saves.classIndex).name));
    if (className != nrbf::kSavesClass) {
        throw NrbfError("root object is a " + className + ", not Saves");
    }
    const NrbfValue& list = Member(saves, Known::ChaptersData, "Saves");
    Saves result;
    if (list.kind != NrbfValue::Kind::Null) {
        result.ChaptersData = Chapters(list);
    }
    return result;
}

// Follows a reference to its object and never returns null; `what` names the value in the error
// text. Int32 values and nulls are refused first, because their `number` is a value or a run
// length and not an object id.
const NrbfObject& NrbfGraphBuilder::Resolve(const NrbfValue& value, const std::string& what) {
    if (value.kind != NrbfValue::Kind::Reference) {
        throw NrbfError(what + " is not an object");
    }
    const NrbfObject* object = table_.FindObject(value.number);
    if (object == nullptr) {
        throw NrbfError(what + " refers to missing object " + std::to_string(value.number));
    }
    return *object;
}

const NrbfObject& NrbfGraphBuilder::ClassObject(const NrbfValue& value, const std::string& what) {
    const NrbfObject& object = Resolve(value, what);
    if (object.kind != NrbfObject::Kind::Class) {
        throw NrbfError(what + " is not a class instance");
    }
    return object;
}

const NrbfGraphBuilder::KnownSlots& NrbfGraphBuilder::SlotsOf(std::uint32_t classIndex) {
    auto [found, added] = slots_.try_emplace(classIndex);
    KnownSlots& slots = found->second;
    if (!added)
        return slots;
    slots.fill(-1);
    const NrbfClassInfo& info = table_.Class(classIndex);
    for (std::uint32_t index = 0; index < info.memberCount; ++index) {
        const std::string_view name = table_.MemberName(info, index);
        for (std::size_t known = 0; known < kKnownCount; ++known)
            if (slots[known] < 0 && name == kKnownNames[known])  // the first of a name counts
                slots[known] = static_cast<std::int32_t>(index);
    }
    return slots;
}

const NrbfValue* NrbfGraphBuilder::FindMember(const NrbfObject& object, Known member) {
    const std::int32_t slot = SlotsOf(object.classIndex)[static_cast<std::size_t>(member)];
    return slot < 0 ? nullptr : &table_.Values(object)[static_cast<std::size_t>(slot)];
}

const NrbfValue& NrbfGraphBuilder::Member(const NrbfObject& object, Known member,
                                          const std::string& what) {
    const NrbfValue* value = FindMember(object, member);
    if (value == nullptr) {
        throw NrbfError(what + " has no member " +
                        std::string(kKnownNames[static_cast<std::size_t>(member)]));
    }
    return *value;
}

void NrbfGraphBuilder::ListItems(const NrbfValue& listValue, const std::string& what,
                                 std::size_t costEach,
                                 const std::function<void(const NrbfValue&, std::int32_t)>& each) {
    const NrbfObject& list = ClassObject(listValue, what);
    Visit visitList(*this, listValue.number);
    const NrbfValue& size = Member(list, Known::Size, what);
    const NrbfValue& items = Member(list, Known::Items, what);
    if (size.kind != NrbfValue::Kind::Int32) {
        throw NrbfError(what + " has no Int32 count");
    }
    if (items.kind == NrbfValue::Kind::Null) {
        if (size.number != 0) {
            throw NrbfError(what + " counts " + std::to_string(size.number) +
                            " items but has none");
        }
        return;
    }
    const NrbfObject& array = Resolve(items, what + " items");
    Visit visitArray(*this, items.number);
    if (array.kind != NrbfObject::Kind::Array) {
        throw NrbfError(what + " items are not an array");
    }
    if (size.number < 0 || size.number > array.length) {
        throw NrbfError(what + " count " + std::to_string(size.number) +
                        " does not fit its array of " + std::to_string(array.length));
    }
    Spend(static_cast<std::size_t>(size.number) * costEach);
    std::int32_t index = 0;
    for (const NrbfValue& element : table_.Values(array)) {
        if (element.kind == NrbfValue::Kind::OtherPrimitive && index < size.number) {
            throw NrbfError(what + " items are not Int32 values");
        }
        std::int32_t covers = element.kind == NrbfValue::Kind::Null ? element.number : 1;
        for (std::int32_t slot = 0; slot < covers && index < size.number; ++slot) {
            each(element, index++);
        }
        if (index >= size.number) {
            return;
        }
    }
}

std::vector<LevelsData> NrbfGraphBuilder::Chapters(const NrbfValue& list) {
    std::vector<LevelsData> chapters;
    ListItems(list, "chapter list", SaveLimits::kChapterCost,
              [&](const NrbfValue& item, std::int32_t index) {
                  chapters.push_back(Chapter(item, index));
              });
    return chapters;
}

LevelsData NrbfGraphBuilder::Chapter(const NrbfValue& value, std::int32_t index) {
    const std::string what = "chapter " + std::to_string(index);
    if (value.kind == NrbfValue::Kind::Null) {
        throw NrbfError(what + " is null");
    }
    const NrbfObject& chapter = ClassObject(value, what);
    Visit visit(*this, value.number);
    const std::string className(table_.Text(table_.Class(chapter.classIndex).name));
    if (className != nrbf::kLevelsDataClass) {
        throw NrbfError(what + " is a " + className + ", not LevelsData");
    }
    LevelsData result;
    result.name = Name(Member(chapter, Known::Name, what), what + " name");
    const NrbfValue& levels = Member(chapter, Known::LevelsState, what);
    if (levels.kind == NrbfValue::Kind::Null) {
        throw NrbfError(what + " has no level list");
    }
    const std::string listName = what + " level list";
    ListItems(levels, listName, 1, [&](const NrbfValue& item, std::int32_t level) {
        result.LevelsState.push_back(LevelState(item, listName, level));
    });
    return result;
}

std::int32_t NrbfGraphBuilder::LevelState(const NrbfValue& value, const std::string& listName,
                                          std::int32_t level) {
    // The message is composed only on failure: this runs once per level of every chapter.
    auto where = [&] { return listName + " item " + std::to_string(level); };
    const NrbfValue* number = &value;
    if (value.kind == NrbfValue::Kind::Reference) {
        // A boxed enum value: a class instance whose one member "value__" holds the number.
        // Nothing is followed from it, so it cannot close a cycle.
        const NrbfObject* boxed = table_.FindObject(value.number);
        bool isClass = boxed != nullptr && boxed->kind == NrbfObject::Kind::Class;
        number = isClass ? FindMember(*boxed, Known::EnumValue) : nullptr;
        if (number == nullptr) {
            const std::string what = where();
            number = &Member(ClassObject(value, what), Known::EnumValue, what);
        }
    }
    if (number->kind != NrbfValue::Kind::Int32) {
        throw NrbfError(where() + " is not an Int32 level state");
    }
    // A value outside the known states is kept as it is: the menu leaves that one button alone,
    // and writing the list back must not change what a later version may mean by it.
    return number->number;
}

std::string NrbfGraphBuilder::Name(const NrbfValue& value, const std::string& what) {
    if (value.kind == NrbfValue::Kind::Null) {
        return {};  // a chapter whose name was never set
    }
    const NrbfObject& text = Resolve(value, what);
    if (text.kind != NrbfObject::Kind::String) {
        throw NrbfError(what + " is not a string");
    }
    // Counted before it is copied: one long name shared by every chapter would otherwise be
    // copied into each of them, terabytes from a file of a few megabytes.
    Spend(SaveLimits::NameCost(text.text.size));
    return std::string(table_.Text(text.text));
}

// The total runs over the whole build, so a list of 30 levels shared by two chapters counts as 60.
void NrbfGraphBuilder::Spend(std::size_t entries) {
    decodedEntries_ += entries;
    // Two chapters may share one level list in a valid stream, so the output can be larger than
    // the stream; this bounds what a small crafted file can make us allocate.
    if (decodedEntries_ > SaveLimits::kMaxEntries) {
        throw NrbfError("decoded graph too large");
    }
}
