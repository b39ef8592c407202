// DeviceLocale: the device's language and region as the environment's locale gives them.

#include "app/DeviceLocale.h"

#include <cctype>
#include <cstdlib>

namespace aqueduct {

// Starts from the defaults and replaces the language and the region separately, so a part that is
// absent or has an unexpected length keeps its default.
DeviceLocale DeviceLocale::Parse(const std::string& locale) {
    DeviceLocale result;
    // Drops the encoding and the modifier: "de_DE@euro" becomes "de_DE".
    const std::string base = locale.substr(0, locale.find_first_of(".@"));
    if (base.empty() || base == "C" || base == "POSIX")
        return result;
    const auto sep = base.find_first_of("_-");
    const std::string language = base.substr(0, sep);
    if (language.size() >= 2 && language.size() <= 3)
        result.language = language;
    if (sep != std::string::npos) {
        std::string region = base.substr(sep + 1);
        for (auto& c : region)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // A longer second part is not taken as a region: "zh-Hans" gives language "zh" and leaves
        // the region at "US".
        if (region.size() == 2)
            result.region = region;
    }
    return result;
}

// The first variable that is set and not empty decides, even if it is "C" and yields the defaults.
DeviceLocale DeviceLocale::FromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v)
            return Parse(v);
    return {};
}

}  // namespace aqueduct
