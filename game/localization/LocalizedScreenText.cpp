// LocalizedScreenText: shows the text of its key on the screen text of its object.

#include "game/localization/LocalizedScreenText.h"

#include "engine/core/GameObject.h"

namespace aqueduct {

void LocalizedScreenText::OnFirstFrame() {
    LanguageManager& manager = LanguageManager::Instance();
    if (!subscribed_) {
        manager.LanguageChangedEvent.Add(this, &LocalizedScreenText::OnChangeLanguage);
        subscribed_ = true;
    }
    Show(manager);
}

void LocalizedScreenText::OnChangeLanguage(LanguageManager& manager) {
    Show(manager);
}

void LocalizedScreenText::ChangeText(const std::string& key) {
    localizedKey = key;
    Show(LanguageManager::Instance());
}

void LocalizedScreenText::Show(LanguageManager& manager) {
    if (!textObject)
        textObject = GetComponent<engine::ScreenText>();
    if (engine::ScreenText* text = textObject.get())
        text->text =
            manager.HasKey(localizedKey) ? manager.GetTextValue(localizedKey) : localizedKey;
}

void LocalizedScreenText::OnDestroy() {
    if (subscribed_ && LanguageManager::HasInstance())
        LanguageManager::Instance().LanguageChangedEvent.Remove(
            this, &LocalizedScreenText::OnChangeLanguage);
}

}  // namespace aqueduct
