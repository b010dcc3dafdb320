#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace engine::audio {

// Where mixed sound goes: interleaved stereo frames at the output's sample rate.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual int SampleRate() const = 0;
  // How many frames to mix now, `seconds` after the last call (a device asks for what keeps
  // its queue filled; an output without one for the time that passed).
  virtual std::size_t FramesWanted(double seconds) = 0;
  virtual void Write(std::span<const float> interleavedStereo) = 0;
  // A muted output hears nothing; the mixer only advances the sounds' positions.
  virtual bool Muted() const { return false; }
  // Why it is muted, for the log.
  virtual std::string Description() const = 0;
};

// Counts frames by the time that passed, so sounds end on time without a device.
class FrameClock {
 public:
  explicit FrameClock(int sampleRate) : sampleRate_(sampleRate) {}
  std::size_t Advance(double seconds);

 private:
  int sampleRate_;
  double carry_ = 0.0;
};

// No device: nothing is heard, sounds still start and end on time.
class NullAudioOutput final : public AudioOutput {
 public:
  explicit NullAudioOutput(std::string reason, int sampleRate = 44100)
      : reason_(std::move(reason)), sampleRate_(sampleRate), clock_(sampleRate) {}
  int SampleRate() const override { return sampleRate_; }
  std::size_t FramesWanted(double seconds) override { return clock_.Advance(seconds); }
  void Write(std::span<const float> interleavedStereo) override { (void)interleavedStereo; }
  bool Muted() const override { return true; }
  std::string Description() const override { return reason_; }

 private:
  std::string reason_;
  int sampleRate_;
  FrameClock clock_;
};

// Keeps everything written: tests listen to the mix through it.
class CaptureAudioOutput final : public AudioOutput {
 public:
  explicit CaptureAudioOutput(int sampleRate = 44100)
      : sampleRate_(sampleRate), clock_(sampleRate) {}
  int SampleRate() const override { return sampleRate_; }
  std::size_t FramesWanted(double seconds) override { return clock_.Advance(seconds); }
  void Write(std::span<const float> interleavedStereo) override {
    samples.insert(samples.end(), interleavedStereo.begin(), interleavedStereo.end());
  }
  std::string Description() const override { return "capture"; }

  std::vector<float> samples;  // interleaved stereo

 private:
  int sampleRate_;
  FrameClock clock_;
};

}  // namespace engine::audio
