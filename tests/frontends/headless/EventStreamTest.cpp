// Tests of EventStream: the event lines the headless game prints.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/ProcessRun.h"
#include "support/TempFolder.h"

namespace {

// A data folder whose name is not UTF-8 holds a damaged save: the log line that says where the
// save is kept names the folder. Printing it used to end the game (status 134); every line is
// now JSON, with U+FFFD for the byte.
TEST(EventStream, AFolderNameThatIsNotUtf8GivesValidEventLines) {
    const std::filesystem::path folder = testing_support::TempFolder("events") / "bad\xffname";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "sluvet_save.sav") << "not a save";
    const ProcessResult run =
        RunProcess({std::string(AQ_BINARY_DIR) + "/app/aqueduct", "--headless", "--seconds", "1",
                    "--events", "--data-dir", folder.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::istringstream lines(run.out);
    std::size_t naming = 0;
    for (std::string line; std::getline(lines, line);) {
        const auto json = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(json.is_object()) << line;
        if (json.value("text", "").find("bad\xef\xbf\xbdname/sluvet_save.sav: ") !=
            std::string::npos)
            ++naming;
    }
    EXPECT_EQ(naming, 1u) << run.out;
}

}  // namespace
