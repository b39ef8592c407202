// Tests of saved progress turned into level-button states, looks and clickability.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/menu/Chapters.h"
#include "game/progress/cloud/PlayGamesScript.h"
#include "support/MenuFixture.h"

namespace aqueduct::menutest {
namespace {

using S = LevelStateEnum;

// Stores progress, adds chapters to a fixture's menu, lets them take up the saved values, and
// compares what the buttons and path segments then show. Saved progress is one list per chapter
// with one value per level: 1 to 3 become that many stars, 0 becomes Passed, -1 becomes Open, and
// a level without a value is Locked. The order matters: progress is stored before the chapter is
// added, and the step comes before the first check. After that, new progress reaches the buttons
// through the cloud script's event, with no further step.
std::vector<S> States(const Chapter& chapter) {
    std::vector<S> states;
    for (const auto& button : chapter.levelButtons())
        states.push_back(button->buttonState);
    return states;
}

TEST(ChapterState, SavedProgressBecomesButtonStatesAndSegmentLooks) {
    struct Case {
        const char* what;
        std::optional<std::vector<std::vector<std::int32_t>>> saved;
        int chapter;
        int buttons;
        int segments;
        std::vector<S> states;
        std::vector<std::string> lines;
    };
    // Segment i shows line1 when level i has been won, with or without stars. With {3, 0, -1} on
    // five buttons, levels 0 and 1 are won, so segments 0 and 1 are line1, while segment 2, which
    // follows the open level, stays line0.
    const Case cases[] = {
        {"nothing saved, first chapter",
         std::nullopt,
         0,
         3,
         2,
         {S::Open, S::Locked, S::Locked},
         {"line0", "line0"}},
        {"nothing saved, later chapter",
         std::nullopt,
         1,
         3,
         2,
         {S::Locked, S::Locked, S::Locked},
         {"line0", "line0"}},
        {"a chapter without an entry",
         {{{3, 3, -1}}},
         1,
         3,
         2,
         {S::Locked, S::Locked, S::Locked},
         {"line0", "line0"}},
        {"three stars, passed, open on five buttons",
         {{{3, 0, -1}}},
         0,
         5,
         4,
         {S::ThreeStars, S::Passed, S::Open, S::Locked, S::Locked},
         {"line1", "line1", "line0", "line0"}},
        {"more buttons than segments",
         {{{1, 2, -1}}},
         0,
         4,
         1,
         {S::OneStar, S::TwoStars, S::Open, S::Locked},
         {"line1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenuFixture f;
        // An empty optional means that nothing is stored at all, which is a different start from a
        // save lacking this chapter's list.
        if (c.saved)
            f.Saved(*c.saved);
        Chapter& chapter = f.AddChapter(nullptr, c.chapter, c.buttons, c.segments);
        f.t.Step();
        EXPECT_EQ(States(chapter), c.states);
        // The loop below indexes the renderers by the expected list, so a difference in length has
        // to end the test here.
        ASSERT_EQ(chapter.lineRenderers.size(), c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            const auto& line = *chapter.lineRenderers[i];
            EXPECT_EQ(NameOf(line.sprite), c.lines[i]) << "segment " << i;
            EXPECT_EQ(line.color,
                      c.lines[i] == "line1" ? f.style->button3DNormal : f.style->button3DDisabled);
        }
        for (const auto& button : chapter.levelButtons())
            EXPECT_EQ(button->chapterNumber, c.chapter);
    }
}

TEST(ChapterState, TheButtonsShowTheirPicturesStarsAndClickability) {
    MenuFixture f;
    f.Saved({{3, 0, -1, 3}});
    Chapter& chapter = f.AddChapter(nullptr, 0, 4, 0);
    f.t.Step();
    const auto& b = chapter.levelButtons();
    // The pressed picture is the opposite of the normal one: a won level turns from passed to open
    // under the finger, an open level from open to passed.
    EXPECT_EQ(NameOf(b[0]->normalRenderer->sprite), "passed0");
    EXPECT_EQ(NameOf(b[0]->pressedRenderer->sprite), "open0");
    // The star pictures count from zero, so three stars show stars2; a level passed without stars
    // shows none.
    EXPECT_EQ(NameOf(b[0]->starsRenderer->sprite), "stars2");
    EXPECT_EQ(NameOf(b[1]->starsRenderer->sprite), "none");
    EXPECT_EQ(NameOf(b[2]->normalRenderer->sprite), "open2");
    EXPECT_EQ(NameOf(b[2]->pressedRenderer->sprite), "passed2");
    EXPECT_TRUE(b[2]->pulse.Running());
    EXPECT_FALSE(b[0]->pulse.Running());
    // Level 3 lies beyond the three pictures: the last open picture whatever its state.
    EXPECT_EQ(NameOf(b[3]->normalRenderer->sprite), "open2");
    EXPECT_TRUE(b[2]->clickable);
}

TEST(ChapterState, AnUnknownSavedValueLeavesTheButtonAsItWas) {
    MenuFixture f;
    // 7 stands for no state. Its button keeps Locked, and the -1 after it is still read, so one
    // odd value does not stop the rest of the list.
    f.Saved({{3, 7, -1}});
    Chapter& chapter = f.AddChapter(nullptr, 0, 3, 2);
    f.t.Step();
    EXPECT_EQ(States(chapter), (std::vector<S>{S::ThreeStars, S::Locked, S::Open}));
    EXPECT_FALSE(chapter.levelButtons()[1]->clickable);
}

TEST(ChapterState, CloudProgressRefreshesEveryChapterIncludingSwitchedOffOnes) {
    MenuFixture f;
    auto& cloud = f.t.Create("PlayGames").AddComponent<PlayGamesScript>();
    f.Saved({{-1}});
    engine::GameObject* root = nullptr;
    Chapter* first = nullptr;
    Chapter* second = nullptr;
    {
        engine::ConstructionScope construction;
        root = &f.t.Create("ChapterSelector");
        first = &f.AddChapter(&root->transform(), 0, 3, 2);
        second = &f.AddChapter(&root->transform(), 1, 3, 2);
        root->AddComponent<Chapters>();
    }
    f.t.Step();
    // Switched off only after the step, so the chapter has already been set up when the event
    // comes.
    second->gameObject().SetActive(false);
    EXPECT_EQ(States(*first), (std::vector<S>{S::Open, S::Locked, S::Locked}));

    // Stored before the event is raised, because the checks follow at once and the refresh must
    // find the new values during Invoke.
    f.Saved({{3, 2, 1}, {0, -1}});
    cloud.DataSavedLocalEvent.Invoke();
    EXPECT_EQ(States(*first), (std::vector<S>{S::ThreeStars, S::TwoStars, S::OneStar}));
    EXPECT_EQ(States(*second), (std::vector<S>{S::Passed, S::Open, S::Locked}));
    EXPECT_EQ(NameOf(second->lineRenderers[0]->sprite), "line1");
    // A switched-off button cannot run its pulse; it starts again when the state is shown anew.
    EXPECT_FALSE(second->levelButtons()[1]->pulse.Running());
}

}  // namespace
}  // namespace aqueduct::menutest
