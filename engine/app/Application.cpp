// Application: application services as the game sees them.

#include "engine/app/Application.h"

#include <ctime>

namespace engine {

CalendarDate Application::TodayFromSystem() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace engine
