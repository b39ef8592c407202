#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

namespace aqueduct {

// Stands for the remote-configuration service: it keeps the start-up timing and the completion
// event the ad policy listens to, and contacts no service.
class FirebaseRemoteControlInit : public engine::Component {
  public:
    // The state of a finished fetch, as the service reports it.
    struct FetchTask {
        bool IsCanceled = false;
        bool IsFaulted = false;
        bool IsCompleted = false;
    };

    bool debug = false;
    engine::Event<> FetchCompleteSuccess{"FetchCompleteSuccess"};

    void OnFirstFrame() override;
    // The completion handler of a fetch: a completed fetch raises FetchCompleteSuccess.
    void FetchComplete(const FetchTask& fetchTask);

  private:
    engine::Task StartUp();
    void Initialize() {}
    void FetchDataAsync() {}

    engine::TaskHandle startUp_;
};

}  // namespace aqueduct
