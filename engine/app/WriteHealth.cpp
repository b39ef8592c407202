// WriteHealth: how the writes of the player's files are going, told once per problem.

#include "engine/app/WriteHealth.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {

// The same few words as the game's text tables hold, so the notice can say them in the
// player's language; any other failure is told in the system's words.
std::string WriteHealth::PlainReason(int errorNumber) {
    switch (errorNumber) {
        case EROFS:
        case EACCES:
        case EPERM:
            return "the folder is read-only";
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return "the disk is full";
        case ENAMETOOLONG:
            return "the folder's name is too long";
        case ENOTDIR:
        case EEXIST:
            return "the folder's path names a file";
        case ENOENT:
            return "the folder does not exist";
        default:
            return std::strerror(errorNumber);
    }
}

std::optional<std::string> WriteHealth::CheckFolder(const std::filesystem::path& folder,
                                                    int& errorNumber) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!ec && !std::filesystem::is_directory(folder, ec) && !ec)
        ec = std::make_error_code(std::errc::not_a_directory);
    if (!ec && ::access(folder.c_str(), W_OK | X_OK) != 0)
        ec = std::error_code(errno, std::generic_category());
    if (!ec)
        return std::nullopt;
    errorNumber = ec.value();
    return PlainReason(errorNumber);
}

std::string WriteHealth::problem() const {
    return problems_.empty() ? std::string() : problems_.begin()->second;
}

void WriteHealth::Failed(const std::filesystem::path& file, int errorNumber,
                         const std::string& detail) {
    const std::string reason = PlainReason(errorNumber);
    bool told = false;
    for (const auto& [other, problem] : problems_)
        told = told || problem == reason;
    problems_[file] = reason;
    if (told)
        return;
    std::string line = kLine;
    line += reason;
    line += " (";
    line += detail;
    line += ")";
    Log::Error(line);
    ProblemEvent.Invoke(reason);
}

void WriteHealth::Succeeded(const std::filesystem::path& file) {
    problems_.erase(file);
    problems_.erase(std::filesystem::path());
}

}  // namespace engine
