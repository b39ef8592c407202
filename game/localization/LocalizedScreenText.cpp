// LocalizedScreenText: shows the text of its key on the screen text of its object.

#include "game/localization/LocalizedScreenText.h"

#include "engine/core/GameObject.h"

namespace aqueduct {

void LocalizedScreenText::OnFirstFrame() {
    LanguageManager& manager = LanguageManager::Instance();
    manager.LanguageChangedEvent.Add(this, &LocalizedScreenText::OnChangeLanguage);
    OnChangeLanguage(manager);
}

void LocalizedScreenText::OnChangeLanguage(LanguageManager& manager) {
    if (auto* text = GetComponent<engine::ScreenText>())
        text->text = manager.GetTextValue(localizedKey);
}

void LocalizedScreenText::OnDestroy() {
    if (LanguageManager::HasInstance())
        LanguageManager::Instance().LanguageChangedEvent.Remove(
            this, &LocalizedScreenText::OnChangeLanguage);
}

}  // namespace aqueduct
