// FirebaseRemoteControlInit: stands for the remote-configuration service.

#include "game/services/FirebaseRemoteControlInit.h"

#include "engine/log/Log.h"
#include "engine/tasks/Waits.h"

namespace aqueduct {

// Waits out a fixed delay in a start-up task, then calls two service hooks whose bodies are empty,
// so this path starts no fetch. FetchComplete separately turns a finished fetch's flags into the
// FetchCompleteSuccess event. A repeated first frame stops the earlier task before starting
// another.
void FirebaseRemoteControlInit::OnFirstFrame() {
    StopTask(startUp_);
    startUp_ = StartTask(StartUp());
}

engine::Task FirebaseRemoteControlInit::StartUp() {
    co_await engine::WaitSeconds{0.2f};
    co_await engine::NextFrame{};
    Initialize();
    FetchDataAsync();
}

void FirebaseRemoteControlInit::FetchComplete(const FetchTask& fetchTask) {
    // Tested before IsCompleted, so a fetch flagged both faulted and completed raises no event.
    if (fetchTask.IsCanceled || fetchTask.IsFaulted) {
        if (debug)
            engine::Log::Info(fetchTask.IsCanceled ? "Fetch canceled."
                                                   : "Fetch encountered an error.");
        return;
    }
    if (!fetchTask.IsCompleted)
        return;
    if (debug)
        engine::Log::Info("Fetch completed successfully!");
    FetchCompleteSuccess.Invoke();
}

}  // namespace aqueduct
