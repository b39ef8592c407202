#pragma once

#include <vector>

namespace aqueduct {

// A vertex group table: bands of water-mesh vertex indices in fill order. The first band (the
// entry band) holds the vertices at the connectors the water comes in by. A fill table lists
// every vertex of its mesh exactly once; a drain table is one band holding all vertices.
using VertexGroups = std::vector<std::vector<int>>;

// The vertices at one connector slot; the single value -1 marks a slot without a connector.
using SlotVertices = std::vector<int>;

}  // namespace aqueduct
