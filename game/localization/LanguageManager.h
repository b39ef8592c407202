#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/localization/Language.h"
#include "game/localization/LocalizationFiles.h"

namespace aqueduct {

// The game's texts by key in one language at a time. The shared instance is made on first use
// on an object that survives scene loads; it reads the language list and the default language's
// table at once, and another table whenever the language changes.
class LanguageManager : public engine::Component {
  public:
    static constexpr const char* kObjectName = "LanguageManager";

    static LanguageManager& Instance();
    static bool HasInstance();

    // Raised after the current language has changed.
    engine::Event<LanguageManager&> LanguageChangedEvent{"LanguageChangedEvent"};

    // The supported language that serves the device's language (world.app().language), if any.
    std::optional<Language> GetDeviceLanguageIfSupported() const;
    // Loads the language's table and makes it current; false (nothing changes) when the
    // language is not supported or its table cannot be read.
    bool ChangeLanguage(const Language& language);
    bool ChangeLanguage(std::string_view code);

    const Language& CurrentLanguage() const { return current_; }
    std::size_t NumberOfSupportedLanguages() const { return languages_.size(); }
    const std::vector<Language>& GetSupportedLanguages() const { return languages_; }
    std::vector<std::string> GetAllKeys() const;
    // The text of the key in the current language; the empty text for an unknown key.
    std::string GetTextValue(std::string_view key) const;
    bool HasKey(std::string_view key) const;
    // The key's text in every supported language that has it (read once, when first asked):
    // the screens are laid out for the longest.
    std::vector<std::string> TextsInEveryLanguage(std::string_view key);

    // Picks the supported language for a device language tag ("zh_CN.UTF-8", "en-GB", "zh-Hant"):
    // an exact match first, then Chinese by script or region, then the same base language.
    static std::optional<Language> MatchLanguage(std::string_view deviceTag,
                                                 const std::vector<Language>& supported);

    void OnCreate() override;
    void OnDestroy() override;
    bool WantsFrames() const override { return false; }

  private:
    static engine::Ref<LanguageManager> shared_;

    void LoadLanguages();
    const Language* FindSupported(std::string_view code) const;

    std::vector<Language> languages_;
    Language current_;
    LocalizationFiles::Table texts_;
    std::vector<LocalizationFiles::Table> everyTable_;
};

}  // namespace aqueduct
