#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScreenText.h"
#include "game/progress/ProgressTransfer.h"

namespace aqueduct {

// The settings panel's progress rows: "Export progress" and "Import progress" (the progress
// carried as a file) and a line that says, in the current language, what became of the last
// request; each opening of the panel starts with that line empty.
class ProgressSettings : public engine::Component {
  public:
    engine::Ref<engine::ScreenText> message;
    engine::Ref<ProgressTransfer> transfer;

    // Bound to the buttons in the scene; the panel's opening clears the message line.
    void OnPanelOpened();
    void ExportProgress();
    void ImportProgress();

    // Shows the text of `key` on the message line.
    void ShowMessage(const std::string& key);

    void OnFirstFrame() override;
    void OnDestroy() override;

  private:
    static std::string Text(const std::string& key);

    engine::Ref<ProgressTransfer> subscribedTo_;
};

}  // namespace aqueduct
