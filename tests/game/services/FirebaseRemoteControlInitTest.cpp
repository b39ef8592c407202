// Tests of FirebaseRemoteControlInit: stands for the remote-configuration service.

#include "game/services/FirebaseRemoteControlInit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace aqueduct {
namespace {

using FetchTask = FirebaseRemoteControlInit::FetchTask;

// Feeds every case to one component, first with debug off and then with it on. The setting may
// change only what is logged; the event must be raised for the same cases both times.
TEST(FirebaseRemoteControlInitTest, FetchCompleteRaisesOnlyForACompletedFetch) {
    struct Case {
        std::string name;
        FetchTask task;
        int raised;
        std::string debugLine;  // written only with debug on
    };
    // Cancelled and faulted are looked at before completed, so a task with both flags raises
    // nothing and logs the failure. A task with no flag set is passed over without a line, even
    // with debug on.
    const std::vector<Case> cases = {
        {"cancelled", {.IsCanceled = true}, 0, "Fetch canceled."},
        {"faulted", {.IsFaulted = true}, 0, "Fetch encountered an error."},
        {"cancelled and completed",
         {.IsCanceled = true, .IsCompleted = true},
         0,
         "Fetch canceled."},
        {"faulted and completed",
         {.IsFaulted = true, .IsCompleted = true},
         0,
         "Fetch encountered an error."},
        {"completed", {.IsCompleted = true}, 1, "Fetch completed successfully!"},
        {"still running", {}, 0, ""},
    };
    engine::World world;
    auto& remote = world.CreateObject("Firebase").AddComponent<FirebaseRemoteControlInit>();
    int raised = 0;
    // The counter's address doubles as the subscriber's key. A single subscription serves all
    // twelve runs, which is why the counter is reset before each.
    remote.FetchCompleteSuccess.Add(&raised, [&raised] { ++raised; });
    for (bool debug : {false, true}) {
        remote.debug = debug;
        for (const auto& c : cases) {
            engine::LogCapture log;
            raised = 0;
            remote.FetchComplete(c.task);
            EXPECT_EQ(raised, c.raised) << c.name;
            std::vector<std::string> lines;
            for (const auto& line : log.Lines())
                lines.push_back(line.text);
            const auto expected = debug && !c.debugLine.empty()
                                      ? std::vector<std::string>{c.debugLine}
                                      : std::vector<std::string>{};
            // The whole list is compared, so an extra line fails as well, and with debug off there
            // must be none.
            EXPECT_EQ(lines, expected) << c.name << (debug ? " with debug" : "");
        }
    }
}

}  // namespace
}  // namespace aqueduct
