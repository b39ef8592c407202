// AsideFile: a file of the player's set aside under a dated name beside it.

#include "engine/app/AsideFile.h"

#include <chrono>
#include <ctime>
#include <system_error>

namespace engine {
namespace {

// "20261224-210512": the local time the file was set aside, sortable by name.
std::string Stamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

std::optional<std::filesystem::path> AsideFile::Rename(const std::filesystem::path& file,
                                                       const std::string& why, std::string& error) {
    const std::string stem = file.string() + "." + why + "-" + Stamp();
    std::filesystem::path aside = stem;
    std::error_code ec;
    // A second one within the same second gets a number rather than replacing the first.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n)
        aside = stem + "-" + std::to_string(n);
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        error = "cannot keep " + file.string() + " aside: " + ec.message();
        return std::nullopt;
    }
    return aside;
}

bool AsideFile::IsAside(const std::string& fileName, const std::string& original,
                        const std::string& why) {
    return fileName.rfind(original + "." + why + "-", 0) == 0;
}

}  // namespace engine
