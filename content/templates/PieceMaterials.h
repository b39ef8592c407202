#pragma once

#include <memory>

#include "engine/render/Material.h"

namespace aqueduct {

// The materials of the board: "Sluvet", shared by every channel piece (the quality switch
// changes its ambient-occlusion strength and light attenuation), and "Water", the transparent
// material of the water surfaces.
class PieceMaterials {
  public:
    static std::shared_ptr<engine::Material> BuildSluvet();
    static std::shared_ptr<engine::Material> BuildWater();
};

}  // namespace aqueduct
