// The decoded records of a save stream, kept in flat arrays.

#include "game/progress/save/NrbfObjectTable.h"

#include <algorithm>

#include "game/progress/save/NrbfError.h"

namespace {

// A stream of the save graph names two libraries at most (the game's and the core library);
// anything near this is not a save.
constexpr std::size_t kMaxLibraries = 256;

}  // namespace

// The adding methods that charge the budget call this before they store anything, so a refused
// record never grows the arrays. A stream of 1000 bytes may spend 1000 * 6 + 65536 = 71536 bytes;
// reaching the budget exactly is still allowed.
void NrbfObjectTable::Spend(std::size_t bytes) {
    spent_ += bytes;
    if (spent_ > budget_) {
        throw NrbfError("the stream decodes to more than " + std::to_string(budget_) +
                        " bytes of records, far more than a save holds");
    }
}

// Returns a position rather than a view, because text_ may move when it grows. With 10 characters
// stored, adding "name" gives begin 10 and size 4.
NrbfObjectTable::TextRef NrbfObjectTable::AddText(std::string_view text) {
    Spend(text.size());
    TextRef ref{static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(text.size())};
    text_.append(text);
    return ref;
}

void NrbfObjectTable::AddLibrary(std::int32_t id, const std::string& where) {
    if (libraries_.size() >= kMaxLibraries) {
        throw NrbfError("more than " + std::to_string(kMaxLibraries) + " libraries " + where);
    }
    if (!libraries_.insert(id).second) {
        throw NrbfError("library id " + std::to_string(id) + " defined twice " + where);
    }
}

// Names and types grow together, so one index serves both arrays.
void NrbfObjectTable::AddMember(TextRef name, MemberType type) {
    Spend(sizeof name + sizeof type);
    memberNames_.push_back(name);
    memberTypes_.push_back(type);
}

std::size_t NrbfObjectTable::AddClass(std::int32_t objectId, const NrbfClassInfo& info) {
    Spend(sizeof info + 32);  // and about as much for its entry in the index by object
    classes_.push_back(info);
    // A repeated object id replaces the earlier entry here; the parser also adds an object under
    // that id, so Seal refuses the stream in the end.
    classByObject_[objectId] = static_cast<std::uint32_t>(classes_.size() - 1);
    return classes_.size() - 1;
}

void NrbfObjectTable::AddObject(std::int32_t id, NrbfObject object,
                                std::span<const NrbfValue> values) {
    // The sizeof does not evaluate front(), so an empty index is no problem here.
    Spend(sizeof object + sizeof objectIndex_.front() + values.size_bytes());
    // Whatever the caller put in these two fields is overwritten: the values are appended as one
    // block and found again by its start and length.
    object.firstValue = static_cast<std::uint32_t>(values_.size());
    object.valueCount = static_cast<std::uint32_t>(values.size());
    values_.insert(values_.end(), values.begin(), values.end());
    objectIndex_.emplace_back(id, static_cast<std::uint32_t>(objects_.size()));
    objects_.push_back(object);
}

void NrbfObjectTable::Seal() {
    // Sorting puts equal ids side by side for the duplicate check and gives FindObject the order
    // its binary search needs.
    std::sort(objectIndex_.begin(), objectIndex_.end());
    auto twice =
        std::adjacent_find(objectIndex_.begin(), objectIndex_.end(),
                           [](const auto& a, const auto& b) { return a.first == b.first; });
    if (twice != objectIndex_.end()) {
        throw NrbfError("object id " + std::to_string(twice->first) + " defined twice");
    }
}

const NrbfObject* NrbfObjectTable::FindObject(std::int32_t id) const {
    // Position 0 makes this the smallest pair with that id, so the search lands on the object's
    // entry if there is one.
    auto found = std::lower_bound(objectIndex_.begin(), objectIndex_.end(),
                                  std::pair<std::int32_t, std::uint32_t>(id, 0));
    if (found == objectIndex_.end() || found->first != id) {
        return nullptr;
    }
    return &objects_[found->second];
}

// Uses the hash map and not the sorted index, so it already works while records are being added.
long NrbfObjectTable::FindClassOf(std::int32_t objectId) const {
    auto found = classByObject_.find(objectId);
    return found == classByObject_.end() ? -1 : static_cast<long>(found->second);
}

std::string_view NrbfObjectTable::MemberName(const NrbfClassInfo& info, std::size_t member) const {
    return Text(memberNames_[info.firstMember + member]);
}

NrbfObjectTable::MemberType NrbfObjectTable::MemberTypeOf(const NrbfClassInfo& info,
                                                          std::size_t member) const {
    return memberTypes_[info.firstMember + member];
}

// The view is valid only until the next AddObject. For an array it can be shorter than `length`,
// since a null run takes one value.
std::span<const NrbfValue> NrbfObjectTable::Values(const NrbfObject& object) const {
    return {values_.data() + object.firstValue, object.valueCount};
}
