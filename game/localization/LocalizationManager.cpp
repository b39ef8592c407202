// LocalizationManager: picks the device's language once at start-up.

#include "game/localization/LocalizationManager.h"

#include "engine/log/Log.h"

namespace aqueduct {

void LocalizationManager::OnFirstFrame() {
    LanguageManager& manager = LanguageManager::Instance();
    languageManager = &manager;
    if (auto device = manager.GetDeviceLanguageIfSupported())
        manager.ChangeLanguage(*device);
    else
        engine::Log::Info(kFallbackLine);
    if (manager.NumberOfSupportedLanguages() == 0) {
        engine::Log::Error(kNoLanguagesLine);
    } else {
        currentLanguageKeys = manager.GetAllKeys();
        availableLanguages = manager.GetSupportedLanguages();
    }
    manager.LanguageChangedEvent.Add(this, &LocalizationManager::OnLanguageChanged);
}

void LocalizationManager::OnLanguageChanged(LanguageManager& manager) {
    currentLanguageKeys = manager.GetAllKeys();
}

void LocalizationManager::OnDestroy() {
    if (LanguageManager::HasInstance())
        LanguageManager::Instance().LanguageChangedEvent.Remove(
            this, &LocalizationManager::OnLanguageChanged);
}

}  // namespace aqueduct
