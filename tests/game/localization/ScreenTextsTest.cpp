// Every text of the menu and the level screen comes from the text tables, in the device's
// language.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/ScreenText.h"
#include "game/flow/GameManager.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/LocalizedScreenText.h"
#include "game/localization/LocalizedTextMesh.h"
#include "game/rules/GameOverDialog.h"
#include "support/FlowWorld.h"
#include "support/LevelRun.h"

namespace aqueduct {
namespace {

// A table text with places for numbers or names ("{n} turns") as a pattern that any filling
// matches.
std::string Pattern(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    static const std::regex place(R"(\\\{[a-z]+\\\})");
    return std::regex_replace(std::regex_replace(text, special, "\\$&"), place, ".+");
}

// The texts shown now that a table does not hold, leaving out numbers (the counters, the
// chapters' Roman numerals), dates, the lines made of table texts and numbers (the dialog's
// chapter and level, the loading line), table texts whose places are filled in, and lines that
// join such parts with " · ".
std::vector<std::string> TextsNotFromTheTable(engine::World& world) {
    const LanguageManager& texts = LanguageManager::Instance();
    std::set<std::string> table;
    std::string filled = "[0-9]*|[0-9]{4}-[0-9]{2}-[0-9]{2}";
    for (const std::string& key : texts.GetAllKeys()) {
        const std::string text = texts.GetTextValue(key);
        table.insert(text);
        if (text.find('{') != std::string::npos)
            filled += "|" + Pattern(text);
    }
    const std::regex made("[0-9]*|[IVXLCDM]+|[IVXLCDM]+ - " + texts.GetTextValue("Level") +
                          " [0-9]+|" + texts.GetTextValue("Loading") + " [0-9]+");
    const std::regex filledIn(filled);
    const std::regex dated("(.+) [0-9]{4}-[0-9]{2}-[0-9]{2}");
    const auto fromTable = [&](const std::string& part) {
        std::smatch match;
        return table.count(part) || std::regex_match(part, made) ||
               std::regex_match(part, filledIn) ||
               (std::regex_match(part, match, dated) && table.count(match[1].str()));
    };
    std::vector<std::string> strays;
    const auto check = [&](const std::string& text) {
        bool known = true;
        std::size_t from = 0;
        for (std::size_t at = text.find(" · "); known; at = text.find(" · ", from)) {
            known = fromTable(text.substr(from, at == std::string::npos ? at : at - from));
            if (at == std::string::npos)
                break;
            from = at + std::string(" · ").size();
        }
        if (!text.empty() && !known)
            strays.push_back(text);
    };
    for (engine::GameObject* object : world.AllObjects()) {
        if (!object->activeInHierarchy())
            continue;
        if (auto* text = object->GetComponent<engine::ScreenText>(); text && text->enabled())
            check(text->text);
        if (auto* label = object->GetComponent<engine::TextLabel>())
            check(label->text);
    }
    return strays;
}

// Every key a screen text or label of the loaded scenes asks for, shown or hidden, is in every
// table, so no language shows a key in place of a text.
std::vector<std::string> KeysMissingFromATable(engine::World& world) {
    std::vector<std::string> missing;
    LanguageManager& texts = LanguageManager::Instance();
    const Language current = texts.CurrentLanguage();
    for (const Language& language : texts.GetSupportedLanguages()) {
        texts.ChangeLanguage(language);
        for (engine::GameObject* object : world.AllObjects()) {
            std::string key;
            if (auto* screen = object->GetComponent<LocalizedScreenText>())
                key = screen->localizedKey;
            if (auto* mesh = object->GetComponent<LocalizedTextMesh>())
                key = mesh->localizedKey;
            if (!key.empty() && !texts.HasKey(key))
                missing.push_back(language.code + ": " + key);
        }
    }
    texts.ChangeLanguage(current);
    return missing;
}

class ScreenTexts : public testing::TestWithParam<const char*> {};

// The first start plays the first level: its screen, its won dialog and then the menu, in the
// language the device names (as --lang or the locale give it).
TEST_P(ScreenTexts, TheLevelScreenTheDialogAndTheMenuShowOnlyTextsOfTheTable) {
    const std::string language = GetParam();
    testing_rules::LevelRun run("texts-" + language,
                                testing_rules::LevelRun::Row({90, 0, 90}, "Simple", 0, 0));
    run.game().world().app().language = language;
    ASSERT_TRUE(run.StartPlay());
    EXPECT_TRUE(KeysMissingFromATable(run.game().world()).empty());
    run.TurnAndWait(2);
    ASSERT_TRUE(run.AwaitDialogButtons());
    const bool chinese = language != "en";
    const std::string title = chinese ? "恭喜过关" : "Well done!";
    EXPECT_EQ(run.dialog().title->text, title);
    EXPECT_EQ(TextsNotFromTheTable(run.game().world()), std::vector<std::string>{});

    ASSERT_TRUE(run.TapScreenObject("ContinueButton"));
    ASSERT_TRUE(run.game().RunUntilEvent("MenuLoadedEvent", {}, 20.0));
    run.game().RunFor(2.0);
    EXPECT_EQ(TextsNotFromTheTable(run.game().world()), std::vector<std::string>{});
    EXPECT_EQ(KeysMissingFromATable(run.game().world()), std::vector<std::string>{});
    engine::GameObject* daily = run.game().world().Find("DailyPuzzleButton");
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->GetComponentInChildren<engine::ScreenText>()->text,
              chinese ? "每日谜题" : "Daily puzzle");
}

// "zh-Hans" is the table's own code, which once left the menu in English.
INSTANTIATE_TEST_SUITE_P(Languages, ScreenTexts, testing::Values("en", "zh", "zh-Hans"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace aqueduct
