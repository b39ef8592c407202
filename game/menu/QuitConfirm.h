#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SharedInstance.h"

namespace aqueduct {

// The menu's answer to the back key: a panel the back key has opened closes first; otherwise a
// small panel asks before the game quits (yes quits; no, or the back key again, stays). Enter
// says yes through the menu's keyboard focus, which starts on yes. Where the game cannot quit (a
// page) nothing is asked.
class QuitConfirm : public engine::Component, public engine::SharedInstance<QuitConfirm> {
  public:
    // The yes-or-no panel.
    engine::Ref<engine::GameObject> panel;
    // Panels of the menu that the back key closes before it asks anything.
    std::vector<engine::Ref<engine::GameObject>> closeFirst;

    void OnBackKey();
    void Ask();
    void OnClickYes();
    void OnClickNo();
    bool asking() const;

    void OnCreate() override;
    void OnFirstFrame() override;
    bool WantsFrames() const override { return false; }
};

}  // namespace aqueduct
