// FirebaseAnalyticsInit: stands for the analytics service's start-up.

#include "game/services/FirebaseAnalyticsInit.h"

#include "engine/tasks/Waits.h"

namespace aqueduct {

void FirebaseAnalyticsInit::OnFirstFrame() {
    StopTask(startUp_);
    startUp_ = StartTask(StartUp());
}

engine::Task FirebaseAnalyticsInit::StartUp() {
    co_await engine::NextFrame{};
    Initialize();
}

}  // namespace aqueduct
