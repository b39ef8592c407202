#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/progress/save/NrbfClassInfo.h"
#include "game/progress/save/NrbfObject.h"

// Every object, class description and library a stream defines, by id.
class NrbfObjectTable {
  public:
    std::int32_t rootId = 0;

    // Raise NrbfError with `where` in the reason on a duplicate id.
    void AddObject(std::int32_t id, NrbfObject object, const std::string& where);
    void AddLibrary(std::int32_t id, const std::string& where);
    std::size_t AddClass(std::int32_t objectId, NrbfClassInfo info);

    const NrbfObject* FindObject(std::int32_t id) const;
    // Index of the class described by the record of object `objectId`, or -1.
    long FindClassOf(std::int32_t objectId) const;
    bool HasLibrary(std::int32_t id) const { return libraries_.contains(id); }
    const NrbfClassInfo& Class(std::size_t index) const { return classes_[index]; }

  private:
    std::map<std::int32_t, NrbfObject> objects_;
    // A deque keeps references to earlier classes valid while nested records add more.
    std::deque<NrbfClassInfo> classes_;
    std::map<std::int32_t, std::size_t> classByObject_;
    std::set<std::int32_t> libraries_;
};
