#pragma once

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

namespace aqueduct {

// Stands for the analytics service's start-up: one frame after its first frame it would
// initialise the service; no analytics event is sent anywhere.
class FirebaseAnalyticsInit : public engine::Component {
  public:
    bool debug = false;

    void OnFirstFrame() override;

  private:
    engine::Task StartUp();
    void Initialize() {}

    engine::TaskHandle startUp_;
};

}  // namespace aqueduct
