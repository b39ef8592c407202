#pragma once

#include "content/templates/menu/IslandMesh.h"
#include "game/menu/GradientPalette.h"

namespace aqueduct::menu {

// The colours of each chapter: its sky gradient and its island. Chapters past the authored ones
// reuse them in turn.
class MenuPalettes {
  public:
    static GradientPalette Sky(int chapter);
    static IslandMesh::Look Island(int chapter);
};

}  // namespace aqueduct::menu
