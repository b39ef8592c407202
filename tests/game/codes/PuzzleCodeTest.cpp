// Puzzle codes: every shipped level, a year of daily puzzles and a thousand quick play puzzles
// go to codes and back as the same board; a code with any one character changed is refused, and
// so are codes of boards the game cannot play or win.

#include "game/codes/PuzzleCode.h"

#include <array>
#include <cctype>

#include <gtest/gtest.h>

#include "engine/prefs/Preferences.h"
#include "game/board/BoardLayout.h"
#include "game/codes/CodeText.h"
#include "game/puzzles/CalendarDays.h"
#include "tests/support/ShippedLevels.h"

namespace aqueduct {
namespace {

// The same board as the event log tells it (its layout), in the same mode with the same limit.
void ExpectSameBoard(const LevelAsset& read, const LevelAsset& made, const std::string& what) {
    // These checks don't stop the test, so a board that comes back wrong reports each field that
    // differs, and a loop over many boards goes on to the next one.
    EXPECT_EQ(BoardLayout::Hash(read), BoardLayout::Hash(made)) << what;
    EXPECT_EQ(read.Features.GameMode, made.Features.GameMode) << what;
    EXPECT_EQ(read.Features.StepsNum, made.Features.StepsNum) << what;
    EXPECT_EQ(read.Features.WaterNum, made.Features.WaterNum) << what;
}

// Written cell by cell, read back and opened (the solver finds it winnable).
void ExpectBoardCodeRoundTrip(const LevelAsset& level, const std::string& what) {
    std::string error;
    // Starts false, so the check below passes only if OfBoard itself reports that the listing
    // order was kept.
    bool orderKept = false;
    const auto code = PuzzleCode::OfBoard(level, error, orderKept);
    // A failed ASSERT returns from this helper only; the calling test goes on with its next board,
    // and `what` tells which one failed.
    ASSERT_TRUE(code) << what << ": " << error;
    EXPECT_TRUE(orderKept) << what;
    // Open rather than Read: it also refuses a board that has no way to win, so each level passed
    // here must be winnable as well as readable.
    const auto opened = PuzzleCode::Open(*code, error);
    ASSERT_TRUE(opened) << what << " " << *code << ": " << error;
    EXPECT_EQ(opened->origin, PuzzleCode::Origin::Board);
    ExpectSameBoard(*opened->level, level, what + " " + *code);
}

TEST(PuzzleCode, EveryShippedLevelGoesToACodeAndBack) {
    const auto levels = testing_support::ShippedLevels();
    // An empty or nearly empty list would let the loop below pass without testing anything.
    ASSERT_GT(levels.size(), 100u);
    for (const auto& [file, level] : levels)
        ExpectBoardCodeRoundTrip(*level, file);
}

TEST(PuzzleCode, AYearOfDailyPuzzlesGoToCodesAndBack) {
    // Days are walked as plain numbers and turned back into dates, so month ends need no care
    // here. 2027 has 365 days, so the loop runs from 1 January to 31 December.
    const std::int32_t first = CalendarDays::DayNumber({2027, 1, 1});
    for (std::int32_t day = first; day < first + 365; ++day) {
        const engine::CalendarDate date = CalendarDays::DateOf(day);
        const auto made = DailyPuzzle::Make(date);
        ASSERT_TRUE(made);
        const std::string what = CalendarDays::Text(date);
        // Each day travels in two ways: here as a board written cell by cell, and below as a code
        // made from its date alone. The second gives the right board only if the reader makes the
        // same puzzle again from that date.
        ExpectBoardCodeRoundTrip(*made, what);
        std::string error;
        const auto opened = PuzzleCode::Read(PuzzleCode::OfDaily(date), error);
        ASSERT_TRUE(opened) << what << ": " << error;
        EXPECT_EQ(opened->origin, PuzzleCode::Origin::Daily);
        EXPECT_EQ(CalendarDays::Text(opened->date), what);
        EXPECT_EQ(opened->generatorVersion, DailyPuzzle::kGeneratorVersion);
        ExpectSameBoard(*opened->level, *made, what);
    }
}

TEST(PuzzleCode, AThousandQuickPlayPuzzlesGoToCodesAndBack) {
    engine::Preferences prefs;
    for (int i = 0; i < 1000; ++i) {
        // The size changes with each step and the difficulty with every third, so nine steps go
        // through all nine pairs: i = 5 gives size 2 and difficulty 1, and i = 9 is back at 0 and
        // 0.
        const QuickPlay::Choice choice{static_cast<QuickSize>(i % 3),
                                       static_cast<QuickDifficulty>(i / 3 % 3)};
        const std::uint64_t seed = QuickPlay::NextSeed(prefs);
        const auto made = QuickPlay::Make(choice, seed);
        ASSERT_TRUE(made);
        const std::string what = "quick play " + std::to_string(i);
        ExpectBoardCodeRoundTrip(*made, what);
        std::string error;
        // Only the choice and the seed go into this code, so the board compared below has to be
        // generated again from them, cell for cell the same.
        const std::string code = PuzzleCode::OfQuickPlay(choice, seed);
        const auto opened = PuzzleCode::Read(code, error);
        ASSERT_TRUE(opened) << what << ": " << error;
        EXPECT_EQ(opened->origin, PuzzleCode::Origin::Quick);
        EXPECT_EQ(opened->seed, seed);
        EXPECT_EQ(opened->choice.size, choice.size);
        EXPECT_EQ(opened->choice.difficulty, choice.difficulty);
        ExpectSameBoard(*opened->level, *made, what + " " + code);
    }
}

// A 2 x 2 board with its source left of the second row and its exit right of the first, its
// cells listed as `order` says; a listing the code keeps comes back listed alike.
TEST(PuzzleCode, TheCellsComeBackInTheOrderTheBoardListedThem) {
    struct Case {
        const char* order;
        std::vector<std::array<int, 2>> cells;  // x, z
        // What OfBoard should report through its last argument: whether the code can give the
        // cells back in this same order.
        bool kept;
    };
    const Case cases[] = {
        {"source, rows, exit", {{-1, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}}, true},
        {"by rows", {{0, 0}, {1, 0}, {2, 0}, {-1, 1}, {0, 1}, {1, 1}}, true},
        {"by columns", {{-1, 1}, {0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}, true},
        {"by hand", {{1, 1}, {-1, 1}, {0, 0}, {2, 0}, {1, 0}, {0, 1}}, false},
    };
    for (const Case& c : cases) {
        LevelAsset level;
        level.Cols = level.Rows = 2;
        for (const auto& [x, z] : c.cells) {
            // The board's own columns are 0 and 1. A cell at x = -1 lies outside on the left and
            // is the source; one at x = 2 lies outside on the right and is the exit.
            const bool ring = x < 0 || x > 1;
            const LinkTypeEnum link = !ring   ? LinkTypeEnum::Regular
                                      : x < 0 ? LinkTypeEnum::In
                                              : LinkTypeEnum::Out;
            const ShapeTypeEnum kind = ring || x == z ? ShapeTypeEnum::Corner : ShapeTypeEnum::Tee;
            // The four inner cells get four different turns, so no two can change places
            // unnoticed: (0,0) has 0 degrees, (1,0) has 90, (0,1) has 180 and (1,1) has 270.
            level.LevelGrid.push_back(
                {{static_cast<float>(x), 0.0f, static_cast<float>(z)},
                 {0.0f, ring ? 90.0f : 90.0f * static_cast<float>(x + 2 * z), 0.0f},
                 ring ? ShapeTypeEnum::Straight : kind,
                 link});
        }
        std::string error;
        bool kept = false;
        const auto code = PuzzleCode::OfBoard(level, error, kept);
        ASSERT_TRUE(code) << c.order << ": " << error;
        EXPECT_EQ(kept, c.kept) << c.order;
        // Read is enough here, since this test asks about the listing and not whether the board
        // can be won.
        const auto read = PuzzleCode::Read(*code, error);
        ASSERT_TRUE(read) << c.order << ": " << error;
        // An order that isn't kept still gives a readable code, but the cells come back in another
        // order. The hand-made listing has the source second, and it comes back first.
        if (c.kept)
            EXPECT_EQ(BoardLayout::Hash(*read->level), BoardLayout::Hash(level)) << c.order;
        else
            EXPECT_EQ(read->level->LevelGrid.front().LinkType, LinkTypeEnum::In) << c.order;
    }
}

// Every character of a code in turn, changed to every other character of the alphabet.
TEST(PuzzleCode, ACodeWithOneCharacterChangedIsRefused) {
    std::vector<std::string> codes;
    for (const auto& [file, level] : testing_support::ShippedLevels()) {
        std::string error;
        // value() throws if a level gives no code, which ends the test as failed instead of
        // quietly leaving that level out.
        codes.push_back(PuzzleCode::OfBoard(*level, error).value());
    }
    // With these two, all three kinds of code are tried: board, daily and quick play.
    codes.push_back(PuzzleCode::OfDaily({2027, 3, 14}));
    codes.push_back(PuzzleCode::OfQuickPlay({QuickSize::Large, QuickDifficulty::Hard}, 991u));
    int tried = 0;
    for (const std::string& code : codes)
        for (std::size_t at = 0; at < code.size(); ++at) {
            // Dashes only group the characters and can be left out when typing, so changing one
            // isn't a typing mistake of the kind tested here.
            if (code[at] == '-')
                continue;
            for (const char other : CodeText::kAlphabet) {
                if (other == code[at])
                    continue;
                std::string changed = code;
                changed[at] = other;
                std::string error;
                EXPECT_FALSE(PuzzleCode::Read(changed, error)) << code << " -> " << changed;
                // The reason matters as well as the refusal. A first character changed to 2 could
                // also be taken for a later version's code, so the check character has to be
                // looked at before the rest is interpreted.
                EXPECT_NE(error.find("mistyped"), std::string::npos) << changed << ": " << error;
                ++tried;
            }
        }
    // Guards against the loops passing because they had hardly anything to try.
    EXPECT_GT(tried, 100000);
}

// A 3 x 1 board: source left, three straights, exit right; turned as `turns` says.
LevelAsset Row(const std::array<int, 3>& turns, GameModesEnum mode, int allowance) {
    LevelAsset level;
    level.Cols = 3;
    level.Rows = 1;
    level.Features.GameMode = mode;
    // The allowance goes into the field that belongs to the mode and the other stays 0; in Simple
    // mode both are 0.
    level.Features.StepsNum = mode == GameModesEnum::LimitedSteps ? allowance : 0;
    level.Features.WaterNum = mode == GameModesEnum::LimitedWater ? allowance : 0;
    auto add = [&](float x, float y, LinkTypeEnum link) {
        level.LevelGrid.push_back(
            {{x, 0.0f, 0.0f}, {0.0f, y, 0.0f}, ShapeTypeEnum::Straight, link});
    };
    // The source is listed first, so the three pieces are LevelGrid[1] to [3] and the exit is
    // LevelGrid[4]. One quarter turn, 90 degrees, lines a straight up with source and exit: {1, 1,
    // 1} is already joined, while {0, 1, 0} needs two turns.
    add(-1.0f, 90.0f, LinkTypeEnum::In);
    for (int x = 0; x < 3; ++x)
        add(static_cast<float>(x), 90.0f * static_cast<float>(turns[static_cast<std::size_t>(x)]),
            LinkTypeEnum::Regular);
    add(3.0f, 90.0f, LinkTypeEnum::Out);
    return level;
}

TEST(PuzzleCode, CodesOfBoardsThatCannotBeWonOrPlayedAreRefusedPlainly) {
    struct Case {
        const char* what;
        LevelAsset level;
        // Words expected in the error, or null for a board that has to open.
        const char* refusal;
    };
    LevelAsset wide = Row({0, 0, 0}, GameModesEnum::Simple, 0);
    wide.Cols = 17;
    LevelAsset corner = Row({0, 1, 0}, GameModesEnum::Simple, 0);
    // Index 2 is the middle piece, at x = 1. A fixed corner there can't carry the row straight
    // through, however the other two are turned.
    corner.LevelGrid[2].ShapeType = ShapeTypeEnum::CornerFixed;
    // {0, 0, 0} needs three turns, one for each piece, so an allowance of two steps falls one
    // short. The two water cases share that board and differ only in their allowance, 5 against
    // 12.
    const Case cases[] = {
        {"turns to win", Row({0, 1, 0}, GameModesEnum::Simple, 0), nullptr},
        {"a fixed corner in the way", corner, "no way to win"},
        {"won before any turn", Row({1, 1, 1}, GameModesEnum::Simple, 0), "before any turn"},
        {"too few turns allowed", Row({0, 0, 0}, GameModesEnum::LimitedSteps, 2), "allows 2"},
        {"too little water", Row({0, 0, 0}, GameModesEnum::LimitedWater, 5), "water runs out"},
        {"enough water", Row({0, 0, 0}, GameModesEnum::LimitedWater, 12), nullptr},
        {"17 columns", wide, "1 .. 16 a side"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto code = PuzzleCode::OfBoard(c.level, error);
        // A board may be refused already when its code is written, or only when the code is
        // opened; either will do as long as the error gives the expected reason. A board without
        // an expected refusal must pass both stages, so failing here fails the test.
        if (!code) {
            ASSERT_TRUE(c.refusal) << c.what << ": " << error;
            EXPECT_NE(error.find(c.refusal), std::string::npos) << c.what << ": " << error;
            continue;
        }
        const auto opened = PuzzleCode::Open(*code, error);
        EXPECT_EQ(opened.has_value(), c.refusal == nullptr) << c.what << ": " << error;
        if (c.refusal) {
            EXPECT_NE(error.find(c.refusal), std::string::npos) << c.what << ": " << error;
        }
    }
}

TEST(PuzzleCode, CodesOfALaterGameOrGeneratorAndStrayCharactersAreRefused) {
    std::string error;
    const std::string daily = PuzzleCode::OfDaily({2027, 1, 1});
    struct Case {
        std::string code;
        const char* refusal;
    };
    // Without a fresh check character each altered body would be refused as mistyped, and the
    // later checks would never be reached. The body may hold only dashes and characters of the
    // alphabet, as others have no index to look up.
    auto recheck = [](std::string body) {  // a body with its check character worked out again
        std::vector<int> symbols;
        for (char c : body)
            if (c != '-')
                symbols.push_back(static_cast<int>(CodeText::kAlphabet.find(c)));
        return CodeText::Write(symbols);
    };
    std::string body = daily.substr(0, daily.size() - 1);  // without its check character
    std::erase(body, '-');
    // The first three codes have a valid check character and are refused for what they say: a
    // later version, generator 9, and one symbol too many. The last two fail as text, one empty
    // and one with a character outside the alphabet.
    const Case cases[] = {
        {recheck("2" + body.substr(1)), "later version"},
        {PuzzleCode::OfDaily({2027, 1, 1}, 9), "generator"},
        {recheck(body + "0"), "damaged"},
        {"", "too short"},
        {"1AB!C", "letters and digits"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(PuzzleCode::Read(c.code, error)) << c.code;
        EXPECT_NE(error.find(c.refusal), std::string::npos) << c.code << ": " << error;
    }
    // Typed in lower case, with I for 1 and O for 0, without its dashes: the same code.
    std::string typed = daily;
    std::erase(typed, '-');
    for (char& c : typed)
        c = c == '1' ? 'i' : c == '0' ? 'o' : static_cast<char>(std::tolower(c));
    // Read takes the text as typed, without the caller tidying it first. Tidy is then checked on
    // its own and has to restore the capitals, the digits and the dashes exactly.
    const auto opened = PuzzleCode::Read(typed, error);
    ASSERT_TRUE(opened) << typed << ": " << error;
    EXPECT_EQ(CodeText::Tidy(typed), daily);
}

}  // namespace
}  // namespace aqueduct
