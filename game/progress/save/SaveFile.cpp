// The save file on disk: atomic writes, bounded reads, and damaged files kept aside.

#include "game/progress/save/SaveFile.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include "engine/app/AtomicFile.h"
#include "engine/app/RegularFile.h"

namespace {

// "20261224-210512": the local time a damaged file was set aside, sortable by name.
std::string Stamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

std::filesystem::path SaveFile::Path(const std::filesystem::path& dir, const std::string& name) {
    return dir / (name + ".sav");
}

bool SaveFile::Exists(const std::filesystem::path& dir, const std::string& name) {
    // Anything but a folder counts: a FIFO or a dangling link in its place is a save that cannot
    // be read, to be set aside, not a missing one to be silently replaced.
    std::error_code error;
    const auto status = std::filesystem::symlink_status(Path(dir, name), error);
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::optional<std::string> SaveFile::Write(const std::filesystem::path& dir,
                                           const std::string& name,
                                           std::span<const std::uint8_t> bytes) {
    return WriteAt(Path(dir, name), bytes);
}

std::optional<std::vector<std::uint8_t>> SaveFile::Read(const std::filesystem::path& dir,
                                                        const std::string& name,
                                                        std::string& error) {
    return ReadAt(Path(dir, name), error);
}

std::optional<std::string> SaveFile::WriteAt(const std::filesystem::path& target,
                                             std::span<const std::uint8_t> bytes) {
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!engine::AtomicFile::Write(target, text, error))
        return error;
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> SaveFile::ReadAt(const std::filesystem::path& path,
                                                          std::string& error) {
    auto text = engine::RegularFile::Read(path, kMaxBytes, error);
    if (!text)
        return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<std::filesystem::path> SaveFile::KeepAside(const std::filesystem::path& file,
                                                         std::string& error) {
    const std::string stem = file.string() + ".bad-" + Stamp();
    std::filesystem::path kept = stem;
    std::error_code ec;
    // A second damage within the same second gets a number rather than replacing the first.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(kept, ec)); ++n)
        kept = stem + "-" + std::to_string(n);
    std::filesystem::rename(file, kept, ec);
    if (ec) {
        error = "cannot keep " + file.string() + " aside: " + ec.message();
        return std::nullopt;
    }
    return kept;
}

bool SaveFile::IsKeptAside(const std::string& fileName, const std::string& saveFileName) {
    return fileName.rfind(saveFileName + ".bad-", 0) == 0;
}

bool SaveFile::Delete(const std::filesystem::path& dir, const std::string& name,
                      std::string& error) {
    std::error_code failure;
    std::filesystem::remove(Path(dir, name), failure);
    if (failure) {
        error = "cannot delete " + Path(dir, name).string() + ": " + failure.message();
        return false;
    }
    return true;
}
