#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/localization/Language.h"
#include "game/localization/LanguageManager.h"

namespace aqueduct {

// Picks the device's language once at start-up (or keeps the default one) and keeps the list of
// keys of the current language.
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

    void OnFirstFrame() override;
    void OnDestroy() override;
};

}  // namespace aqueduct
