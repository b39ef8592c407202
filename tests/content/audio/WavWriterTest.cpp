// Tests of WavWriter: writes a clip as a 16-bit PCM WAV file so that a person can listen to it.

#include <memory>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "content/audio/WavWriter.h"
#include "engine/audio/Pcm16.h"

namespace {

// Encodes one small stereo clip and checks the WAV header, the scaling of samples and the written
// file. The header and sample tests read numbers back through a helper that starts at the highest
// byte and shifts down, so the bytes 0x22 0x56 give 0x5622, which is 22050. The helper expects a
// width of at most 4 and an offset inside the string. The file test only compares the file with
// the encoder's output, so it relies on the other two for the content.
std::uint32_t ReadLittleEndian(const std::string& bytes, std::size_t offset, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    }
    return value;
}

// Built on the first call and then shared. Six samples make three stereo frames, and the last two
// lie outside -1 to 1 to show the clipping.
const engine::AudioClip& StereoClip() {
    static const auto clip = [] {
        auto made = std::make_shared<engine::AudioClip>();
        made->name = "test";
        made->sampleRate = 22050;
        made->channels = 2;
        made->samples =
            engine::Pcm16::FromFloats(std::vector{0.0f, 1.0f, -1.0f, 0.5f, 2.0f, -3.0f});
        return made;
    }();
    return *clip;
}

TEST(WavWriter, WritesACanonicalPcmHeader) {
    const std::string bytes = content::WavWriter::Encode(StereoClip());
    // 44 header bytes and 12 sample bytes make 56. A shorter result must stop the test here,
    // because the reads below index the string unchecked.
    ASSERT_EQ(bytes.size(), 44u + 6 * 2);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(ReadLittleEndian(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(ReadLittleEndian(bytes, 20, 2), 1u);      // PCM
    EXPECT_EQ(ReadLittleEndian(bytes, 22, 2), 2u);      // channels
    EXPECT_EQ(ReadLittleEndian(bytes, 24, 4), 22050u);  // frames per second
    // Bytes per second are frames per second times the 4 bytes of a frame, here 88200.
    EXPECT_EQ(ReadLittleEndian(bytes, 28, 4), 22050u * 4);
    EXPECT_EQ(ReadLittleEndian(bytes, 32, 2), 4u);   // bytes per frame
    EXPECT_EQ(ReadLittleEndian(bytes, 34, 2), 16u);  // bits per sample
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(ReadLittleEndian(bytes, 40, 4), 12u);
}

TEST(WavWriter, ScalesAndClipsSamples) {
    const std::string bytes = content::WavWriter::Encode(StereoClip());
    // The scale is 32767 both ways, so -1 gives -32767 and not -32768. 0.5 gives 16383.5, which
    // rounds to 16384; 2 and -3 are held at the limits.
    const std::int16_t expected[] = {0, 32767, -32767, 16384, 32767, -32767};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        // The cast brings back the sign: 0x8001 reads as 32769 and becomes -32767.
        const auto sample = static_cast<std::int16_t>(ReadLittleEndian(bytes, 44 + 2 * i, 2));
        EXPECT_EQ(sample, expected[i]) << "sample " << i;
    }
}

TEST(WavWriter, WritesTheFileAndReportsAFailure) {
    const auto directory = testing_support::TempFolder("aq_wav_writer_test");
    std::filesystem::create_directories(directory);
    const auto path = directory / "clip.wav";
    content::WavWriter::Write(StereoClip(), path);
    // Binary mode keeps the platform from translating line-end bytes while reading.
    std::ifstream file(path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(written, content::WavWriter::Encode(StereoClip()));
    // The folder "missing" is never created, so the file cannot be opened and Write has to throw.
    EXPECT_THROW(content::WavWriter::Write(StereoClip(), directory / "missing" / "clip.wav"),
                 std::runtime_error);
    std::filesystem::remove_all(directory);
}

}  // namespace
