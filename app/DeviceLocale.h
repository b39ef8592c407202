#pragma once

#include <string>

namespace aqueduct {

// The device's language and region as the environment's locale gives them ("zh_CN.UTF-8" is
// language "zh", region "CN").
struct DeviceLocale {
    std::string language = "en";
    std::string region = "US";

    static DeviceLocale FromEnvironment();
    static DeviceLocale Parse(const std::string& locale);
};

}  // namespace aqueduct
