#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Material.h"

namespace aqueduct::menu {

// The menu's materials: the island top and bottom, open and locked ("ChaptersMatTop",
// "ChaptersMatBottom", "ChaptersMatTopLocked", "ChaptersMatBottomLocked", shader "island" with
// the fog colour "_FogColorTop") and the backdrop ("MenuBackdrop", shader "gradient").
class MenuMaterials {
  public:
    static std::shared_ptr<engine::Material> Named(std::string_view name);
    static std::shared_ptr<engine::Material> Backdrop();
};

}  // namespace aqueduct::menu
