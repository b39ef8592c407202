#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/progress/save/NrbfObjectTable.h"
#include "game/progress/save/Saves.h"

// Turns a parsed object table into the save graph, checking every object against the shape it
// must have: the root a Saves, its list a list of LevelsData, each chapter's list one of level
// states. Nothing else is ever built. Missing objects, reference cycles and wrong kinds raise
// NrbfError with the reason; a level state outside the known ones is kept as it is.
class NrbfGraphBuilder {
  public:
    explicit NrbfGraphBuilder(const NrbfObjectTable& table) : table_(table) {}

    Saves Build();

  private:
    // The members the save graph reads, by name.
    enum class Known : std::uint8_t { ChaptersData, Size, Items, Name, LevelsState, EnumValue };
    static constexpr std::size_t kKnownCount = 6;
    // Where each known member sits in a class's member list (-1 when it has none).
    using KnownSlots = std::array<std::int32_t, kKnownCount>;

    // Marks an object as being built while it is in scope, to catch reference cycles.
    class Visit {
      public:
        Visit(NrbfGraphBuilder& builder, std::int32_t id);
        ~Visit() { builder_.path_.pop_back(); }
        Visit(const Visit&) = delete;
        Visit& operator=(const Visit&) = delete;

      private:
        NrbfGraphBuilder& builder_;
    };

    const NrbfObject& Resolve(const NrbfValue& value, const std::string& what);
    const NrbfObject& ClassObject(const NrbfValue& value, const std::string& what);
    const KnownSlots& SlotsOf(std::uint32_t classIndex);
    const NrbfValue* FindMember(const NrbfObject& object, Known member);
    const NrbfValue& Member(const NrbfObject& object, Known member, const std::string& what);
    // Calls `each` with the first `_size` elements of a list object, nulls included.
    // `costEach`: what one item counts against the entry budget (SaveLimits).
    void ListItems(const NrbfValue& list, const std::string& what, std::size_t costEach,
                   const std::function<void(const NrbfValue&, std::int32_t)>& each);
    std::vector<LevelsData> Chapters(const NrbfValue& list);
    LevelsData Chapter(const NrbfValue& value, std::int32_t index);
    std::int32_t LevelState(const NrbfValue& value, const std::string& listName,
                            std::int32_t level);
    std::string Name(const NrbfValue& value, const std::string& what);
    void Spend(std::size_t entries);

    const NrbfObjectTable& table_;
    std::vector<std::int32_t> path_;
    // Filled once per class on its first look-up: a class of many members shared by many
    // objects is scanned once, not once per object, so decoding stays linear in the stream.
    std::unordered_map<std::uint32_t, KnownSlots> slots_;
    std::size_t decodedEntries_ = 0;
};
