// LanguageManager: the game's texts by key in one language at a time.

#include "game/localization/LanguageManager.h"

#include <algorithm>
#include <cctype>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace aqueduct {
namespace {

// Holds the key-to-text table of one language and replaces it whole when the language changes.
// Instance makes the shared manager on first use and loads the language list; ChangeLanguage then
// reads a table through LocalizationFiles, tells the application and raises LanguageChangedEvent.
// The helpers here break language tags into comparable parts for MatchLanguage, which works on its
// arguments alone.
std::string Lowercase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// "zh_CN.UTF-8@euro" -> "zh-cn": locale names and language tags compare alike.
std::string NormalisedTag(std::string_view tag) {
    // With neither mark present, find_first_of gives npos and substr keeps the whole tag.
    tag = tag.substr(0, tag.find_first_of(".@"));
    std::string out = Lowercase(tag);
    std::replace(out.begin(), out.end(), '_', '-');
    return out;
}

// "zh-hans-cn" gives "zh", "hans" and "cn". An empty tag still gives one empty part, so callers
// may use front() without a check.
std::vector<std::string> Subtags(const std::string& tag) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= tag.size()) {
        const std::size_t end = std::min(tag.find('-', start), tag.size());
        parts.push_back(tag.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Chinese is told apart by its script; the region stands in for a missing script.
std::string ChineseScript(const std::vector<std::string>& subtags) {
    // Starts after the language itself, and the first subtag that decides wins: "zh-hans-hk" is
    // "hans" because the script comes before the region. A plain "zh" falls through to "hans".
    for (std::size_t i = 1; i < subtags.size(); ++i) {
        const std::string& s = subtags[i];
        if (s == "hans" || s == "cn" || s == "sg")
            return "hans";
        if (s == "hant" || s == "tw" || s == "hk" || s == "mo")
            return "hant";
    }
    return "hans";
}

}  // namespace

engine::Ref<LanguageManager> LanguageManager::shared_;

LanguageManager& LanguageManager::Instance() {
    if (!shared_) {
        auto& world = engine::World::Current();
        engine::GameObject& object = world.CreateObject(kObjectName);
        world.DontDestroyOnLoad(object);
        auto& manager = object.AddComponent<LanguageManager>();
        // Set before LoadLanguages, so that a call to Instance during loading finds this manager
        // instead of making a second one.
        shared_ = &manager;
        manager.LoadLanguages();
    }
    return *shared_;
}

bool LanguageManager::HasInstance() {
    return static_cast<bool>(shared_);
}

// A second manager takes its whole object with it, not just the component.
void LanguageManager::OnCreate() {
    if (shared_ && shared_.get() != this)
        engine::World::Current().Destroy(&gameObject());
}

// Only the shared manager clears the reference; the end of a duplicate leaves it in place.
void LanguageManager::OnDestroy() {
    if (shared_.get() == this)
        shared_.reset();
}

void LanguageManager::LoadLanguages() {
    auto list = LocalizationFiles::ReadLanguages(engine::World::Current().resources());
    if (!list)
        return;
    languages_ = std::move(list->languages);
    // The first listed language steps in when the default is not in the list or its table cannot
    // be read.
    if (!ChangeLanguage(list->defaultCode) && !languages_.empty())
        ChangeLanguage(languages_.front());
}

std::optional<Language> LanguageManager::GetDeviceLanguageIfSupported() const {
    return MatchLanguage(engine::World::Current().app().language, languages_);
}

bool LanguageManager::ChangeLanguage(std::string_view code) {
    const Language* language = FindSupported(code);
    return language && ChangeLanguage(*language);
}

bool LanguageManager::ChangeLanguage(const Language& language) {
    if (!FindSupported(language.code))
        return false;
    // Read before any member changes, so that a failure leaves the old language and its texts in
    // use.
    auto table = LocalizationFiles::ReadTable(engine::World::Current().resources(), language.code);
    if (!table)
        return false;
    // Takes the listed entry rather than the argument, which was matched by code alone and may
    // carry another name.
    current_ = *FindSupported(language.code);
    texts_ = std::move(*table);
    engine::World::Current().app().textLanguage = current_.code;
    // Raised last, so that listeners asking for texts get the new language's.
    LanguageChangedEvent.Invoke(*this);
    return true;
}

std::vector<std::string> LanguageManager::GetAllKeys() const {
    std::vector<std::string> keys;
    keys.reserve(texts_.size());
    for (const auto& [key, text] : texts_)
        keys.push_back(key);
    return keys;
}

std::string LanguageManager::GetTextValue(std::string_view key) const {
    const auto it = texts_.find(key);
    return it != texts_.end() ? it->second : std::string();
}

// Languages whose table cannot be read or lacks the key are passed over, so the result may be
// shorter than the language list and does not tell which text belongs to which language. If no
// table could be read, the next call tries again.
std::vector<std::string> LanguageManager::TextsInEveryLanguage(std::string_view key) {
    if (everyTable_.empty())
        for (const auto& language : languages_)
            if (auto table = LocalizationFiles::ReadTable(engine::World::Current().resources(),
                                                          language.code))
                everyTable_.push_back(std::move(*table));
    std::vector<std::string> texts;
    for (const auto& table : everyTable_)
        if (const auto it = table.find(key); it != table.end())
            texts.push_back(it->second);
    return texts;
}

bool LanguageManager::HasKey(std::string_view key) const {
    return texts_.find(key) != texts_.end();
}

// Compares exactly, case included: "zh-hans" does not find "zh-Hans". The pointer leads into
// languages_ and holds only while that list is unchanged.
const Language* LanguageManager::FindSupported(std::string_view code) const {
    for (const auto& language : languages_)
        if (language.code == code)
            return &language;
    return nullptr;
}

// "en-GB" with only "en" supported fails the exact pass and matches on the base language. "zh_TW"
// with "zh-Hans" and "zh-Hant" passes over the first, whose script differs, and gets the second.
// Within each pass the list's order decides.
std::optional<Language> LanguageManager::MatchLanguage(std::string_view deviceTag,
                                                       const std::vector<Language>& supported) {
    const std::string device = NormalisedTag(deviceTag);
    if (device.empty())
        return std::nullopt;
    for (const auto& language : supported)
        if (NormalisedTag(language.code) == device)
            return language;
    const auto deviceParts = Subtags(device);
    for (const auto& language : supported) {
        const auto parts = Subtags(NormalisedTag(language.code));
        if (parts.front() != deviceParts.front())
            continue;
        if (parts.front() == "zh" && ChineseScript(parts) != ChineseScript(deviceParts))
            continue;
        return language;
    }
    return std::nullopt;
}

}  // namespace aqueduct
