// LevelChecker: checks every level file of a content folder (its Resources/Level_<c>_<l>.json).

#include "tools/levels/LevelChecker.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/events/EventArg.h"
#include "game/board/AssetReader.h"
#include "game/board/ChaptersAsset.h"
#include "game/board/LevelModel.h"
#include "game/board/LevelSolver.h"
#include "game/puzzles/LevelGenerator.h"
#include "game/puzzles/WaterAllowance.h"
#include "tools/levels/BoardSymmetry.h"
#include "tools/levels/ContentRules.h"
#include "tools/levels/LevelFile.h"
#include "tools/levels/LevelPlan.h"
#include "tools/levels/ReplayPool.h"
#include "tools/levels/StepComparison.h"

namespace aqueduct::levels {
namespace {

using Clock = std::chrono::steady_clock;

// Takes a content folder from file names to a printed verdict and an exit status. Check lists the
// levels in play order, and Analyse models and solves each one and fills its report. The rules
// over the whole folder then add their problems, and after them Play, if asked for, replays the
// levels that still have none. Printing comes last, so each line shows what all the earlier stages
// found. The reports are the shared state: a stage that stops early leaves fields unset, and later
// stages test for those before using them.
int StepsStars(int left) {
    return left >= 7 ? 3 : left >= 4 ? 2 : 1;
}

// The separator goes in front of a part once there is text before it, so one part stands alone and
// an empty list gives an empty string.
std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& part : parts)
        text += (text.empty() ? "" : "; ") + part;
    return text;
}

// With std::fixed the precision counts digits after the point, so 12.345 with one digit gives
// "12.3". A stream of its own keeps these settings from leaking into the caller's output.
std::string Fixed(double value, int digits) {
    std::ostringstream text;
    text.precision(digits);
    text << std::fixed << value;
    return text.str();
}

// The steady clock is used so that a change of the system time during a run cannot distort the
// figure.
double SecondsSince(Clock::time_point started) {
    return std::chrono::duration<double>(Clock::now() - started).count();
}

// One entry can stand for several turns of the same piece: entries of 2 and 1 turns give 3 taps,
// not 2.
int TotalTaps(const LevelSolver::Solution& solution) {
    int taps = 0;
    for (const auto& tap : solution.taps)
        taps += tap.turns;
    return taps;
}

}  // namespace

std::vector<LevelReport> LevelChecker::LevelFiles(const std::filesystem::path& resources) {
    // The match covers the whole file name, so a name with a prefix or suffix is left out. At most
    // four digits a number also keeps std::stoi within range.
    static const std::regex pattern(R"(Level_(\d{1,4})_(\d{1,4})\.json)");
    std::vector<LevelReport> reports;
    for (const auto& item : std::filesystem::directory_iterator(resources)) {
        std::smatch match;
        const std::string file = item.path().filename().string();
        if (item.is_regular_file() && std::regex_match(file, match, pattern)) {
            LevelReport report;
            report.chapter = std::stoi(match[1]);
            report.level = std::stoi(match[2]);
            report.path = item.path();
            reports.push_back(std::move(report));
        }
    }
    // Directory iteration has no promised order, while the folder rules depend on play order.
    // Comparing the numbers puts chapter 2 before chapter 10, which sorting the names would not.
    std::sort(reports.begin(), reports.end(), [](const LevelReport& a, const LevelReport& b) {
        return a.chapter != b.chapter ? a.chapter < b.chapter : a.level < b.level;
    });
    return reports;
}

// Input that cannot be used goes to `err` and leads to kBadInput; levels that break a rule go to
// `out` and lead to kFailed. A missing folder, an empty one or an unreadable plan ends the run at
// once, while an unreadable level only marks it, so the others are still checked.
LevelChecker::Status LevelChecker::Check(const std::filesystem::path& contentDir,
                                         const Options& options, std::ostream& out,
                                         std::ostream& err) {
    // Passing an error code makes the file tests answer false on failure instead of throwing.
    std::error_code ec;
    const std::filesystem::path resources = contentDir / "Resources";
    if (!std::filesystem::is_directory(resources, ec)) {
        err << "aqueduct-levels: " << contentDir.string()
            << " is not a content folder (it has no Resources folder)\n";
        return kBadInput;
    }
    std::vector<LevelReport> reports = LevelFiles(resources);
    if (reports.empty()) {
        err << "aqueduct-levels: " << resources.string() << " holds no Level_<c>_<l>.json\n";
        return kBadInput;
    }
    bool badInput = false;
    for (LevelReport& report : reports) {
        std::string error;
        report.asset = LevelFile::Read(report.path, error);
        if (!report.asset) {
            err << "aqueduct-levels: " << error << "\n";
            badInput = true;
            continue;
        }
        Analyse(report);
    }
    std::optional<LevelPlan> plan;
    std::vector<std::string> chapterProblems;
    // The plan is optional: without the file the plan, introduction and curve rules are skipped. A
    // file that is there but cannot be read stops the run before any level is printed.
    if (const auto planFile = contentDir / "LevelPlan.txt"; std::filesystem::exists(planFile, ec)) {
        std::string error;
        plan = LevelPlan::Read(planFile, error);
        if (!plan) {
            err << "aqueduct-levels: " << error << "\n";
            return kBadInput;
        }
    }
    // These rules must run before Play, which picks its levels by their having no problem; a
    // duplicate, for instance, is not replayed.
    ContentRules::CheckDuplicates(reports);
    ContentRules::CheckNewcomerWater(reports);
    if (plan) {
        ContentRules::CheckPlan(*plan, reports);
        ContentRules::CheckIntroductions(*plan, reports);
        chapterProblems = ContentRules::CheckCurve(*plan, reports);
    }
    if (options.play)
        Play(contentDir, options, reports, out);

    // Chapter problems belong to no report, so they have to be counted towards failure separately.
    bool failed = !chapterProblems.empty();
    for (const LevelReport& report : reports) {
        if (!report.asset)
            continue;
        Print(report, out);
        failed = failed || !report.problems.empty();
    }
    for (const std::string& problem : chapterProblems)
        out << problem << "\n";
    std::string error;
    // False has two meanings, told apart by `error`: with text, the chapter file could not be
    // used; without, it was read and counts levels that are not there.
    if (!CheckChapters(resources, reports, out, error)) {
        if (!error.empty()) {
            err << "aqueduct-levels: " << error << "\n";
            badInput = true;
        } else {
            failed = true;
        }
    }
    PrintFigures(reports, out);
    // Bad input outranks a failed rule: one unreadable level beside one unwinnable level returns
    // kBadInput.
    return badInput ? kBadInput : failed ? kFailed : kPassed;
}

// The level's own rules, from its water network and the solver's fewest turns.
void LevelChecker::Analyse(LevelReport& report) {
    // The caller must have set the asset. Each early return leaves the later fields unset, and an
    // absent solution is what keeps the level out of the replay and most folder rules.
    const LevelAsset& level = *report.asset;
    const GameModesEnum mode = level.Features.GameMode;
    const LevelModel model = LevelModel::Build(level);
    if (!model.ok()) {
        report.problems = model.problems();
        return;
    }
    report.modelled = true;
    // Set before solving, so a level that cannot be won can still be recognised as a duplicate.
    report.boardKey = BoardSymmetry::CanonicalKey(model, level);
    const auto started = Clock::now();
    LevelSolver solver(model);
    // The mode decides what counts as a win: as the message below tells, levels with a limit must
    // also have no end pouring.
    const LevelSolver::Result result = solver.Solve(LevelSolver::NeedsClosedNetwork(mode));
    report.solveMs = SecondsSince(started) * 1000.0;
    // The two causes are kept apart because giving up proves nothing about the level, whereas a
    // finished search without a solution shows that it cannot be won.
    if (!result.solution) {
        report.problems.push_back(
            result.gaveUp
                ? "the solver gave up"
                : "it cannot be won: no turns bring the water to the exit" +
                      std::string(mode == GameModesEnum::Simple ? "" : " with no end pouring"));
        return;
    }
    report.solution = result.solution;
    // Runs the water through the solved board to see which pieces it reaches. `watered` shares its
    // index with pieces(), and a piece that stays dry does not count as used, so it cannot
    // introduce its kind.
    const LevelModel::Flow flow = model.Run(result.solution->turnsByPiece);
    for (std::size_t p = 0; p < model.pieces().size(); ++p)
        if (flow.watered[p])
            report.used.insert(model.pieces()[p].type);
    const int fewest = result.solution->turns;
    if (fewest == 0)
        report.problems.push_back("it is won before any turn");
    if (mode == GameModesEnum::LimitedSteps) {
        constexpr int spare = LevelGenerator::kSpareTurnsForThreeStars;
        // The stars follow from the turns left over: 7 or more give three, 4 to 6 give two, fewer
        // give one. StepsNum 15 with 9 fewest turns leaves 6, so two stars are expected.
        report.expectedStars = StepsStars(level.Features.StepsNum - fewest);
        if (level.Features.StepsNum < fewest + spare)
            report.problems.push_back("StepsNum " + std::to_string(level.Features.StepsNum) +
                                      " leaves fewer than " + std::to_string(spare) +
                                      " turns beyond the fewest (three stars need StepsNum >= " +
                                      std::to_string(fewest + spare) + ")");
    } else if (mode == GameModesEnum::LimitedWater) {
        const int needed = WaterAllowance::Needed(fewest);
        if (level.Features.WaterNum < needed)
            report.problems.push_back("WaterNum " + std::to_string(level.Features.WaterNum) +
                                      " is too little to win at a turn a second (needs " +
                                      std::to_string(needed) + ")");
        // Estimates the water gone by the end of the replay from the player's own timing: the
        // delay before the first tap, one interval for each tap and a quarter second more. With 5
        // taps that is the delay plus five intervals plus 0.25. What remains of WaterNum is then
        // rated against the full allowance.
        const int replaySpent =
            WaterAllowance::Spent(LevelPlayer::kFirstTapDelay +
                                  LevelPlayer::kTapInterval * TotalTaps(*result.solution) + 0.25);
        report.expectedStars = static_cast<int>(
            WaterAllowance::Rating(level.Features.WaterNum - replaySpent, level.Features.WaterNum));
    }
}

// Every level without a problem so far is won in the headless game, the workers side by side.
void LevelChecker::Play(const std::filesystem::path& contentDir, const Options& options,
                        std::vector<LevelReport>& reports, std::ostream& out) {
    // `jobs` and `played` grow together, so index i means the same level in both and in the
    // results below. The pointers hold because `reports` is not resized here.
    std::vector<ReplayPool::Job> jobs;
    std::vector<LevelReport*> played;
    for (LevelReport& report : reports)
        if (report.problems.empty() && report.solution) {
            const GameModesEnum mode = report.asset->Features.GameMode;
            // The last field carries the turn limit and is 0 for modes that have none.
            jobs.push_back(
                {report.chapter, report.level, report.solution->taps,
                 mode == GameModesEnum::LimitedSteps ? report.asset->Features.StepsNum : 0});
            played.push_back(&report);
        }
    // Zero or a negative number of workers means one for each available core.
    const int workers = options.workers > 0 ? options.workers : ReplayPool::AvailableCores();
    const auto started = Clock::now();
    const auto results = ReplayPool::Play(contentDir, jobs, workers, options.dt);
    // Taken before the second run, so the printed time covers only the replay at the chosen step.
    const double seconds = SecondsSince(started);
    std::vector<LevelPlayer::Result> fine;
    // When the chosen step already is the game's own, a second run would compare like with like
    // and is skipped. From here on an empty `fine` means that no comparison was made.
    if (options.compareSteps && options.dt != LevelPlayer::kGameStep)
        fine = ReplayPool::Play(contentDir, jobs, workers, LevelPlayer::kGameStep);
    int sameLogs = 0;
    std::set<std::string> racing;
    for (std::size_t i = 0; i < played.size(); ++i) {
        LevelReport& report = *played[i];
        const LevelPlayer::Result& result = results[i];
        const GameModesEnum mode = report.asset->Features.GameMode;
        // A turn limit gives an exact star count, so any difference is a problem. In a water level
        // the expected stars come from an estimate of time, so earning more is accepted and only
        // fewer fails.
        if (!result.won)
            report.problems.push_back("the game did not declare the win: " + result.failure);
        else if (mode == GameModesEnum::LimitedWater ? result.stars < report.expectedStars
                                                     : result.stars != report.expectedStars)
            report.problems.push_back("the win earned " + std::to_string(result.stars) +
                                      " stars, expected " + std::to_string(report.expectedStars));
        // Recorded even when the stars were not the expected ones, so the printed line shows what
        // the game really gave.
        if (result.won)
            report.playedStars = result.stars;
        if (fine.empty())
            continue;
        const StepComparison::Outcome compared = StepComparison::Compare(result.log, fine[i].log);
        // Only differing results fail the level. A log that differs in other lines is just
        // counted, and its kinds of line are gathered for the summary.
        if (!compared.sameResults)
            report.problems.push_back(
                "at the check's step its results differ from the game's "
                "own step: " +
                compared.firstResultDifference);
        sameLogs += compared.sameLog ? 1 : 0;
        racing.insert(compared.differingKinds.begin(), compared.differingKinds.end());
    }
    // The worker count is capped by the jobs, since eight workers given three levels can keep only
    // three busy.
    out << "Played " << jobs.size() << " levels in " << Fixed(seconds, 1) << " s by "
        << std::min<std::size_t>(static_cast<std::size_t>(workers), jobs.size()) << " workers at a "
        << Fixed(options.dt, 4) << " s step"
        << (fine.empty() ? "" : ", and again at the game's own step to compare the logs") << "\n";
    if (fine.empty())
        return;
    std::string kinds;
    // The kinds come from a set, so each appears once and in sorted order however many levels
    // showed it.
    for (const std::string& kind : racing)
        kinds += (kinds.empty() ? "" : ", ") + kind;
    out << "The whole event log is the same at both steps for " << sameLogs << " of " << jobs.size()
        << " levels" << (kinds.empty() ? "" : "; elsewhere only these lines differ: ") << kinds
        << "\n";
}

// Needs a report with an asset, which Check makes sure of. Everything about one level goes on a
// single line, with the failures and notes at its end.
void LevelChecker::Print(const LevelReport& report, std::ostream& out) {
    const LevelAsset& level = *report.asset;
    out << report.Title() << ": " << engine::EnumNames<GameModesEnum>::Name(level.Features.GameMode)
        << ", " << level.Cols << " x " << level.Rows;
    if (report.solution) {
        out << ", fewest turns " << report.Fewest();
        // Stars seen in a replay take precedence over the calculated ones. The calculated ones are
        // shown only for a level without problems.
        if (report.playedStars)
            out << ", stars " << *report.playedStars << " (played)";
        else if (report.problems.empty())
            out << ", stars " << report.expectedStars;
        out << ", solved in " << Fixed(report.solveMs, 2) << " ms";
    }
    if (!report.problems.empty())
        out << ", FAILED: " << Join(report.problems);
    if (!report.notes.empty())
        out << ", note: " << Join(report.notes);
    out << "\n";
}

// The count, the chapters, the largest board and the most turns of the folder.
void LevelChecker::PrintFigures(const std::vector<LevelReport>& reports, std::ostream& out) {
    std::set<int> chapters;
    const LevelReport* largest = nullptr;
    const LevelReport* longest = nullptr;
    int count = 0;
    // Levels that failed a rule are counted too; only unread ones are left out. The strict
    // comparisons keep the earliest level in play order when two are equal.
    for (const LevelReport& report : reports) {
        if (!report.asset)
            continue;
        ++count;
        chapters.insert(report.chapter);
        if (!largest || report.Cells() > largest->Cells())
            largest = &report;
        if (!longest || report.Fewest() > longest->Fewest())
            longest = &report;
    }
    // Both pointers are set by the first level with an asset, so testing one covers the other.
    if (!largest)
        return;
    out << count << " levels in " << chapters.size() << " chapters; the largest board "
        << largest->asset->Cols << " x " << largest->asset->Rows << " (" << largest->Title()
        << "), the most turns " << longest->Fewest() << " (" << longest->Title() << ")\n";
}

// Every level a chapter counts must be there.
bool LevelChecker::CheckChapters(const std::filesystem::path& resources,
                                 const std::vector<LevelReport>& levels, std::ostream& out,
                                 std::string& error) {
    const std::filesystem::path file = resources / "Chapters.json";
    std::error_code ec;
    // A folder without the chapter file passes, as there are no counts to hold it to.
    if (!std::filesystem::exists(file, ec))
        return true;
    const auto json = AssetReader::ParseFile(file.string(), error);
    if (!json)
        return false;
    const auto chapters = ChaptersAsset::FromJson(*json, "Chapters.json", error);
    if (!chapters)
        return false;
    // The search goes on after a gap, so one run names every missing level.
    bool complete = true;
    for (std::size_t c = 0; c < chapters->Chapters.size(); ++c)
        for (int l = 0; l < chapters->Chapters[c].levelsCount; ++l) {
            // A chapter's position in the list is its number and levels count from 0: a
            // levelsCount of 3 in the second entry asks for levels 0, 1 and 2 of chapter 1. An
            // unreadable level file counts as present, since its report is in the list, and levels
            // beyond the count are not reported.
            const bool present =
                std::any_of(levels.begin(), levels.end(), [&](const LevelReport& n) {
                    return n.chapter == static_cast<int>(c) && n.level == l;
                });
            if (!present) {
                out << LevelAsset::ResourceName(static_cast<int>(c), l)
                    << ": FAILED: counted by Chapters.json but missing\n";
                complete = false;
            }
        }
    return complete;
}

}  // namespace aqueduct::levels
