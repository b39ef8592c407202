// NrbfObjectTable: every object, class description and library a stream defines, by id.

#include "game/progress/save/NrbfObjectTable.h"

#include "game/progress/save/NrbfError.h"

void NrbfObjectTable::AddObject(std::int32_t id, NrbfObject object, const std::string& where) {
    if (!objects_.emplace(id, std::move(object)).second) {
        throw NrbfError("object id " + std::to_string(id) + " defined twice " + where);
    }
}

void NrbfObjectTable::AddLibrary(std::int32_t id, const std::string& where) {
    if (!libraries_.insert(id).second) {
        throw NrbfError("library id " + std::to_string(id) + " defined twice " + where);
    }
}

std::size_t NrbfObjectTable::AddClass(std::int32_t objectId, NrbfClassInfo info) {
    classes_.push_back(std::move(info));
    classByObject_[objectId] = classes_.size() - 1;
    return classes_.size() - 1;
}

const NrbfObject* NrbfObjectTable::FindObject(std::int32_t id) const {
    auto found = objects_.find(id);
    return found == objects_.end() ? nullptr : &found->second;
}

long NrbfObjectTable::FindClassOf(std::int32_t objectId) const {
    auto found = classByObject_.find(objectId);
    return found == classByObject_.end() ? -1 : static_cast<long>(found->second);
}
