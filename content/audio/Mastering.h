#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/audio/SampleRate.h"
#include "engine/audio/AudioClip.h"

namespace content {

// The last steps every rendered sound goes through: no DC offset, a set peak level, and for
// one-shots short fades so that playback neither starts nor stops with a click.
class Mastering {
  public:
    static void RemoveDc(std::vector<float>& samples, int channels);
    static float Peak(const std::vector<float>& samples);
    static void ScaleToPeak(std::vector<float>& samples, float targetPeak);
    static void FadeEdges(std::vector<float>& samples, int channels, double fadeInSeconds,
                          double fadeOutSeconds);

    // A loop keeps every sample as rendered (a fade would put a dip at the seam): DC removal
    // and gain only.
    static std::shared_ptr<engine::AudioClip> FinishLoop(std::string name, int channels,
                                                         std::vector<float> samples,
                                                         float targetPeak,
                                                         int sampleRate = kSampleRate);
    // A mono one-shot: DC removal, edge fades, gain.
    static std::shared_ptr<engine::AudioClip> FinishOneShot(std::string name,
                                                            std::vector<float> samples,
                                                            float targetPeak, double fadeInSeconds,
                                                            double fadeOutSeconds);

  private:
    // The finished floats as a clip of 16-bit samples.
    static std::shared_ptr<engine::AudioClip> MakeClip(std::string name, int channels,
                                                       std::vector<float> samples, int sampleRate);
};

}  // namespace content
