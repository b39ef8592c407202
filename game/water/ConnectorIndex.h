#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/water/ConnectorGrid.h"

namespace aqueduct {

class ModuleConnector;

// The connection manager's fast form of the depth-first path search. It numbers the connectors
// of `modules` and the groups once per collection, and for each search takes a snapshot of the
// connectors' floor positions into a grid, so a neighbour lookup touches only the connectors
// nearby. The result is the one the plain search with its list scans gives, in the same order.
class ConnectorIndex {
  public:
    using ConnectorList = std::vector<engine::Ref<ModuleConnector>>;

    // Numbers the connectors and records the group of each (the first group that holds it).
    void Rebuild(const ConnectorList& modules, const std::vector<ConnectorList>& groups);
    // Whether the numbering still describes these lists (same lengths and connectors at the ends).
    bool Describes(const ConnectorList& modules, const std::vector<ConnectorList>& groups) const;

    // Appends to `path` every connector reached from `start`, as FindPathFrom does.
    void ExtendPath(ModuleConnector* start, ConnectorList& path);

  private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    struct Member {
        engine::Ref<ModuleConnector> connector;
        std::uint32_t id;
    };
    struct Frame {
        std::uint32_t group;
        std::size_t next;
        const ModuleConnector* start;
    };

    std::uint32_t IdOf(const ModuleConnector* connector) const;
    std::uint32_t Number(const engine::Ref<ModuleConnector>& connector);
    void TakeSnapshot();
    std::uint32_t Neighbour(std::uint32_t id) const;

    const ConnectorList* modules_ = nullptr;
    std::size_t moduleCount_ = 0;
    std::vector<std::size_t> groupSizes_;
    std::unordered_map<const ModuleConnector*, std::uint32_t> ids_;
    std::vector<engine::Ref<ModuleConnector>> connectorOfId_;
    // Each connector's own transform, read only while the connector lives.
    std::vector<const engine::Transform*> transformOfId_;
    std::vector<std::uint32_t> groupOfId_;
    std::vector<std::uint32_t> moduleIds_;
    std::vector<std::vector<Member>> groupMembers_;

    // Per search.
    std::vector<glm::vec3> positionOfId_;
    std::vector<glm::vec3> modulePositions_;
    std::vector<char> moduleLives_;
    std::vector<char> inPath_;
    std::vector<Frame> stack_;
    ConnectorGrid grid_;
};

}  // namespace aqueduct
