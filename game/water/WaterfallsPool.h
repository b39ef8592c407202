#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/Template.h"

namespace aqueduct {

class Waterfall;

// Waterfall objects of one template, kept for reuse. The pool object survives scene loads, so one
// pool per template serves every level of a run. Reuse is last in, first out.
class WaterfallsPool : public engine::Component {
  public:
    std::shared_ptr<engine::Template> sourceTemplate;
    std::vector<engine::Ref<Waterfall>> availableWaterfalls;

    Waterfall* GetObject();
    void AddObject(Waterfall& waterfall);
    static WaterfallsPool& GetPool(const std::shared_ptr<engine::Template>& waterfallTemplate);

    bool WantsFrames() const override { return false; }
};

}  // namespace aqueduct
