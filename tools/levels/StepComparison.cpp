// StepComparison: compares the event logs of one level played at two steps, kind by kind.

#include "tools/levels/StepComparison.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

namespace aqueduct::levels {
namespace {

using Kinds = std::map<std::string, std::vector<std::string>>;

// Sorts the lines into one list per kind, keeping their order within the kind. A line without an
// "event" field goes under the empty name.
Kinds ByKind(const std::vector<std::string>& log) {
    Kinds kinds;
    for (const std::string& line : log)
        kinds[nlohmann::json::parse(line).value("event", "")].push_back(line);
    return kinds;
}

}  // namespace

bool StepComparison::IsResult(const std::string& kind) {
    static const std::set<std::string> results{"LevelSceneLoadedEvent",
                                               "BoardLoadingFinishedEvent",
                                               "RotateStartEvent",
                                               "RotateFinishEvent",
                                               "FinishRotateEvent",
                                               "StepTickEvent",
                                               "ExitFoundEvent",
                                               "ExitLostEvent",
                                               "WinGameEvent",
                                               "GameOverEvent",
                                               "GameWinEvent",
                                               "GameLooseEvent",
                                               "SaveWritten"};
    return results.count(kind) > 0;
}

StepComparison::Outcome StepComparison::Compare(const std::vector<std::string>& coarse,
                                                const std::vector<std::string>& fine) {
    const Kinds a = ByKind(coarse);
    const Kinds b = ByKind(fine);
    // The union of both runs' kinds, so a kind that occurs in just one run is compared too,
    // against the empty list.
    std::set<std::string> kinds;
    for (const auto& [kind, lines] : a)
        kinds.insert(kind);
    for (const auto& [kind, lines] : b)
        kinds.insert(kind);
    static const std::vector<std::string> none;
    Outcome outcome;
    // The set is walked in alphabetical order, so the difference reported first belongs to the
    // first differing result kind by name, not to the earliest moment of play.
    for (const std::string& kind : kinds) {
        const auto& x = a.count(kind) ? a.at(kind) : none;
        const auto& y = b.count(kind) ? b.at(kind) : none;
        if (x == y)
            continue;
        outcome.sameLog = false;
        outcome.differingKinds.insert(kind);
        // After the first result difference, further kinds are still gathered in differingKinds
        // but no longer described.
        if (!IsResult(kind) || !outcome.sameResults)
            continue;
        outcome.sameResults = false;
        for (std::size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
            const std::string left = i < x.size() ? x[i] : "nothing";
            const std::string right = i < y.size() ? y[i] : "nothing";
            if (left != right) {
                outcome.firstResultDifference =
                    kind + " line " + std::to_string(i + 1) + ": " + left + " against " + right;
                break;
            }
        }
    }
    return outcome;
}

}  // namespace aqueduct::levels
