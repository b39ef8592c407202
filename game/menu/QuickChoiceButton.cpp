// QuickChoiceButton: one option of the quick play panel.

#include "game/menu/QuickChoiceButton.h"

namespace aqueduct {

void QuickChoiceButton::OnClick() {
    if (QuickPlayPanel* owner = panel.get())
        owner->Choose(group, index);
}

}  // namespace aqueduct
