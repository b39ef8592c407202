// GameScript: headless runs of the game binary for the tests, with their event lines.

#include "support/GameScript.h"

#include <fstream>
#include <sstream>

#include "support/ProcessRun.h"

namespace testing_support {

// An empty object asks for no fields, so every line of that event matches.
std::vector<nlohmann::json> GameRun::Named(const std::string& event) const {
    return Named(event, nlohmann::json::object());
}

std::vector<nlohmann::json> GameRun::Named(const std::string& event,
                                           const nlohmann::json& with) const {
    std::vector<nlohmann::json> found;
    for (const auto& line : lines) {
        if (line.value("event", "") != event)
            continue;
        bool matches = true;
        // The line is const, and operator[] on a const object must not be given a missing key, so
        // contains() has to be tested first.
        for (const auto& [key, value] : with.items())
            matches = matches && line.contains(key) && line[key] == value;
        if (matches)
            found.push_back(line);
    }
    return found;
}

// With no match the result equals lines.size(), which must not be used as an index; a `from` past
// the end gives the same.
std::size_t GameRun::Find(const std::string& event, std::size_t from) const {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].value("event", "") == event)
            return i;
    return lines.size();
}

GameRun PlayGame(const std::filesystem::path& data, const std::vector<std::string>& args,
                 const nlohmann::json& script) {
    std::vector<std::string> argv{std::string(AQ_BINARY_DIR) + "/app/aqueduct", "--headless",
                                  "--events", "--data-dir", data.string()};
    // Only a null script leaves the option out; an empty array is still written and passed.
    if (!script.is_null()) {
        // The suffix is joined to the path's text, so "/tmp/run" gives "/tmp/run-script.json"; a
        // trailing slash would put the file inside the data folder.
        const std::filesystem::path file = data.string() + "-script.json";
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the game starts.
        std::ofstream(file) << script.dump();
        argv.insert(argv.end(), {"--script", file.string()});
    }
    argv.insert(argv.end(), args.begin(), args.end());
    const ProcessResult result = RunProcess(argv);
    GameRun run;
    run.status = result.exitCode;
    std::istringstream text(result.out);
    // Other output is skipped, but a line that starts with a brace has to be valid JSON, or
    // parse() throws.
    for (std::string line; std::getline(text, line);)
        if (!line.empty() && line.front() == '{')
            run.lines.push_back(nlohmann::json::parse(line));
    // Read after the process has ended; a run that left no preferences file gives an empty object,
    // not null.
    std::ifstream prefs(data / "prefs.json");
    run.prefs = prefs ? nlohmann::json::parse(prefs) : nlohmann::json::object();
    return run;
}

}  // namespace testing_support
