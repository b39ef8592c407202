#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/progress/save/NrbfClassInfo.h"
#include "game/progress/save/NrbfObject.h"
#include "game/progress/save/NrbfValue.h"

// Every object, class description and library a stream defines, by id. Everything is kept in a
// few flat arrays (objects, values, texts, member descriptions), never one allocation per
// record, and what they hold is counted against a budget of a few times the stream's size: a
// real save (even the .NET formatter's, one boxed object per level) needs under four, while a
// crafted stream of empty names or bare records is refused before it can take more.
class NrbfObjectTable {
  public:
    using TextRef = NrbfClassInfo::TextRef;
    using MemberType = NrbfClassInfo::MemberType;

    static constexpr std::size_t kBudgetPerStreamByte = 6;
    static constexpr std::size_t kBudgetBase = std::size_t{64} << 10;

    explicit NrbfObjectTable(std::size_t streamBytes)
        : budget_(streamBytes * kBudgetPerStreamByte + kBudgetBase) {}

    std::int32_t rootId = 0;

    // Building, record by record. These raise NrbfError with `where` in the reason on a
    // duplicate library and on more libraries than any save stream has.
    TextRef AddText(std::string_view text);
    void AddLibrary(std::int32_t id, const std::string& where);
    void AddMember(TextRef name, MemberType type);
    void SetMemberType(std::size_t member, MemberType type) { memberTypes_[member] = type; }
    std::size_t AddClass(std::int32_t objectId, const NrbfClassInfo& info);
    void AddObject(std::int32_t id, NrbfObject object, std::span<const NrbfValue> values);
    // Called once every record is in: makes objects findable by id; raises NrbfError on an id
    // defined twice.
    void Seal();
    std::uint32_t MemberCount() const { return static_cast<std::uint32_t>(memberNames_.size()); }

    // Reading (FindObject only after Seal).
    const NrbfObject* FindObject(std::int32_t id) const;
    // Index of the class described by the record of object `objectId`, or -1.
    long FindClassOf(std::int32_t objectId) const;
    bool HasLibrary(std::int32_t id) const { return libraries_.contains(id); }
    const NrbfClassInfo& Class(std::size_t index) const { return classes_[index]; }
    std::string_view Text(TextRef text) const { return {text_.data() + text.begin, text.size}; }
    std::string_view MemberName(const NrbfClassInfo& info, std::size_t member) const;
    MemberType MemberTypeOf(const NrbfClassInfo& info, std::size_t member) const;
    std::span<const NrbfValue> Values(const NrbfObject& object) const;

  private:
    void Spend(std::size_t bytes);

    std::size_t budget_;
    std::size_t spent_ = 0;
    std::vector<NrbfObject> objects_;
    std::vector<std::pair<std::int32_t, std::uint32_t>> objectIndex_;  // id, position; sorted
    std::vector<NrbfValue> values_;
    std::string text_;
    std::vector<NrbfClassInfo> classes_;
    std::vector<TextRef> memberNames_;
    std::vector<MemberType> memberTypes_;
    std::unordered_map<std::int32_t, std::uint32_t> classByObject_;
    std::set<std::int32_t> libraries_;
};
