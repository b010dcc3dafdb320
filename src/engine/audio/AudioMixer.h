#pragma once

#include <array>
#include <string_view>

namespace engine::audio {

// The two groups every sound plays through.
enum class MixerGroup { Music, SFX };

// The game's mixer: a gain per group, set through exposed parameters in decibels ("MusicVolume"
// for Music, "SFXVolume" for SFX). 0 dB is full volume; -80 dB and below is silence.
class AudioMixer {
 public:
  static constexpr float kSilentDecibels = -80.0f;
  static constexpr float kMaxDecibels = 20.0f;

  // False (and nothing changes) for a name that is not exposed or a value that is not a number.
  bool SetFloat(std::string_view name, float decibels);
  bool GetFloat(std::string_view name, float& decibels) const;
  // Linear gain of the group, as the output applies it.
  float GroupGain(MixerGroup group) const;

  static float DecibelsToGain(float decibels);

 private:
  static int IndexOf(std::string_view name);
  std::array<float, 2> decibels_{0.0f, 0.0f};
};

}  // namespace engine::audio
