#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/menu/QuickPlayPanel.h"

namespace aqueduct {

// One option of the quick play panel, a size or a difficulty; a tap chooses it.
class QuickChoiceButton : public engine::Component {
  public:
    engine::Ref<QuickPlayPanel> panel;
    QuickPlayPanel::Group group = QuickPlayPanel::kSize;
    int index = 0;

    void OnClick();
    bool WantsFrames() const override { return false; }
};

}  // namespace aqueduct
