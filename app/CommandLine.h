#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "game/board/LevelAsset.h"

namespace aqueduct {

// The options of the `aqueduct` command. Parse reports the first bad argument by name.
struct CommandLine {
    bool headless = false;
    bool help = false;
    std::optional<std::string> dataDir;
    std::optional<std::string> contentDir;
    std::optional<std::string> scriptPath;
    std::optional<std::string> cloudDir;
    bool events = false;
    std::optional<double> seconds;
    float dt = 1.0f / 60.0f;
    std::optional<engine::CalendarDate> date;
    std::optional<std::string> lang;
    std::optional<std::string> screenshot;
    double screenshotAt = 0.0;
    bool hold = false;  // the screenshot's frame stays on screen instead of the game ending
    bool stats = false;
    bool daily = false;
    // The puzzle code to open at start; checked (and refused) once the content is known.
    std::optional<std::string> puzzle;
    // The level to open at start (zero-based chapter and level); checked against the chapters
    // once the content is known.
    std::optional<LevelAndChapterNum> level;
    int width = 1280;
    int height = 720;

    static std::optional<CommandLine> Parse(const std::vector<std::string>& args,
                                            std::string& error);
    static const char* Usage();
    // Whether the chapters hold the level `--level` names; if not, why, in `error`.
    static bool LevelInChapters(const LevelAndChapterNum& level,
                                const std::vector<int>& levelsCounts, std::string& error);
};

}  // namespace aqueduct
