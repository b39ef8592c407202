// LocalizationManager: picks the device's language once at start-up.

#include "game/localization/LocalizationManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/board/Tags.h"

namespace aqueduct {

// Applies a start-up language in order of preference: the saved choice, then the device's
// language, else whatever the manager already has current. The saved choice is a one-based
// position in the supported list, written by ChooseLanguage and read back by ChosenLanguage, so
// both rely on that list keeping its order. The key list is copied at start and again on each
// change event until OnDestroy unsubscribes.
void LocalizationManager::OnFirstFrame() {
    LanguageManager& manager = LanguageManager::Instance();
    languageManager = &manager;
    if (auto chosen = ChosenLanguage(manager))
        manager.ChangeLanguage(*chosen);
    else if (auto device = manager.GetDeviceLanguageIfSupported())
        manager.ChangeLanguage(*device);
    else
        engine::Log::Info(kFallbackLine);
    if (manager.NumberOfSupportedLanguages() == 0) {
        engine::Log::Error(kNoLanguagesLine);
    } else {
        currentLanguageKeys = manager.GetAllKeys();
        availableLanguages = manager.GetSupportedLanguages();
    }
    // Subscribed after the start-up change, so the keys for that change come from the direct copy
    // above and not from the handler.
    manager.LanguageChangedEvent.Add(this, &LocalizationManager::OnLanguageChanged);
}

std::optional<Language> LocalizationManager::ChosenLanguage(const LanguageManager& manager) {
    const std::int32_t place = engine::World::Current().prefs().GetInt(Tags::LANGUAGE, 0);
    const auto& languages = manager.GetSupportedLanguages();
    // 0 means nothing was saved. With three languages 1 to 3 are accepted, while a 4 left over
    // from a longer list gives no choice. Testing for values below 1 first keeps a negative number
    // out of the unsigned cast.
    if (place < 1 || static_cast<std::size_t>(place) > languages.size())
        return std::nullopt;
    return languages[static_cast<std::size_t>(place - 1)];
}

void LocalizationManager::ChooseLanguage(const Language& language) {
    LanguageManager& manager = LanguageManager::Instance();
    const auto& languages = manager.GetSupportedLanguages();
    // The position is saved only when ChangeLanguage succeeds, so a failed change leaves the
    // earlier choice in place. Index 0 is stored as 1, which keeps 0 free for "no choice".
    for (std::size_t i = 0; i < languages.size(); ++i)
        if (languages[i] == language && manager.ChangeLanguage(language))
            engine::World::Current().prefs().SetInt(Tags::LANGUAGE,
                                                    static_cast<std::int32_t>(i) + 1);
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
