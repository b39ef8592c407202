// ConnectorIndex: the connection manager's fast form of the depth-first path search.

#include "game/water/ConnectorIndex.h"

#include "engine/core/Transform.h"
#include "game/water/ModuleConnector.h"

namespace aqueduct {

// Ids are handed out in order of first sight, and an id is also the index of the connector in
// connectorOfId_, transformOfId_ and groupOfId_, so these three must grow together. A connector
// seen before gets its old id back, and null gets kNone.
std::uint32_t ConnectorIndex::Number(const engine::Ref<ModuleConnector>& connector) {
    const ModuleConnector* key = connector.get();
    if (!key)
        return kNone;
    auto [it, added] = ids_.try_emplace(key, static_cast<std::uint32_t>(connectorOfId_.size()));
    if (added) {
        connectorOfId_.push_back(connector);
        transformOfId_.push_back(&connector->transform());
        groupOfId_.push_back(kNone);
    }
    return it->second;
}

// The modules are numbered before the groups, so a connector found only in a group gets an id
// after theirs. The address of the modules list is kept, not a copy: TakeSnapshot reads the list
// again, so it must outlive this numbering.
void ConnectorIndex::Rebuild(const ConnectorList& modules,
                             const std::vector<ConnectorList>& groups) {
    modules_ = &modules;
    moduleCount_ = modules.size();
    ids_.clear();
    connectorOfId_.clear();
    transformOfId_.clear();
    groupOfId_.clear();
    moduleIds_.clear();
    groupMembers_.clear();
    groupSizes_.clear();
    ids_.reserve(modules.size());
    for (const auto& connector : modules)
        moduleIds_.push_back(Number(connector));
    for (std::size_t g = 0; g < groups.size(); ++g) {
        groupSizes_.push_back(groups[g].size());
        auto& members = groupMembers_.emplace_back();
        for (const auto& connector : groups[g]) {
            const std::uint32_t id = Number(connector);
            members.push_back({connector, id});
            // The first group wins: a connector held by groups 1 and 3 stays with group 1. A null
            // entry has no id and must not be used as an index here.
            if (id != kNone && groupOfId_[id] == kNone)
                groupOfId_[id] = static_cast<std::uint32_t>(g);
        }
    }
}

bool ConnectorIndex::Describes(const ConnectorList& modules,
                               const std::vector<ConnectorList>& groups) const {
    // The counts come first because the check of the end connectors below relies on them: with
    // equal counts, a non-empty modules list means that moduleIds_ has a front and a back.
    if (modules_ != &modules || moduleCount_ != modules.size() ||
        groupSizes_.size() != groups.size())
        return false;
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (groupSizes_[g] != groups[g].size())
            return false;
    if (!modules.empty() && (modules.front().get() != connectorOfId_[moduleIds_.front()].get() ||
                             modules.back().get() != connectorOfId_[moduleIds_.back()].get()))
        return false;
    return true;
}

std::uint32_t ConnectorIndex::IdOf(const ModuleConnector* connector) const {
    if (!connector)
        return kNone;
    auto it = ids_.find(connector);
    // A connector at the address of one that no longer lives is not the one we numbered.
    if (it == ids_.end() || connectorOfId_[it->second].get() != connector)
        return kNone;
    return it->second;
}

// World positions computed exactly as Transform::position() does (the parent's
// localToWorldMatrix, which is its own parent's matrix times its local matrix), sharing the
// matrices of the piece and of the cell between the connectors that come one after another.
void ConnectorIndex::TakeSnapshot() {
    const ConnectorList& modules = *modules_;
    positionOfId_.resize(connectorOfId_.size());
    const engine::Transform* lastParent = nullptr;
    const engine::Transform* lastGrandparent = nullptr;
    glm::mat4 parentMatrix(1.0f);
    glm::mat4 grandparentMatrix(1.0f);
    for (std::size_t id = 0; id < connectorOfId_.size(); ++id) {
        // The plain transform pointer may be followed only while the connector lives, so the Ref
        // is tested first. A dead connector gets no new position, and moduleLives_ keeps it out of
        // the grid.
        const engine::Transform* t = connectorOfId_[id] ? transformOfId_[id] : nullptr;
        if (!t)
            continue;
        const engine::Transform* parent = t->parent();
        if (!parent) {
            positionOfId_[id] = t->localPosition;
            continue;
        }
        // The parent is not null here, so the first connector with a parent computes its matrix.
        // Four connectors of one piece in a row then cost one matrix product instead of four.
        if (parent != lastParent) {
            const engine::Transform* grandparent = parent->parent();
            if (!grandparent) {
                parentMatrix = parent->localMatrix();
            } else {
                // The matrix and the pointer it belongs to change together. A parent without a
                // grandparent leaves both alone, so the pair still matches for the next piece.
                if (grandparent != lastGrandparent) {
                    grandparentMatrix = grandparent->localToWorldMatrix();
                    lastGrandparent = grandparent;
                }
                parentMatrix = grandparentMatrix * parent->localMatrix();
            }
            lastParent = parent;
        }
        positionOfId_[id] = glm::vec3(parentMatrix * glm::vec4(t->localPosition, 1.0f));
    }
    modulePositions_.resize(modules.size());
    moduleLives_.resize(modules.size());
    for (std::size_t i = 0; i < modules.size(); ++i) {
        const std::uint32_t id = moduleIds_[i];
        // The entry must also still be the connector that was numbered at this place. If the list
        // slot was emptied or given to another since Rebuild, the place is left out of the search.
        const bool lives =
            id != kNone && connectorOfId_[id] && connectorOfId_[id].get() == modules[i].get();
        moduleLives_[i] = lives;
        modulePositions_[i] = lives ? positionOfId_[id] : glm::vec3(0.0f);
    }
    // The grid keeps a pointer to modulePositions_, so that list must stay as it is until the next
    // snapshot.
    grid_.Build(modulePositions_, moduleLives_);
}

// The first connector of `modules` that coincides with connector `id`, other than itself.
std::uint32_t ConnectorIndex::Neighbour(std::uint32_t id) const {
    // Grid indices are places in the modules list, so the lowest index is what a scan from the
    // front would find. Ids are compared rather than places, so a connector listed twice, say at 0
    // and 3, does not become its own neighbour.
    const std::size_t found =
        grid_.FindFirst(positionOfId_[id], [&](std::size_t i) { return moduleIds_[i] != id; });
    return found == ConnectorGrid::npos ? kNone : moduleIds_[found];
}

// A depth-first walk with its own stack, one frame per group being listed. With groups A1 A2 and
// B1 B2, where A2 meets B1, a start at A1 appends A1 and A2, enters the second group at B1, and
// appends B1 and B2.
void ConnectorIndex::ExtendPath(ModuleConnector* start, ConnectorList& path) {
    const std::uint32_t startId = IdOf(start);
    if (startId == kNone || groupOfId_[startId] == kNone)
        return;  // not the end of a grouped piece: nothing to search
    TakeSnapshot();
    // Connectors already on the path count as visited, so they are neither appended again nor
    // entered. The same marks end the walk when pieces form a ring.
    inPath_.assign(connectorOfId_.size(), 0);
    for (const auto& entry : path)
        if (const std::uint32_t id = IdOf(entry.get()); id != kNone)
            inPath_[id] = 1;

    stack_.clear();
    stack_.push_back({groupOfId_[startId], 0, start});
    while (!stack_.empty()) {
        // This reference points into stack_, so it must not be used after the push at the end of
        // the loop, which may move the frames.
        Frame& frame = stack_.back();
        const auto& members = groupMembers_[frame.group];
        if (frame.next == members.size()) {
            stack_.pop_back();
            continue;
        }
        // The place is advanced before another group is entered, so this group resumes at its next
        // member once that one is done.
        const Member& member = members[frame.next++];
        ModuleConnector* m = member.connector.get();
        // The null test must come first: an entry that was null at Rebuild has the id kNone, which
        // is no index into inPath_.
        if (!m || inPath_[member.id])
            continue;
        path.push_back(member.connector);
        inPath_[member.id] = 1;
        // The start is the end through which the group was entered, so it is listed but not
        // searched for a neighbour.
        if (m == frame.start)
            continue;
        const std::uint32_t next = Neighbour(member.id);
        if (next == kNone)
            continue;
        ModuleConnector* n = connectorOfId_[next].get();
        // A piece with a single connector belongs to no group: the search ends there.
        if (!n->InRotating && !inPath_[next] && groupOfId_[next] != kNone)
            stack_.push_back({groupOfId_[next], 0, n});
    }
}

}  // namespace aqueduct
