#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Material.h"

namespace aqueduct {

// The materials of the level sceneries, offered to the resource store by name. "Scenery/Meadow"
// and "Scenery/Foliage" are seasonal (the style lists them in seasonsMaterialsToChange): in the
// Christmas window their winter keyword lays snow on them. "Scenery/Props" and "Scenery/Lights"
// (the fir's bulbs, drawn brighter) never change.
class SceneryMaterials {
  public:
    static constexpr const char* kMeadow = "Scenery/Meadow";
    static constexpr const char* kFoliage = "Scenery/Foliage";
    static constexpr const char* kProps = "Scenery/Props";
    static constexpr const char* kLights = "Scenery/Lights";

    // The material of that name, or none for a name that is not a scenery material.
    static std::shared_ptr<engine::Material> Build(std::string_view name);
    // The shared instance from the running world's resource store.
    static std::shared_ptr<engine::Material> Load(const char* name);
};

}  // namespace aqueduct
