// WavWriter: writes a clip as a 16-bit PCM WAV file so that a person can listen to it.

#include "content/audio/WavWriter.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace content {

namespace {

// Turns an audio clip into the bytes of a WAV file and can store them on disk. Write checks the
// clip's format, has Encode build the whole file in memory, then saves it in one go. Encode
// appends its tags and numbers in file order, so the order of its statements is the file layout.
constexpr int kBytesPerSample = 2;
constexpr std::uint32_t kHeaderBytes = 44;

// Shifts the lowest byte out first, whatever the machine's own byte order: 0xAC44 with width 2
// becomes 44 AC.
void PutLittleEndian(std::string& bytes, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

std::string WavWriter::Encode(const engine::AudioClip& clip) {
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.get().size() * kBytesPerSample);
    const auto channels = static_cast<std::uint32_t>(clip.channels);
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
    std::string bytes;
    bytes.reserve(kHeaderBytes + dataBytes);
    bytes += "RIFF";
    // This size leaves out the RIFF tag and the size field itself, 8 bytes: 100 bytes of samples
    // give 136.
    PutLittleEndian(bytes, kHeaderBytes - 8 + dataBytes, 4);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, 16, 4);  // size of the format chunk
    PutLittleEndian(bytes, 1, 2);   // integer PCM
    PutLittleEndian(bytes, channels, 2);
    PutLittleEndian(bytes, rate, 4);
    PutLittleEndian(bytes, rate * channels * kBytesPerSample, 4);
    PutLittleEndian(bytes, channels * kBytesPerSample, 2);
    PutLittleEndian(bytes, 8 * kBytesPerSample, 2);
    bytes += "data";
    PutLittleEndian(bytes, dataBytes, 4);
    for (std::int16_t sample : clip.samples.get()) {
        PutLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    }
    return bytes;
}

void WavWriter::Write(const engine::AudioClip& clip, const std::filesystem::path& path) {
    if (clip.channels <= 0 || clip.sampleRate <= 0) {
        throw std::runtime_error("cannot write " + path.string() + ": clip has no format");
    }
    const std::string bytes = Encode(clip);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a failure that shows only then, such as a full disk, still
    // reaches the check below.
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace content
