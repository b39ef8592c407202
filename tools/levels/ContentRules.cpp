// ContentRules: the rules over a whole content folder (duplicates, plan, curve, introductions).

#include "tools/levels/ContentRules.h"

#include <map>

#include "engine/events/EventArg.h"
#include "game/puzzles/WaterAllowance.h"

namespace aqueduct::levels {
namespace {

// Judges the levels of a folder as a set, working on reports that already hold each level's asset,
// board key, solution and used piece kinds. Problems found in a level are appended to its own
// report, while the curve check returns its findings, since a chapter has no report. The
// duplicate, newcomer and introduction checks take the first match as they walk the list, so the
// reports must arrive in play order. Unread or unsolved levels are passed over wherever a rule
// needs the missing data.
std::string Name(ShapeTypeEnum kind) {
    return engine::EnumNames<ShapeTypeEnum>::Name(kind);
}

std::string Mode(GameModesEnum mode) {
    return engine::EnumNames<GameModesEnum>::Name(mode);
}

// Holds totals, not means, so that two chapters can be compared exactly in whole numbers. Only
// solved levels are added to it.
struct ChapterFigures {
    int levels = 0;
    long turns = 0;
    long cells = 0;
    std::set<GameModesEnum> modes;
};

// Means compared without division: a / n against b / m.
bool MeanBelow(long a, int n, long b, int m) {
    // Cross-multiplying keeps the order because both counts are positive. 17 turns over 5 levels
    // against 14 over 4 gives 68 < 70, so the first mean is lower; equal means give false.
    return a * m < b * n;
}

}  // namespace

int ContentRules::NewcomerWater(int turns) {
    constexpr double kTurnSeconds = 0.15;  // the last turn's own time, to its end
    // Four turns, for example, are charged as 3.0 * 4 + 0.15 = 12.15 seconds of pouring; the added
    // 1 is the unit that must still be left when the last turn ends.
    return WaterAllowance::Spent(kNewcomerSecondsPerTurn * turns + kTurnSeconds) + 1;
}

// The reports come in play order, chapter by chapter.
void ContentRules::CheckNewcomerWater(std::vector<LevelReport>& reports) {
    int held = 0;
    for (LevelReport& report : reports) {
        if (held == kNewcomerWaterLevels)
            return;
        if (!report.asset || report.asset->Features.GameMode != GameModesEnum::LimitedWater)
            continue;
        // Counted before the solution is looked at, so an unsolved water level still takes one of
        // the places and a later level is not held to the rule in its stead.
        ++held;
        if (!report.solution)
            continue;
        const int needed = NewcomerWater(report.Fewest());
        if (report.asset->Features.WaterNum < needed)
            report.problems.push_back(
                "WaterNum " + std::to_string(report.asset->Features.WaterNum) +
                " is too little for a newcomer at three seconds a turn in one of the first " +
                std::to_string(kNewcomerWaterLevels) + " water-limited levels (needs " +
                std::to_string(needed) + ")");
    }
}

void ContentRules::CheckDuplicates(std::vector<LevelReport>& reports) {
    std::map<std::string, std::string> first;
    for (LevelReport& report : reports) {
        // The key stays empty when the file could not be read or no model could be built, and such
        // levels must not match one another.
        if (report.boardKey.empty())
            continue;
        // emplace leaves an existing entry alone, so a third copy is also reported against the
        // first level with that key, not against the second.
        const auto [it, added] = first.emplace(report.boardKey, report.Title());
        if (!added)
            report.problems.push_back("it is the same board as " + it->second +
                                      " (in its mode, turned or mirrored, whatever the "
                                      "shuffle)");
    }
}

void ContentRules::CheckPlan(const LevelPlan& plan, std::vector<LevelReport>& reports) {
    for (LevelReport& report : reports) {
        // The lookup needs only the chapter and level numbers, so it comes before the test for an
        // asset and a solution.
        const LevelPlan::Line* line = plan.Find(report.chapter, report.level);
        if (!line) {
            report.problems.push_back("it is not in the level plan");
            continue;
        }
        if (!report.asset || !report.solution)
            continue;
        if (line->cols != report.asset->Cols || line->rows != report.asset->Rows ||
            line->mode != report.asset->Features.GameMode)
            report.problems.push_back("the plan asks for " + Mode(line->mode) + ", " +
                                      std::to_string(line->cols) + " x " +
                                      std::to_string(line->rows));
        // A level may need more turns than planned; only falling short of the minimum is a
        // problem.
        if (report.Fewest() < line->minTurns)
            report.problems.push_back("it is won in " + std::to_string(report.Fewest()) +
                                      " turns; the plan asks for at least " +
                                      std::to_string(line->minTurns));
    }
}

std::vector<std::string> ContentRules::CheckCurve(const LevelPlan& plan,
                                                  const std::vector<LevelReport>& reports) {
    std::map<int, ChapterFigures> chapters;
    for (const LevelReport& report : reports) {
        if (!report.asset || !report.solution)
            continue;
        // The entry is created by the first solved level of a chapter, so no chapter in the map
        // has a level count of zero, which MeanBelow relies on.
        ChapterFigures& figures = chapters[report.chapter];
        ++figures.levels;
        figures.turns += report.Fewest();
        figures.cells += report.Cells();
        figures.modes.insert(report.asset->Features.GameMode);
    }
    std::vector<std::string> problems;
    const ChapterFigures* before = nullptr;
    // The map iterates by ascending chapter number, so `before` is the nearest lower chapter that
    // has solved levels, even if a number in between is absent.
    for (const auto& [chapter, figures] : chapters) {
        const std::string title = "Chapter " + std::to_string(chapter);
        if (before && MeanBelow(figures.turns, figures.levels, before->turns, before->levels))
            problems.push_back(title +
                               ": FAILED: it asks for fewer turns on average than the "
                               "chapter before");
        if (before && MeanBelow(figures.cells, figures.levels, before->cells, before->levels))
            problems.push_back(title +
                               ": FAILED: its boards are smaller on average than the "
                               "chapter before");
        // Chapters count from 0, so this exempts the first one. The modes come from solved levels
        // only; a chapter whose sole water level is unsolved fails here too.
        if (chapter > 0 && plan.ChapterIsMade(chapter) && figures.modes.size() < 3)
            problems.push_back(title + ": FAILED: it does not hold all three modes");
        // The pointer stays valid because it refers to the map's own element and nothing is
        // inserted during this loop.
        before = &figures;
    }
    return problems;
}

void ContentRules::CheckIntroductions(const LevelPlan& plan, std::vector<LevelReport>& reports) {
    const ShapeTypeEnum kinds[] = {ShapeTypeEnum::Tee,         ShapeTypeEnum::StraightFixed,
                                   ShapeTypeEnum::CornerFixed, ShapeTypeEnum::TeeFixed,
                                   ShapeTypeEnum::Watermill,   ShapeTypeEnum::Screw,
                                   ShapeTypeEnum::Geyser};
    // Kinds are on the outside so that each gets its own search for a first user; one level can
    // therefore collect a message for several kinds.
    for (ShapeTypeEnum kind : kinds)
        for (LevelReport& report : reports) {
            if (!report.used.count(kind))
                continue;
            if (report.asset && report.asset->Features.GameMode != GameModesEnum::Simple) {
                const std::string what = "it is the first level to use " + Name(kind) +
                                         ", and it has a limit; a level without limits "
                                         "should bring it in first";
                const LevelPlan::Line* line = plan.Find(report.chapter, report.level);
                // A level absent from the plan counts as a problem here, not as a note. Notes are
                // printed but do not fail the run.
                if (line && line->origin != LevelPlan::Origin::Generated)
                    report.notes.push_back(what + " (kept as it shipped)");
                else
                    report.problems.push_back(what);
            }
            // Stops at the first user whether or not it was at fault, since later levels cannot
            // introduce the kind again.
            break;
        }
}

}  // namespace aqueduct::levels
