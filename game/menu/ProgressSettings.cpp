// ProgressSettings: the settings panel's rows where the progress is exported and imported as a
// file.

#include "game/menu/ProgressSettings.h"

#include "game/localization/LanguageManager.h"

namespace aqueduct {

std::string ProgressSettings::Text(const std::string& key) {
    if (!LanguageManager::HasInstance() || !LanguageManager::Instance().HasKey(key))
        return key;
    return LanguageManager::Instance().GetTextValue(key);
}

void ProgressSettings::OnFirstFrame() {
    if (ProgressTransfer* source = transfer.get()) {
        source->MessageEvent.Add(this, &ProgressSettings::ShowMessage);
        subscribedTo_ = source;
    }
}

void ProgressSettings::OnDestroy() {
    if (ProgressTransfer* source = subscribedTo_.get())
        source->MessageEvent.Remove(this, &ProgressSettings::ShowMessage);
}

// Each opening starts with an empty message line: an old answer would read as a new one.
void ProgressSettings::OnPanelOpened() {
    ShowMessage("");
}

void ProgressSettings::ExportProgress() {
    if (ProgressTransfer* files = transfer.get())
        files->Export();
}

void ProgressSettings::ImportProgress() {
    if (ProgressTransfer* files = transfer.get())
        files->Import();
}

void ProgressSettings::ShowMessage(const std::string& key) {
    if (engine::ScreenText* line = message.get())
        line->text = key.empty() ? std::string() : Text(key);
}

}  // namespace aqueduct
