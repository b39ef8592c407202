// GameScriptRun: the game binary run headless with a script, and the event lines it printed.

#include "support/GameScriptRun.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "support/ProcessRun.h"

namespace testing_support {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::vector<Json> GameScriptRun::Named(const std::string& event) const {
    std::vector<Json> found;
    for (const auto& line : lines)
        if (line.value("event", "") == event)
            found.push_back(line);
    return found;
}

// Without the time and frame fields, two runs that tell the same events in the same order compare
// equal even if their timing differs. Json keeps its keys sorted, so equal fields also dump to
// equal text.
std::vector<std::string> GameScriptRun::LevelEvents() const {
    static const std::vector<std::string> kinds{"BoardLoadingFinishedEvent",
                                                "RotateStartEvent",
                                                "FinishRotateEvent",
                                                "ExitFoundEvent",
                                                "ExitLostEvent",
                                                "StepTickEvent",
                                                "WinGameEvent",
                                                "GameWinEvent"};
    std::vector<std::string> told;
    // Copied by value, as the erasures below must not touch the stored lines.
    for (Json line : lines)
        if (std::find(kinds.begin(), kinds.end(), line.value("event", "")) != kinds.end()) {
            line.erase("t");
            line.erase("frame");
            told.push_back(line.dump());
        }
    return told;
}

GameScriptRun GameScriptRun::Play(const fs::path& data, const Json& script,
                                  const std::vector<std::string>& args, bool firstStart) {
    fs::create_directories(data);
    // Preferences are seeded only where none exist, so a second run on the same folder keeps what
    // the first one stored. `firstStart` merely skips the seeding; it doesn't remove a file that
    // is already there.
    if (!firstStart && !fs::exists(data / "prefs.json"))
        std::ofstream(data / "prefs.json") << R"({"First Start": 0})";
    const fs::path file = data.parent_path() / (data.filename().string() + "-script.json");
    // The stream is a temporary, so the file is flushed and closed before the process is started.
    std::ofstream(file) << script.dump();
    std::vector<std::string> argv{std::string(AQ_BINARY_DIR) + "/app/aqueduct",
                                  "--headless",
                                  "--events",
                                  "--data-dir",
                                  data.string(),
                                  "--script",
                                  file.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    const ProcessResult result = RunProcess(argv);
    GameScriptRun run;
    run.status = result.exitCode;
    run.err = result.err;
    std::istringstream text(result.out);
    // Every line of standard output has to be JSON here: an empty line or plain text makes parse()
    // throw. Standard error is kept apart in `err`.
    for (std::string line; std::getline(text, line);)
        run.lines.push_back(Json::parse(line));
    return run;
}

// The double braces matter: a list of key-value pairs becomes an object, giving {"tap": {"object":
// "Play"}} for "Play", while a single inner pair in one brace level would become a two-element
// array.
Json TapObject(const std::string& object) {
    return {{"tap", {{"object", object}}}};
}

Json TapCell(int cell) {
    return {{"tap", {{"cell", cell}}}};
}

Json Wait(double seconds) {
    return {{"wait", seconds}};
}

// All three pairs start with a string, so they form one object; the step carries a timeout of 30
// and matches on the `scene` field.
Json WaitForScene(const std::string& scene) {
    return {{"waitFor", "SceneLoaded"}, {"with", {{"scene", scene}}}, {"timeout", 30}};
}

Json WaitFor(const std::string& event, double timeout) {
    return {{"waitFor", event}, {"timeout", timeout}};
}

// push_back turns a null `steps` into an array, so a script can start from a default Json; on an
// object it throws.
void Add(Json& steps, const std::vector<Json>& more) {
    for (const Json& step : more)
        steps.push_back(step);
}

}  // namespace testing_support
