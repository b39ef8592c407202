#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScreenText.h"
#include "game/progress/ProgressTransfer.h"

namespace aqueduct {

// The settings panel's progress rows: "Export progress" and "Import progress" (the progress
// carried as a file) and a line that says, in the current language, what became of the last
// request. While an imported file waits for the player's choice, the line compares what the
// file holds with what is here and the two rows become "Keep the best of both" (the merge) and
// "Replace with the file"; after a replace, "Put back the earlier progress" takes the export
// row's place until the panel closes. Each opening of the panel starts with the line empty and
// no choice waiting (closing it while one waits changes nothing).
class ProgressSettings : public engine::Component {
  public:
    engine::Ref<engine::ScreenText> message;
    engine::Ref<ProgressTransfer> transfer;
    engine::Ref<engine::GameObject> exportRow;
    engine::Ref<engine::GameObject> importRow;
    engine::Ref<engine::GameObject> mergeRow;
    engine::Ref<engine::GameObject> replaceRow;
    engine::Ref<engine::GameObject> restoreRow;

    // Bound to the buttons in the scene; the panel's opening clears the message line.
    void OnPanelOpened();
    void ExportProgress();
    void ImportProgress();
    void MergeProgress();
    void ReplaceProgress();
    void RestoreProgress();

    // Shows the text of `key` on the message line.
    void ShowMessage(const std::string& key);
    // The line that compares a waiting file with the progress here.
    static std::string ComparisonText(const ProgressTransfer::Choice& choice);

    void OnFirstFrame() override;
    void OnDestroy() override;

  private:
    static std::string Text(const std::string& key);
    void ShowChoice();
    void ShowRows();

    engine::Ref<ProgressTransfer> subscribedTo_;
    bool offerRestore_ = false;
};

}  // namespace aqueduct
