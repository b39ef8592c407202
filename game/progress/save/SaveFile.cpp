// The save file on disk: atomic writes, bounded reads, and damaged files kept aside.

#include "game/progress/save/SaveFile.h"

#include <system_error>

#include "engine/app/AsideFile.h"
#include "engine/app/AtomicFile.h"
#include "engine/app/RegularFile.h"

// Builds save paths and passes the disk work to the engine's file helpers, keeping no state
// between calls. The calls that take a directory and a name go through Path, then WriteAt or
// ReadAt, so both forms behave alike. The two optionals read in opposite ways: a value from a
// write is the reason it failed, while a value from a read is the content.
std::filesystem::path SaveFile::Path(const std::filesystem::path& dir, const std::string& name) {
    return dir / (name + ".sav");
}

bool SaveFile::Exists(const std::filesystem::path& dir, const std::string& name) {
    // Anything but a folder counts: a FIFO or a dangling link in its place is a save that cannot
    // be read, to be set aside, not a missing one to be silently replaced.
    std::error_code error;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // existing; status would follow it and report nothing there.
    const auto status = std::filesystem::symlink_status(Path(dir, name), error);
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::optional<std::string> SaveFile::Write(const std::filesystem::path& dir,
                                           const std::string& name,
                                           std::span<const std::uint8_t> bytes, int* errorNumber) {
    return WriteAt(Path(dir, name), bytes, errorNumber);
}

std::optional<std::vector<std::uint8_t>> SaveFile::Read(const std::filesystem::path& dir,
                                                        const std::string& name,
                                                        std::string& error) {
    return ReadAt(Path(dir, name), error);
}

std::optional<std::string> SaveFile::WriteAt(const std::filesystem::path& target,
                                             std::span<const std::uint8_t> bytes,
                                             int* errorNumber) {
    std::string error;
    // The view borrows the caller's bytes without copying and carries an explicit length, so zero
    // bytes inside the save do not cut it short.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!engine::AtomicFile::Write(target, text, error, errorNumber))
        return error;
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> SaveFile::ReadAt(const std::filesystem::path& path,
                                                          std::string& error) {
    auto text = engine::RegularFile::Read(path, kMaxBytes, error);
    if (!text)
        return std::nullopt;
    // Converting char to uint8_t works modulo 256, so bytes from 0x80 up survive where char is
    // signed: -1 becomes 255.
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<std::filesystem::path> SaveFile::KeepAside(const std::filesystem::path& file,
                                                         std::string& error) {
    return engine::AsideFile::Rename(file, "bad", error);
}

bool SaveFile::IsKeptAside(const std::string& fileName, const std::string& saveFileName) {
    // The tag must stay the same as in KeepAside, or files set aside there would no longer be
    // recognised here.
    return engine::AsideFile::IsAside(fileName, saveFileName, "bad");
}

bool SaveFile::Delete(const std::filesystem::path& dir, const std::string& name,
                      std::string& error) {
    std::error_code failure;
    // Removing a missing file returns false but sets no error, so the result is ignored and only
    // the error code decides.
    std::filesystem::remove(Path(dir, name), failure);
    if (failure) {
        error = "cannot delete " + Path(dir, name).string() + ": " + failure.message();
        return false;
    }
    return true;
}
