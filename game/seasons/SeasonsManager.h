#pragma once

#include <cstdint>

#include "engine/app/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SharedInstance.h"
#include "game/seasons/Seasons.h"

namespace aqueduct {

// Decides once per run, from the device's local date, which season it is, and switches the
// winter variant of the seasonal materials on or off. One shared instance lives in the main
// scene. The window dates belong to the year of the date the manager was constructed on.
class SeasonsManager : public engine::Component, public engine::SharedInstance<SeasonsManager> {
  public:
    static constexpr const char* kWinterOn = "_WINTER_ON";
    static constexpr const char* kWinterOff = "_WINTER_OFF";

    Seasons season = Seasons::None;
    engine::CalendarDate christmasDate;
    std::int32_t christmasRange = 30;
    engine::CalendarDate halloweenDate;
    std::int32_t halloweenRange = 14;

    SeasonsManager();

    // The season of this run; the date rule runs at the first read.
    Seasons Season();
    // The season of the shared manager, or None when there is none.
    static Seasons Current();

    // Whether today lies in the window of `range` days around `date`: from half the range
    // (in real days) before the date up to, not including, range / 2 whole days after it.
    static bool IsDateInRange(const engine::CalendarDate& today, const engine::CalendarDate& date,
                              std::int32_t range);
    void DetermineSeason();
    // Enables exactly one of the two winter keywords on every seasonal material of the style.
    void ApplySeason() const;

    void OnCreate() override;
    void OnFirstFrame() override;

  private:
    static engine::CalendarDate Today();
};

}  // namespace aqueduct
