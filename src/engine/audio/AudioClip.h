#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

// A mono sound in memory: samples in -1..1 at a sample rate.
struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  std::vector<float> samples;

  // Seconds.
  float length() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate)
                          : 0.0f;
  }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine::audio
