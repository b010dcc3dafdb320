#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"

namespace engine::audio {

using VoiceId = std::uint32_t;  // 0 is no voice

struct VoiceSettings {
  MixerGroup group = MixerGroup::SFX;
  float volume = 1.0f;
  bool loop = false;
};

// The sounds playing in one world, mixed through the mixer's group gains into the output.
// Sounds advance in real time (a paused game still hears its music); the world's audio
// listener or sources pump it once per frame.
class AudioSystem {
 public:
  explicit AudioSystem(std::unique_ptr<AudioOutput> output);

  // The current world's system; muted until an output is installed.
  static AudioSystem& Current();

  // Installs the output. The first pass over a muted one says why in the log (once a run).
  void SetOutput(std::unique_ptr<AudioOutput> output);
  // The mixer, shared with the components that set its parameters.
  const std::shared_ptr<AudioMixer>& mixer() const { return mixer_; }

  // At most this many sounds play at once; a new one beyond it replaces the oldest sound that
  // does not loop (or the oldest of all), as a sound card's voices run out.
  static constexpr std::size_t kMaxVoices = 32;

  VoiceId Play(const AudioClipRef& clip, VoiceSettings settings = {});
  void Stop(VoiceId id);
  bool IsPlaying(VoiceId id) const;
  void SetVolume(VoiceId id, float volume);
  std::size_t VoiceCount() const { return voices_.size(); }

  // Mixes what the output wants for `seconds` of real time. Calls after the first in the
  // same frame do nothing, so several pumping components share one pass.
  void Pump(double seconds, std::uint64_t frame);
  // Mixes `frames` stereo frames (sum of voices times volume times group gain, clamped to
  // -1..1) and advances the voices.
  void Mix(std::size_t frames, std::vector<float>& interleavedStereo);

 private:
  struct Voice {
    VoiceId id;
    AudioClipRef clip;
    double position;  // in clip samples
    VoiceSettings settings;
  };
  double Step(const Voice& voice) const;
  void Advance(std::size_t frames);

  std::unique_ptr<AudioOutput> output_;
  std::shared_ptr<AudioMixer> mixer_ = std::make_shared<AudioMixer>();
  std::vector<Voice> voices_;
  std::vector<float> buffer_;
  VoiceId lastId_ = 0;
  std::uint64_t lastPumpFrame_ = ~std::uint64_t{0};
};

}  // namespace engine::audio
