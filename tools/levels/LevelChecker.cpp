// LevelChecker: checks every level file of a content folder (its Resources/Level_<c>_<l>.json).

#include "tools/levels/LevelChecker.h"

#include <algorithm>
#include <chrono>
#include <regex>
#include <sstream>

#include "engine/events/EventArg.h"
#include "game/board/AssetReader.h"
#include "game/board/ChaptersAsset.h"
#include "game/board/LevelModel.h"
#include "game/board/LevelSolver.h"
#include "game/puzzles/LevelGenerator.h"
#include "game/puzzles/WaterAllowance.h"
#include "tools/levels/LevelFile.h"
#include "tools/levels/LevelPlayer.h"

namespace aqueduct::levels {
namespace {

int StepsStars(int left) {
    return left >= 7 ? 3 : left >= 4 ? 2 : 1;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& part : parts)
        text += (text.empty() ? "" : "; ") + part;
    return text;
}

}  // namespace

std::vector<LevelChecker::LevelName> LevelChecker::LevelFiles(
    const std::filesystem::path& resources) {
    static const std::regex pattern(R"(Level_(\d{1,4})_(\d{1,4})\.json)");
    std::vector<LevelName> names;
    for (const auto& item : std::filesystem::directory_iterator(resources)) {
        std::smatch match;
        const std::string file = item.path().filename().string();
        if (item.is_regular_file() && std::regex_match(file, match, pattern))
            names.push_back({std::stoi(match[1]), std::stoi(match[2]), item.path()});
    }
    std::sort(names.begin(), names.end(), [](const LevelName& a, const LevelName& b) {
        return a.chapter != b.chapter ? a.chapter < b.chapter : a.level < b.level;
    });
    return names;
}

LevelChecker::Status LevelChecker::Check(const std::filesystem::path& contentDir, bool play,
                                         std::ostream& out, std::ostream& err) {
    std::error_code ec;
    const std::filesystem::path resources = contentDir / "Resources";
    if (!std::filesystem::is_directory(resources, ec)) {
        err << "aqueduct-levels: " << contentDir.string()
            << " is not a content folder (it has no Resources folder)\n";
        return kBadInput;
    }
    const std::vector<LevelName> names = LevelFiles(resources);
    if (names.empty()) {
        err << "aqueduct-levels: " << resources.string() << " holds no Level_<c>_<l>.json\n";
        return kBadInput;
    }
    bool badInput = false;
    bool failed = false;
    for (const LevelName& name : names) {
        std::string error;
        const auto level = LevelFile::Read(name.path, error);
        if (!level) {
            err << "aqueduct-levels: " << error << "\n";
            badInput = true;
            continue;
        }
        failed = !CheckLevel(name, *level, contentDir, play, out) || failed;
    }
    std::string error;
    if (!CheckChapters(resources, names, out, error)) {
        if (!error.empty()) {
            err << "aqueduct-levels: " << error << "\n";
            badInput = true;
        } else {
            failed = true;
        }
    }
    return badInput ? kBadInput : failed ? kFailed : kPassed;
}

bool LevelChecker::CheckLevel(const LevelName& name, const LevelAsset& level,
                              const std::filesystem::path& contentDir, bool play,
                              std::ostream& out) {
    const std::string title = name.path.stem().string();
    const GameModesEnum mode = level.Features.GameMode;
    out << title << ": " << engine::EnumNames<GameModesEnum>::Name(mode) << ", " << level.Cols
        << " x " << level.Rows;
    std::vector<std::string> problems;
    const LevelModel model = LevelModel::Build(level);
    if (!model.ok()) {
        out << ", FAILED: " << Join(model.problems()) << "\n";
        return false;
    }
    const auto started = std::chrono::steady_clock::now();
    LevelSolver solver(model);
    const LevelSolver::Result result = solver.Solve(LevelSolver::NeedsClosedNetwork(mode));
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    if (!result.solution) {
        out << ", FAILED: "
            << (result.gaveUp
                    ? "the solver gave up"
                    : "it cannot be won: no turns bring the water "
                      "to the exit" +
                          std::string(mode == GameModesEnum::Simple ? "" : " with no end pouring"))
            << "\n";
        return false;
    }
    const int fewest = result.solution->turns;
    out << ", fewest turns " << fewest;
    int expectedStars = 0;
    if (fewest == 0)
        problems.push_back("it is won before any turn");
    if (mode == GameModesEnum::LimitedSteps) {
        expectedStars = StepsStars(level.Features.StepsNum - fewest);
        if (level.Features.StepsNum < fewest + LevelGenerator::kSpareTurnsForThreeStars)
            problems.push_back(
                "StepsNum " + std::to_string(level.Features.StepsNum) + " leaves fewer than " +
                std::to_string(LevelGenerator::kSpareTurnsForThreeStars) +
                " turns beyond the fewest (three stars need StepsNum >= " +
                std::to_string(fewest + LevelGenerator::kSpareTurnsForThreeStars) + ")");
    } else if (mode == GameModesEnum::LimitedWater) {
        const int needed = WaterAllowance::Needed(fewest);
        if (level.Features.WaterNum < needed)
            problems.push_back("WaterNum " + std::to_string(level.Features.WaterNum) +
                               " is too little to win at a turn a second (needs " +
                               std::to_string(needed) + ")");
        int taps = 0;
        for (const auto& tap : result.solution->taps)
            taps += tap.turns;
        const int replaySpent = WaterAllowance::Spent(LevelPlayer::kFirstTapDelay +
                                                      LevelPlayer::kTapInterval * taps + 0.25);
        expectedStars = static_cast<int>(
            WaterAllowance::Rating(level.Features.WaterNum - replaySpent, level.Features.WaterNum));
    }
    if (play && problems.empty()) {
        const LevelPlayer::Result played =
            LevelPlayer::Play(contentDir, name.chapter, name.level, result.solution->taps,
                              mode == GameModesEnum::LimitedSteps ? level.Features.StepsNum : 0);
        if (!played.won)
            problems.push_back("the game did not declare the win: " + played.failure);
        else if (mode == GameModesEnum::LimitedWater ? played.stars < expectedStars
                                                     : played.stars != expectedStars)
            problems.push_back("the win earned " + std::to_string(played.stars) +
                               " stars, expected " + std::to_string(expectedStars));
        if (played.won)
            out << ", stars " << played.stars << " (played)";
    } else if (problems.empty()) {
        out << ", stars " << expectedStars;
    }
    std::ostringstream time;
    time.precision(2);
    time << std::fixed << ms;
    out << ", solved in " << time.str() << " ms";
    if (!problems.empty()) {
        out << ", FAILED: " << Join(problems) << "\n";
        return false;
    }
    out << "\n";
    return true;
}

// Every level a chapter counts must be there.
bool LevelChecker::CheckChapters(const std::filesystem::path& resources,
                                 const std::vector<LevelName>& levels, std::ostream& out,
                                 std::string& error) {
    const std::filesystem::path file = resources / "Chapters.json";
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return true;
    const auto json = AssetReader::ParseFile(file.string(), error);
    if (!json)
        return false;
    const auto chapters = ChaptersAsset::FromJson(*json, "Chapters.json", error);
    if (!chapters)
        return false;
    bool complete = true;
    for (std::size_t c = 0; c < chapters->Chapters.size(); ++c)
        for (int l = 0; l < chapters->Chapters[c].levelsCount; ++l) {
            const bool present = std::any_of(levels.begin(), levels.end(), [&](const LevelName& n) {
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
