#pragma once

#include "engine/core/GameObject.h"

namespace aqueduct {

// Builds the two kinds of cell: an interior cell knowing the piece template of every kind, and
// a border cell knowing the source and exit pieces.
class CellTemplate {
  public:
    static void BuildInterior(engine::GameObject& root);
    static void BuildBorder(engine::GameObject& root);
};

}  // namespace aqueduct
