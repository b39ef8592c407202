#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/resources/Template.h"

namespace aqueduct {

// Puts one copy of a template under this object on its first frame.
class TemplateSpawner : public engine::Component {
  public:
    std::shared_ptr<engine::Template> templateToSpawn;

    void OnFirstFrame() override;
};

}  // namespace aqueduct
