#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/localization/Language.h"
#include "game/localization/LanguageManager.h"

namespace aqueduct {

// Picks the language once at start-up: the one the player chose in the settings, else the
// device's (or keeps the default one); keeps the list of keys of the current language.
class LocalizationManager : public engine::Component {
  public:
    static constexpr const char* kFallbackLine =
        "The device language is not available in the current application. Loading default.";
    static constexpr const char* kNoLanguagesLine =
        "No languages have been created for the localisation. Add a language table first.";

    std::vector<std::string> currentLanguageKeys;
    std::vector<Language> availableLanguages;
    engine::Ref<LanguageManager> languageManager;

    void OnLanguageChanged(LanguageManager& manager);

    // The player's choice from the settings: made current now and kept for later starts.
    static void ChooseLanguage(const Language& language);
    // The language the player chose, if it is still supported.
    static std::optional<Language> ChosenLanguage(const LanguageManager& manager);

    void OnFirstFrame() override;
    void OnDestroy() override;
};

}  // namespace aqueduct
