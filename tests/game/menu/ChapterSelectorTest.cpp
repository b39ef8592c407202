// Tests of ChapterSelector: owns the menu's chapter selection.

#include <gtest/gtest.h>

#include <vector>

#include "engine/prefs/Preferences.h"
#include "engine/render/TextLabel.h"
#include "game/menu/ChangeChapterButton.h"
#include "game/menu/ChapterIndicatorClick.h"
#include "game/menu/ChapterIndicators.h"
#include "game/menu/ChapterSelector.h"
#include "game/menu/Chapters.h"
#include "support/MenuFixture.h"

namespace aqueduct::menutest {
namespace {

// Distance between neighbouring islands. The strip moves the opposite way to bring a chapter into
// view, so chapter 3 rests at x = -75.
constexpr float kDist = 25.0f;

// A chapter strip of `count` islands with the indicator row and the two buttons.
struct SelectorScene {
    MenuFixture f;
    ChapterSelector* selector = nullptr;
    ChapterIndicators* indicators = nullptr;
    engine::Transform* strip = nullptr;
    std::vector<ChangeChapterButton*> buttons;  // Next first, as a scene may order them
    // Every announced selection in order, repeats and the opening one included.
    std::vector<std::int32_t> selected;

    explicit SelectorScene(int count, int savedChapter = 0) : f(count) {
        // Written before the selector is created, so it finds the saved chapter when it opens.
        f.t.world.prefs().SetInt(SaveManager::CHAPTER_KEY, savedChapter);
        engine::ConstructionScope construction;
        engine::GameObject& root = f.t.Create("ChapterSelector");
        strip = &f.t.Create("Scrollable", &root.transform()).transform();
        for (int i = 0; i < count; ++i)
            f.AddChapter(strip, i, 2, 1).transform().localPosition.x = kDist * i;
        AddIndicators(root.transform(), count);
        AddButton(root.transform(), ChangeChapterButtonType::Next);
        AddButton(root.transform(), ChangeChapterButtonType::Prev);
        selector = &root.AddComponent<ChapterSelector>();
        selector->scrollable = strip;
        // A linear curve keeps the strip's progress proportional to time, which lets a test stop
        // it part of the way by counting frames.
        selector->easeCurve = engine::Curve::Linear(0, 0, 1, 1);
        root.AddComponent<Chapters>();
        // Added before any frame runs, so the opening selection is the first entry. The lambda
        // holds this scene's address, so the scene must stay where it was built.
        selector->ChapterSelectEvent.Add(this, [this](std::int32_t c) { selected.push_back(c); });
    }

    void AddIndicators(engine::Transform& root, int count) {
        engine::GameObject& row = f.t.Create("Indicators", &root);
        std::vector<engine::Ref<engine::Transform>> items;
        for (int i = 0; i < count; ++i) {
            engine::GameObject& item = f.t.Create("ChapterIndicator", &row.transform());
            // Indicators stand 1 unit apart, so the row comes to rest at minus the chapter number,
            // for example -3 for chapter 3.
            item.transform().localPosition.x = 1.0f * i;
            f.t.Create("Normal", &item.transform()).AddComponent<engine::TextLabel>();
            f.t.Create("Selected", &item.transform()).AddComponent<engine::TextLabel>();
            item.AddComponent<ChapterIndicatorClick>().chapterNumber = i;
            items.emplace_back(&item.transform());
        }
        indicators = &row.AddComponent<ChapterIndicators>();
        indicators->indicators = std::move(items);
    }

    void AddButton(engine::Transform& root, ChangeChapterButtonType type) {
        engine::GameObject& object = f.t.Create("Button", &root);
        object.AddComponent<engine::SpriteRenderer>();
        f.t.Create("Pressed", &object.transform()).AddComponent<engine::SpriteRenderer>();
        auto& button = object.AddComponent<ChangeChapterButton>();
        button.buttonType = type;
        buttons.push_back(&button);
    }
    // The index depends on the constructor adding the Next button before the Prev button.
    ChangeChapterButton& Next() { return *buttons[0]; }
    ChangeChapterButton& Prev() { return *buttons[1]; }
    bool Active(int chapter) {
        return selector->chaptersScript()->chapters()[chapter]->gameObject().activeSelf();
    }
};

TEST(ChapterSelector, OpensOnTheSavedChapterWithinTwoFrames) {
    SelectorScene s(5, 3);
    s.f.t.Step(3);
    EXPECT_EQ(s.selector->GetActiveChapter(), 3);
    EXPECT_FLOAT_EQ(s.strip->localPosition.x, -3 * kDist);
    EXPECT_EQ(s.selector->prevSelectedChapter, 3);
    // Only the selected chapter's island stays active once the selector has settled.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(s.Active(i), i == 3) << i;
    // The indicators focus chapter 3 at once, the row standing with it at home.
    auto& ind = *s.indicators;
    EXPECT_EQ(ind.indicatorsSelectedState[3]->color, s.f.style->button3DNormal);
    EXPECT_EQ(ind.indicatorsNormalState[3]->color, ChapterIndicators::kTransparent);
    EXPECT_EQ(ind.indicatorsNormalState[1]->color, s.f.style->button3DDisabled);
    EXPECT_EQ(ind.indicatorsNormalState[1]->transform().localScale, glm::vec3(0.58f));
    EXPECT_FLOAT_EQ(ind.transform().localPosition.x, -3.0f);
    EXPECT_TRUE(s.Prev().clickable);
    EXPECT_TRUE(s.Next().clickable);
    EXPECT_EQ(s.Next().normalRenderer->color, s.f.style->button3DNormal);
}

TEST(ChapterSelector, NextOnTheLastChapterChangesNothing) {
    SelectorScene s(3, 2);
    s.f.t.Step(3);
    EXPECT_FALSE(s.Next().clickable);
    EXPECT_EQ(s.Next().normalRenderer->color, s.f.style->button3DDisabled);
    // Counted after the opening announcement, so only what the calls below add would show.
    const auto before = s.selected.size();
    // Called directly, this bypasses the button's clickable flag, so the selector itself has to
    // stop at the last chapter.
    s.selector->NextChapter();
    s.Next().OnPress();
    s.Next().OnTap();
    s.f.t.Step(30);
    EXPECT_EQ(s.selected.size(), before);
    EXPECT_EQ(s.selector->GetActiveChapter(), 2);
    EXPECT_FALSE(s.Next().animation.Running());
}

TEST(ChapterSelector, TwoQuickNextTapsEndTwoChaptersOnFromWhereTheFirstHadGot) {
    SelectorScene s(5, 0);
    s.f.t.Step(3);
    s.Next().OnTap();
    s.f.t.Step(15);  // a quarter of the way
    // A quarter of 25 units is about -6.25, but the checks only ask for a place strictly between
    // the two chapters, so small timing changes do not break them.
    const float midway = s.strip->localPosition.x;
    EXPECT_LT(midway, 0.0f);
    EXPECT_GT(midway, -kDist);
    s.Next().OnTap();
    s.f.t.Step(1);
    EXPECT_LT(s.strip->localPosition.x, midway);  // went on from there, no jump back
    // One frame after the second tap the strip has not yet passed chapter 1, so it did not jump
    // ahead either.
    EXPECT_GT(s.strip->localPosition.x, -kDist);
    s.f.t.Step(70);
    EXPECT_FLOAT_EQ(s.strip->localPosition.x, -2 * kDist);
    // The opening gives 0 and the taps give 1 and 2. The second tap counts from chapter 1, already
    // selected while the strip was still on its way there, and not from where the strip stood.
    EXPECT_EQ(s.selected, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_TRUE(s.Active(2));
    EXPECT_FALSE(s.Active(1));
    EXPECT_EQ(s.selector->prevSelectedChapter, 2);
}

TEST(ChapterSelector, TappingTheSelectedIndicatorAnnouncesItAgainWithoutMoving) {
    SelectorScene s(4, 1);
    s.f.t.Step(3);
    auto clicks = s.selector->gameObject().GetComponentsInChildren<ChapterIndicatorClick>();
    ASSERT_EQ(clicks.size(), 4u);
    clicks[1]->OnTap();
    s.f.t.Step(80);
    // The first 1 is the opening on the saved chapter, the second is the tap. The strip stays at
    // -25 because that chapter is already in place.
    EXPECT_EQ(s.selected, (std::vector<std::int32_t>{1, 1}));
    EXPECT_FLOAT_EQ(s.strip->localPosition.x, -kDist);
    clicks[3]->OnTap();
    s.f.t.Step(80);
    EXPECT_FLOAT_EQ(s.strip->localPosition.x, -3 * kDist);
    EXPECT_FLOAT_EQ(s.indicators->transform().localPosition.x, -3.0f);
    // The indicator that lost the selection has to return to the disabled look, or two would
    // appear chosen.
    EXPECT_EQ(s.indicators->indicatorsNormalState[1]->color, s.f.style->button3DDisabled);
    EXPECT_EQ(s.indicators->indicatorsSelectedState[3]->color, s.f.style->button3DNormal);
}

TEST(ChapterSelector, WithASingleChapterBothButtonsAreDisabled) {
    SelectorScene s(1, 0);
    s.f.t.Step(3);
    EXPECT_FALSE(s.Prev().clickable);
    EXPECT_FALSE(s.Next().clickable);
    // Chapter 0 is both first and last here, so neither direct call may announce anything: the
    // list keeps only the opening entry and the island stays active.
    s.selector->PrevChapter();
    s.selector->NextChapter();
    EXPECT_EQ(s.selected, (std::vector<std::int32_t>{0}));
    EXPECT_TRUE(s.Active(0));
}

}  // namespace
}  // namespace aqueduct::menutest
