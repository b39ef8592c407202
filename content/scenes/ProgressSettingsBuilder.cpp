// ProgressSettingsBuilder: the settings panel's rows that export and import the progress.

#include "content/scenes/ProgressSettingsBuilder.h"

#include "content/scenes/ScreenParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenText.h"
#include "game/menu/ProgressSettings.h"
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
    P::Button(card, "Setting_Export progress", {0.0f, top - 45.0f}, size, "Export progress")
        .onClick.Add(&settings, &ProgressSettings::ExportProgress);
    P::Button(card, "Setting_Import progress", {0.0f, top - 135.0f}, size, "Import progress")
        .onClick.Add(&settings, &ProgressSettings::ImportProgress);
    engine::GameObject& line = P::Child("SettingsMessage", card);
    P::Place(line, {0.0f, top - 200.0f}, {560.0f, 40.0f});
    auto& message = line.AddComponent<engine::ScreenText>();
    message.fontSize = 22.0f;
    message.color = P::kInk;
    settings.message = &message;
}

}  // namespace aqueduct
