// SeasonsManager: decides once per run, from the device's local date, which season it is.

#include "game/seasons/SeasonsManager.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/Style.h"

namespace aqueduct {
namespace {

using Hours = std::chrono::duration<std::int64_t, std::ratio<3600>>;

std::chrono::sys_days DaysOf(const engine::CalendarDate& date) {
    return std::chrono::sys_days{std::chrono::year{date.year} /
                                 std::chrono::month{static_cast<unsigned>(date.month)} /
                                 std::chrono::day{static_cast<unsigned>(date.day)}};
}

engine::CalendarDate PreviousYear(engine::CalendarDate date) {
    --date.year;
    return date;
}

}  // namespace

SeasonsManager::SeasonsManager() {
    const engine::CalendarDate today = Today();
    christmasDate = {today.year, 12, 25};
    halloweenDate = {today.year, 10, 31};
}

engine::CalendarDate SeasonsManager::Today() {
    return engine::World::HasCurrent() ? engine::World::Current().app().localDate
                                       : engine::Application::TodayFromSystem();
}

void SeasonsManager::OnCreate() {
    ClaimSharedInstance();
}

void SeasonsManager::OnFirstFrame() {
    Season();
    ApplySeason();
}

Seasons SeasonsManager::Season() {
    if (season == Seasons::None)
        DetermineSeason();
    return season;
}

Seasons SeasonsManager::Current() {
    SeasonsManager* manager = Instance.get();
    return manager ? manager->Season() : Seasons::None;
}

// The window is measured in hours so that an odd range can start at noon: half of 15 days
// before 25 December is noon of 17 December, so the first whole day inside is the 18th.
bool SeasonsManager::IsDateInRange(const engine::CalendarDate& today,
                                   const engine::CalendarDate& date, std::int32_t range) {
    const Hours centre = std::chrono::duration_cast<Hours>(DaysOf(date).time_since_epoch());
    const Hours from = centre - Hours{static_cast<std::int64_t>(range) * 12};
    const Hours to = centre + std::chrono::duration_cast<Hours>(std::chrono::days{range / 2});
    const Hours now = std::chrono::duration_cast<Hours>(DaysOf(today).time_since_epoch());
    return now >= from && now < to;
}

void SeasonsManager::DetermineSeason() {
    const engine::CalendarDate today = Today();
    season = Seasons::Normal;
    // The first days of January belong to the Christmas of the year before.
    if (IsDateInRange(today, christmasDate, christmasRange) ||
        IsDateInRange(today, PreviousYear(christmasDate), christmasRange))
        season = Seasons::Christmas;
    // Tested last, so it wins where the windows overlap.
    if (IsDateInRange(today, halloweenDate, halloweenRange))
        season = Seasons::Halloween;
}

void SeasonsManager::ApplySeason() const {
    const bool winter = season == Seasons::Christmas;
    for (const auto& material : Style::Asset().seasonsMaterialsToChange) {
        if (!material)
            continue;
        material->EnableKeyword(winter ? kWinterOn : kWinterOff);
        material->DisableKeyword(winter ? kWinterOff : kWinterOn);
    }
}

}  // namespace aqueduct
