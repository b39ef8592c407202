// SettingsPanel: the settings panel of the menu, a row for each entry.

#include "game/menu/SettingsPanel.h"

#include "engine/core/GameObject.h"
#include "game/device/PowerManager.h"
#include "game/localization/LanguageManager.h"

namespace aqueduct {

// Matches entries to rows by index and fills the value texts from the entries' functions. The
// first frame, opening, a press, a language change and each later frame all lead to the same
// Refresh, so no value is kept here. The flag is static, so it outlives the panel of any one
// scene.
bool SettingsPanel::openAtStart_ = false;

void SettingsPanel::OnFirstFrame() {
    LanguageManager& texts = LanguageManager::Instance();
    if (!subscribed_) {
        texts.LanguageChangedEvent.Add(this, &SettingsPanel::OnLanguageChanged);
        subscribed_ = true;
    }
    Refresh();
}

void SettingsPanel::OnDestroy() {
    if (subscribed_ && LanguageManager::HasInstance())
        LanguageManager::Instance().LanguageChangedEvent.Remove(this,
                                                                &SettingsPanel::OnLanguageChanged);
}

void SettingsPanel::OnLanguageChanged(LanguageManager& /*manager*/) {
    Refresh();
}

void SettingsPanel::Open() {
    gameObject().SetActive(true);
    Refresh();
}

void SettingsPanel::Close() {
    gameObject().SetActive(false);
}

bool SettingsPanel::isOpen() const {
    return gameObject().activeSelf();
}

void SettingsPanel::Press(std::size_t index) {
    if (PowerManager* governor = PowerManager::Instance.get())
        governor->Action();
    // An index past the entries or an entry without a press function changes nothing; calling an
    // empty std::function would throw.
    if (index < entries.size() && entries[index].press)
        entries[index].press();
    Refresh();
}

void SettingsPanel::Refresh() {
    for (std::size_t i = 0; i < rows.size() && i < entries.size(); ++i)
        if (engine::ScreenText* value = rows[i].value.get())
            value->text = entries[i].value ? entries[i].value() : std::string();
}

}  // namespace aqueduct
