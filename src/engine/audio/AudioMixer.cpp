/*
 * Stores one decibel value per group, found by parameter name, and converts it to a linear factor
 * each time a gain is asked for.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

namespace {
// The order must match GroupGain, which reads slot 0 for Music and slot 1 for SFX.
constexpr std::array<std::string_view, 2> kParameters{"MusicVolume", "SFXVolume"};
}

int AudioMixer::IndexOf(std::string_view name) {
  for (std::size_t i = 0; i < kParameters.size(); ++i) {
    if (kParameters[i] == name) return static_cast<int>(i);
  }
  return -1;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
  const int index = IndexOf(name);
  if (index < 0 || std::isnan(decibels)) return false;
  decibels_[static_cast<std::size_t>(index)] = std::clamp(decibels, kSilentDecibels, kMaxDecibels);
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
  const int index = IndexOf(name);
  if (index < 0) return false;
  decibels = decibels_[static_cast<std::size_t>(index)];
  return true;
}

float AudioMixer::GroupGain(MixerGroup group) const {
  return DecibelsToGain(decibels_[group == MixerGroup::Music ? 0u : 1u]);
}

float AudioMixer::DecibelsToGain(float decibels) {
  // The formula alone would still give 0.0001 at -80 dB, so silence needs its own case; -20 dB
  // gives 0.1.
  if (decibels <= kSilentDecibels) return 0.0f;
  return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

}  // namespace engine::audio
