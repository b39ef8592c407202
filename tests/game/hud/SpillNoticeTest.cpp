// Tests of the line that says why a full exit is not yet a win.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/ScreenText.h"
#include "game/hud/SpillNotice.h"
#include "support/LevelRun.h"

namespace aqueduct::testing_rules {
namespace {

using Json = nlohmann::ordered_json;

// A tee whose stem opens off the board: once turned, the water reaches the exit while the stem
// pours. A turn-limited level then waits for the spill to end and says so; without limits the
// level is simply won.
TEST(SpillNotice, AFullExitWithAnEndStillSpillingSaysWhyTheLevelIsNotWonInTheLimitedModesOnly) {
    for (const char* mode : {"LimitedSteps", "Simple"}) {
        SCOPED_TRACE(mode);
        Json level = LevelRun::Row({0, 90}, mode, 12, 0);
        level["LevelGrid"][1] = LevelRun::Entry(0, 0, 0, "Tee");
        LevelRun run(std::string("spill-notice-") + mode, level);
        ASSERT_TRUE(run.StartPlay());
        run.TurnAndWait(1);
        ASSERT_TRUE(run.game().RunUntilEvent("ExitFoundEvent", {}, 5.0));
        run.game().RunFor(2.0);
        const bool limited = std::string(mode) == "LimitedSteps";
        EXPECT_EQ(run.game().Count("SpillNotice"), limited ? 1u : 0u);
        EXPECT_EQ(run.game().Count("WinGameEvent"), limited ? 0u : 1u);
        auto& notice = *run.game().world().FindComponent<SpillNotice>();
        EXPECT_EQ(notice.shown(), limited);
        if (limited) {
            const auto* line = notice.line->transform().Find("Line");
            EXPECT_EQ(line->gameObject().GetComponent<engine::ScreenText>()->text,
                      "Close every spill to finish");
        }
    }
}

}  // namespace
}  // namespace aqueduct::testing_rules
