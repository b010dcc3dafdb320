#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace engine::audio {

// The sound card through SDL2: mixed frames are queued on the main thread, and the queue is
// kept a little ahead of the device so a frame's hitch is not heard.
class SdlAudioOutput final : public AudioOutput {
 public:
  // The default device, or a muted output saying why when there is none (no sound card, no
  // audio driver, CI). Never fails.
  static std::unique_ptr<AudioOutput> OpenOrMute(double aheadSeconds = 0.08);

  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  int SampleRate() const override { return sampleRate_; }
  std::size_t FramesWanted(double seconds) override;
  void Write(std::span<const float> interleavedStereo) override;
  std::string Description() const override { return description_; }

 private:
  SdlAudioOutput(std::uint32_t device, int sampleRate, double aheadSeconds,
                 std::string description);

  std::uint32_t device_;
  int sampleRate_;
  std::size_t aheadFrames_;
  std::string description_;
  bool warned_ = false;
};

}  // namespace engine::audio
