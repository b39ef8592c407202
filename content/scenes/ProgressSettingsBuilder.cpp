// ProgressSettingsBuilder: the settings panel's rows that export and import the progress.

#include "content/scenes/ProgressSettingsBuilder.h"

#include "content/scenes/ScreenParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenText.h"
#include "game/menu/ProgressSettings.h"
#include "game/menu/StorageNotice.h"
#include "game/progress/ProgressTransfer.h"

namespace aqueduct {

using P = ScreenParts;

// The transfer sits on an object of its own, which stays on while the panel comes and goes: a
// file the player picks after closing the panel is still taken.
void ProgressSettingsBuilder::Build(engine::GameObject& screen, engine::GameObject& card, float top,
                                    engine::ScreenButton& open) {
    engine::GameObject& holder = P::Child("ProgressSettings", screen);
    auto& settings = holder.AddComponent<ProgressSettings>();
    settings.transfer = &holder.AddComponent<ProgressTransfer>();
    open.onClick.Add(&settings, &ProgressSettings::OnPanelOpened);

    const glm::vec2 size{480.0f, 64.0f};
    const glm::vec2 first{0.0f, top - 45.0f};
    const glm::vec2 second{0.0f, top - 135.0f};
    const auto row = [&](const char* name, glm::vec2 at, const char* caption,
                         void (ProgressSettings::*press)(), const glm::vec4& colour) {
        engine::ScreenButton& button = P::Button(card, name, at, size, caption, colour);
        button.onClick.Add(&settings, press);
        return engine::Ref<engine::GameObject>(&button.gameObject());
    };
    settings.exportRow = row("Setting_Export progress", first, "Export progress",
                             &ProgressSettings::ExportProgress, P::kBlue);
    settings.importRow = row("Setting_Import progress", second, "Import progress",
                             &ProgressSettings::ImportProgress, P::kBlue);
    // While a file waits, the merge (the default, in the usual colour) and the replace stand
    // where export and import were.
    settings.mergeRow = row("Setting_Merge progress", first, "Keep the best of both",
                            &ProgressSettings::MergeProgress, P::kBlue);
    settings.replaceRow = row("Setting_Replace progress", second, "Replace with the file",
                              &ProgressSettings::ReplaceProgress, P::kGrey);
    settings.restoreRow = row("Setting_Restore progress", first, "Put back the earlier progress",
                              &ProgressSettings::RestoreProgress, P::kBlue);
    settings.mergeRow->SetActive(false);
    settings.replaceRow->SetActive(false);
    settings.restoreRow->SetActive(false);
    engine::GameObject& line = P::Child("SettingsMessage", card);
    P::Place(line, {0.0f, top - 192.0f}, {560.0f, 40.0f});
    auto& message = line.AddComponent<engine::ScreenText>();
    message.fontSize = 22.0f;
    message.color = P::kInk;
    settings.message = &message;

    engine::GameObject& notice = P::Child("StorageNotice", card);
    P::Place(notice, {0.0f, top - 230.0f}, {560.0f, 36.0f});
    auto& noticeText = notice.AddComponent<engine::ScreenText>();
    noticeText.fontSize = 22.0f;
    noticeText.color = P::kInk;
    notice.AddComponent<StorageNotice>().line = &noticeText;
}

}  // namespace aqueduct
