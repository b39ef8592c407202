#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScreenText.h"
#include "game/progress/ProgressTransfer.h"

namespace aqueduct {

// The menu's settings: a panel the settings button opens over the menu, with "Export progress"
// and "Import progress" (the progress carried as a file) and a line that says what became of
// the last request. Its captions and that line follow the current language.
class ProgressSettings : public engine::Component {
  public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::ScreenText> message;
    engine::Ref<ProgressTransfer> transfer;
    // The screen texts shown in the current language, each with its key.
    std::vector<std::pair<engine::Ref<engine::ScreenText>, std::string>> captions;

    // Bound to the buttons in the scene.
    void Open();
    void Close();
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
