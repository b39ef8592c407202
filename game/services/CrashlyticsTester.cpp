// CrashlyticsTester: a test component for the crash reporter, not part of the game.

#include "game/services/CrashlyticsTester.h"

#include "engine/log/Log.h"

namespace aqueduct {

void CrashlyticsTester::OnFrame() {
    if (--framesLeft_ >= 0)
        return;
    framesLeft_ = 60;
    engine::Log::Error("CrashlyticsTester: test error");
}

}  // namespace aqueduct
