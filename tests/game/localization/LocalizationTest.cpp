// Tests of the device language, the fallback and a language change reaching every label.

#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/LocalizedTextMesh.h"

namespace aqueduct {
namespace {

namespace fs = std::filesystem;
// One frame at 60 frames a second. The tests step the world by this much wherever a new component
// has to run before its result is read.
constexpr float kDt = 1.0f / 60.0f;
const fs::path kBuiltInContent = fs::path(AQ_SOURCE_DIR) / "content";

// A content folder of the test's own, searched before the built-in content.
class ContentFolder {
  public:
    // What an earlier run left is removed before the folder is made, so a table from then can't be
    // found in place of a built-in one. The name keeps the tests' folders apart: "change" gives
    // "localization-change".
    explicit ContentFolder(const std::string& name)
        : root_(testing_support::TempFolder("localization-" + name)) {
        fs::remove_all(root_);
        fs::create_directories(root_ / "Localization");
    }
    ~ContentFolder() { fs::remove_all(root_); }
    // The path must lie in the root or in Localization, the one subfolder made above, because
    // ofstream creates no folders. Binary mode keeps the bytes as given, and the temporary stream
    // closes at the end of the statement, so the file is complete on return.
    void Write(const std::string& relative, const std::string& text) const {
        std::ofstream(root_ / relative, std::ios::binary) << text;
    }
    const fs::path& path() const { return root_; }

  private:
    fs::path root_;
};

// Every test gets its own world and log capture. Tests call UseContent first, then
// StartLocalization, then MakeLabel, and step once more before they read a label.
class LocalizationTest : public testing::Test {
  protected:
    engine::World world;
    // A reference into world, so it has to be declared after it: members are initialised in the
    // order of their declaration.
    engine::Scene& mainScene = world.AddScene("MainScene", 0);
    engine::LogCapture log;

    // The order of the two calls matters: a file in the extra folder hides the built-in one of the
    // same name, while files it lacks still come from the built-in content. A test can so replace
    // a single table and keep the rest.
    void UseContent(const std::optional<fs::path>& extra = std::nullopt) {
        if (extra)
            world.resources().AddSearchFolder(*extra);
        world.resources().AddSearchFolder(kBuiltInContent);
    }
    // Sets the device language before the manager exists, so the manager can't start with another
    // one, then steps one frame. On return the language is chosen and any line about the choice is
    // in the log.
    LocalizationManager& StartLocalization(const std::string& deviceLanguage) {
        world.app().language = deviceLanguage;
        auto& manager =
            world.CreateObjectIn("Localization", mainScene).AddComponent<LocalizationManager>();
        world.Step(kDt);
        return manager;
    }
    // The key can only be set once the component has been added, so the construction scope stays
    // open until the function returns. The label's text is not ready yet at that point; callers
    // step the world first.
    engine::TextLabel& MakeLabel(const std::string& key, engine::Scene& scene) {
        auto& object = world.CreateObjectIn("Label " + key, scene);
        engine::ConstructionScope construction;
        auto& label = object.AddComponent<engine::TextLabel>();
        object.AddComponent<LocalizedTextMesh>().localizedKey = key;
        return label;
    }
};

TEST_F(LocalizationTest, TheDeviceLanguageIsUsedWhenItIsSupported) {
    UseContent();
    // A locale name rather than a language tag: the underscore and the encoding must not keep it
    // from reaching "zh-Hans".
    LocalizationManager& manager = StartLocalization("zh_CN.UTF-8");
    auto& label = MakeLabel("Level", mainScene);
    world.Step(kDt);
    EXPECT_EQ(LanguageManager::Instance().CurrentLanguage().code, "zh-Hans");
    EXPECT_EQ(label.text, "关卡");
    // The count of the built-in list, which EveryTextFillsInThePlacesOfTheDefaultLanguage spells
    // out code by code. A new language changes both places.
    EXPECT_EQ(manager.availableLanguages.size(), 9u);
    EXPECT_EQ(manager.currentLanguageKeys, LanguageManager::Instance().GetAllKeys());
    EXPECT_FALSE(log.Contains(LocalizationManager::kFallbackLine));
}

TEST_F(LocalizationTest, AnUnsupportedDeviceLanguageFallsBackToTheDefaultWithALogLine) {
    UseContent();
    StartLocalization("it_IT.UTF-8");
    auto& label = MakeLabel("Level", mainScene);
    world.Step(kDt);
    // front() on an empty list is undefined, so the test has to stop here if nothing was logged.
    // Reading the first line also means that nothing else may be logged ahead of the fallback.
    ASSERT_FALSE(log.Lines().empty());
    const auto& line = log.Lines().front();
    EXPECT_EQ(line.text,
              "The device language is not available in the current application. Loading default.");
    // Falling back is an ordinary outcome and is not logged as an error, unlike the missing
    // language list in WithoutLanguagesAnErrorIsLogged.
    EXPECT_FALSE(line.error);
    EXPECT_EQ(LanguageManager::Instance().CurrentLanguage().code, "en");
    EXPECT_EQ(label.text, "Level");
}

TEST_F(LocalizationTest, ChangingTheLanguageUpdatesEveryLabelAndTheKeyList) {
    ContentFolder content("change");
    content.Write("Localization/Languages.json",
                  R"({"default": "en", "languages": [{"code": "en"}, {"code": "zh-Hans"}]})");
    content.Write("Localization/en.json", R"({"Level": "Level", "Restart": "Restart"})");
    // This table has one key more than the English one, so the key list has to grow from two to
    // three on the change. With equal keys, a list that was never refreshed would go unnoticed.
    content.Write("Localization/zh-Hans.json",
                  R"({"Level": "关卡", "Restart": "重新开始", "Yes": "好的"})");
    UseContent(content.path());
    LocalizationManager& manager = StartLocalization("en-US");
    // The labels live in another scene than the manager, so the change has to reach across scenes.
    auto& menu = world.AddScene("Menu", 1);
    auto& level = MakeLabel("Level", menu);
    auto& restart = MakeLabel("Restart", menu);
    world.Step(kDt);
    ASSERT_EQ(level.text, "Level");
    EXPECT_EQ(manager.currentLanguageKeys, (std::vector<std::string>{"Level", "Restart"}));

    // No step follows before the checks: the labels and the key list must be up to date when
    // ChangeLanguage returns.
    ASSERT_TRUE(LanguageManager::Instance().ChangeLanguage("zh-Hans"));
    EXPECT_EQ(level.text, "关卡");
    EXPECT_EQ(restart.text, "重新开始");
    EXPECT_EQ(manager.currentLanguageKeys, (std::vector<std::string>{"Level", "Restart", "Yes"}));
}

TEST_F(LocalizationTest, ChangeTextShowsTheKeyItselfWhenNoTextExists) {
    UseContent();
    StartLocalization("en");
    auto& label = MakeLabel("INSERT_KEY_HERE", mainScene);
    world.Step(kDt);
    EXPECT_EQ(label.text, "");  // an unset key has no text

    auto* text = label.gameObject().GetComponent<LocalizedTextMesh>();
    // The key has no entry in the table, so the key itself becomes the text.
    text->ChangeText("No such key");
    EXPECT_EQ(label.text, "No such key");
    text->ChangeText("No thanks");
    EXPECT_EQ(label.text, "No thanks");
    // The label must keep the new key and not just the new text, or the language change below
    // would have nothing to look up and "不用了" would not appear.
    EXPECT_EQ(text->localizedKey, "No thanks");
    EXPECT_TRUE(log.Contains("No thanks"));
    LanguageManager::Instance().ChangeLanguage("zh-Hans");
    EXPECT_EQ(label.text, "不用了");
}

TEST_F(LocalizationTest, WithoutLanguagesAnErrorIsLogged) {
    ContentFolder content("empty");
    // Hides the built-in list, which would otherwise supply its nine languages.
    content.Write("Localization/Languages.json", R"({"languages": []})");
    UseContent(content.path());
    LocalizationManager& manager = StartLocalization("en");
    EXPECT_TRUE(log.Contains(LocalizationManager::kNoLanguagesLine, /*errorsOnly=*/true));
    EXPECT_TRUE(manager.availableLanguages.empty());
}

TEST_F(LocalizationTest, AMalformedTableIsReportedAndTheLanguageStays) {
    ContentFolder content("malformed");
    // The JSON breaks off after the colon, so it can't be parsed. Only this table is replaced; the
    // language list and the English table are still the built-in ones.
    content.Write("Localization/zh-Hans.json", "{\"Level\": ");
    UseContent(content.path());
    StartLocalization("en");
    EXPECT_FALSE(LanguageManager::Instance().ChangeLanguage("zh-Hans"));
    EXPECT_TRUE(log.Contains("zh-Hans.json is not a JSON object", /*errorsOnly=*/true));
    // The code and a looked-up text are both checked, since a failed change must leave neither the
    // language nor its table half switched.
    EXPECT_EQ(LanguageManager::Instance().CurrentLanguage().code, "en");
    EXPECT_EQ(LanguageManager::Instance().GetTextValue("Level"), "Level");
}

TEST_F(LocalizationTest, DestroyedListenersAreRemovedFromTheEvent) {
    UseContent();
    auto& manager = StartLocalization("en");
    auto& label = MakeLabel("Level", mainScene);
    world.Step(kDt);
    auto& event = LanguageManager::Instance().LanguageChangedEvent;
    // One listener is the manager, the other the label. An exact count also shows that no listener
    // of an earlier test is left.
    ASSERT_EQ(event.Count(), 2u);
    // Destroyed at once, with no step in between, so both must have left the event by the time
    // these calls return. A listener that stayed would be called on a destroyed object at the next
    // change.
    world.DestroyImmediate(&manager.gameObject());
    world.DestroyImmediate(&label.gameObject());
    EXPECT_EQ(event.Count(), 0u);
}

TEST(LocalizationTables, EveryLanguageHoldsEveryKey) {
    engine::World world;
    world.resources().AddSearchFolder(kBuiltInContent);
    auto list = LocalizationFiles::ReadLanguages(world.resources());
    ASSERT_TRUE(list);
    // With the default language alone, the loop would compare the reference only with itself.
    ASSERT_GE(list->languages.size(), 2u);
    auto reference = LocalizationFiles::ReadTable(world.resources(), list->defaultCode);
    ASSERT_TRUE(reference);
    EXPECT_TRUE(reference->contains("Level"));
    for (const auto& language : list->languages) {
        SCOPED_TRACE(language.code);
        auto table = LocalizationFiles::ReadTable(world.resources(), language.code);
        ASSERT_TRUE(table);
        // Equal sizes together with every reference key being present mean equal key sets. A key
        // that only a translation has makes its table one larger and fails here.
        ASSERT_EQ(table->size(), reference->size());
        for (const auto& [key, text] : *reference) {
            EXPECT_TRUE(table->contains(key)) << key;
            EXPECT_FALSE(table->at(key).empty()) << key;
        }
    }
}

// The places a text fills in ("{n}", "{reason}"), as a set.
std::multiset<std::string> PlacesOf(const std::string& text) {
    // Compiled once and kept for all calls. Only letters count as a place: "{n}" matches, "{0}"
    // does not.
    static const std::regex place(R"(\{[a-zA-Z]+\})");
    std::multiset<std::string> places;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), place);
         it != std::sregex_iterator(); ++it)
        places.insert(it->str());
    // A multiset ignores order, as a translation may move its places, but keeps repeats: "{n} /
    // {n}" gives two entries and differs from a text with one "{n}".
    return places;
}

// A translation that drops or renames a place shows the place's name, or loses the number.
TEST(LocalizationTables, EveryTextFillsInThePlacesOfTheDefaultLanguage) {
    engine::World world;
    world.resources().AddSearchFolder(kBuiltInContent);
    auto list = LocalizationFiles::ReadLanguages(world.resources());
    ASSERT_TRUE(list);
    std::vector<std::string> codes;
    for (const auto& language : list->languages)
        codes.push_back(language.code);
    EXPECT_EQ(codes, (std::vector<std::string>{"en", "zh-Hans", "es", "fr", "de", "pt-BR", "ru",
                                               "ja", "ko"}));
    auto reference = LocalizationFiles::ReadTable(world.resources(), list->defaultCode);
    ASSERT_TRUE(reference);
    for (const auto& language : list->languages) {
        auto table = LocalizationFiles::ReadTable(world.resources(), language.code);
        ASSERT_TRUE(table) << language.code;
        for (const auto& [key, text] : *table) {
            // The reference has no text to compare for an unknown key. Such keys are caught by the
            // size check in EveryLanguageHoldsEveryKey.
            if (reference->contains(key)) {
                EXPECT_EQ(PlacesOf(text), PlacesOf(reference->at(key)))
                    << language.code << ": " << key;
            }
        }
    }
}

struct MatchCase {
    const char* device;
    const char* expected;  // null: not supported
};

TEST(LanguageMatching, DeviceTagsFindTheirLanguage) {
    const std::vector<Language> supported{
        {"en", "English"},  {"zh-Hans", "中文"}, {"es", "Español"},
        {"fr", "Français"}, {"de", "Deutsch"},   {"pt-BR", "Português"},
        {"ru", "Русский"},  {"ja", "日本語"},    {"ko", "한국어"}};
    // Case, region and encoding don't hinder a match: "EN-us" and "en_GB.UTF-8" both give "en".
    // "pt_PT.UTF-8" takes "pt-BR", the one Portuguese on offer, but "zh-TW" and "zh-Hant" stand
    // for Traditional Chinese and must not get the simplified "zh-Hans". "C" is the plain POSIX
    // locale and names no language.
    const MatchCase cases[] = {
        {"en", "en"},
        {"en_GB.UTF-8", "en"},
        {"EN-us", "en"},
        {"zh", "zh-Hans"},
        {"zh_CN.UTF-8", "zh-Hans"},
        {"zh-SG", "zh-Hans"},
        {"zh-Hans-CN", "zh-Hans"},
        {"zh-TW", nullptr},
        {"zh-Hant", nullptr},
        {"es-419", "es"},
        {"es_MX.UTF-8", "es"},
        {"fr-CA", "fr"},
        {"de_AT.UTF-8@euro", "de"},
        {"pt-BR", "pt-BR"},
        {"pt_PT.UTF-8", "pt-BR"},
        {"pt", "pt-BR"},
        {"ru_RU.UTF-8", "ru"},
        {"ja_JP.UTF-8", "ja"},
        {"ko-KR", "ko"},
        {"it", nullptr},
        {"C", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        const auto match = LanguageManager::MatchLanguage(c.device, supported);
        if (c.expected) {
            // An empty match can't be dereferenced, so a failure here ends the whole test and the
            // cases after it don't run.
            ASSERT_TRUE(match);
            EXPECT_EQ(match->code, c.expected);
        } else {
            EXPECT_FALSE(match);
        }
    }
}

// A code becomes part of a file name, as "zh-Hans" does in Localization/zh-Hans.json. Separators
// and dots are refused because "../prefs" would lead out of that folder.
TEST(LanguageCodes, OnlyLanguageTagsNameATable) {
    EXPECT_TRUE(LocalizationFiles::IsValidCode("zh-Hans"));
    for (const char* bad : {"", "../prefs", "en/../../x", "-en", "en.json", "en us"})
        EXPECT_FALSE(LocalizationFiles::IsValidCode(bad)) << bad;
}

}  // namespace
}  // namespace aqueduct
