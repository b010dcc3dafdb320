/*
 * Checks the arithmetic of the mixer: decibels to gain, group and voice volumes, clamping,
 * looping, resampling, and which voice gives way when all are taken. Clips of constant value make
 * every expected sample a short sum. Tests either call Mix for an exact number of frames or call
 * Pump with a duration and a frame number, as a game loop would. Output is interleaved stereo, so
 * even indices hold the left channel.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSystem.h"

using namespace engine::audio;

namespace {

// At the default rate of 100, matching the capture output, one sample lasts exactly one output
// frame and no resampling takes part.
AudioClipRef Constant(float value, std::size_t samples, int rate = 100) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "constant";
  clip->sampleRate = rate;
  clip->samples.assign(samples, value);
  return clip;
}

// A system writing to a capture output at 100 frames a second, so a frame is 0.01 s.
struct Captured {
  CaptureAudioOutput* capture;
  AudioSystem system;
  Captured() : Captured(std::make_unique<CaptureAudioOutput>(100)) {}
  // The raw pointer has to be taken before the output is moved into the system. Members are
  // initialised in declaration order, so capture must stay declared above system.
  explicit Captured(std::unique_ptr<CaptureAudioOutput> output)
      : capture(output.get()), system(std::move(output)) {}
};

}  // namespace

TEST(MixerTest, ExposedParametersAreDecibelsClampedToTheRange) {
  AudioMixer mixer;
  // Starting from a value other than 0 shows that GetFloat really wrote the result.
  float db = 1.0f;
  EXPECT_TRUE(mixer.GetFloat("MusicVolume", db));
  EXPECT_EQ(db, 0.0f);
  EXPECT_TRUE(mixer.SetFloat("SFXVolume", -200.0f));
  EXPECT_TRUE(mixer.GetFloat("SFXVolume", db));
  EXPECT_EQ(db, -80.0f);
  // An unknown parameter name and a value that is not a number are both refused, while an
  // out-of-range number is accepted and clamped.
  EXPECT_FALSE(mixer.SetFloat("MasterVolume", 0.0f));
  EXPECT_FALSE(mixer.SetFloat("MusicVolume", std::nanf("")));
  EXPECT_FALSE(mixer.GetFloat("Music", db));

  struct Case {
    float decibels;
    float gain;
  };
  // The gain is 10^(dB/20), so -20 gives 0.1. The bottom of the range is the exception: -80 must
  // be true silence, although the formula would give 0.0001, while -79 still follows it.
  for (const Case c : {Case{0.0f, 1.0f}, Case{-6.0206f, 0.5f}, Case{-20.0f, 0.1f},
                       Case{-80.0f, 0.0f}, Case{-79.0f, 0.000112202f}}) {
    EXPECT_NEAR(AudioMixer::DecibelsToGain(c.decibels), c.gain, 1e-6f) << c.decibels;
  }
}

TEST(MixerTest, GroupParametersReachTheOutputGain) {
  Captured c;
  c.system.Play(Constant(0.4f, 1000), {MixerGroup::Music, 1.0f, false});
  c.system.Play(Constant(0.2f, 1000), {MixerGroup::SFX, 1.0f, false});
  AudioMixer& mixer = *c.system.mixer();

  // Each call needs a new frame number, because Pump ignores a repeated one. 0.01 s at 100 frames
  // a second yields one frame, and clearing first leaves just its two samples.
  auto pumpOneFrame = [&c](std::uint64_t frame) {
    c.capture->samples.clear();
    c.system.Pump(0.01, frame);
    EXPECT_EQ(c.capture->samples.size(), 2u);  // one stereo frame
    return c.capture->samples.empty() ? -1.0f : c.capture->samples[0];
  };
  EXPECT_NEAR(pumpOneFrame(1), 0.6f, 1e-6f);
  mixer.SetFloat("SFXVolume", -80.0f);  // sound effects off
  EXPECT_NEAR(pumpOneFrame(2), 0.4f, 1e-6f);
  mixer.SetFloat("MusicVolume", -6.0206f);
  // The music's 0.4 is halved to 0.2, and the effects are still off.
  EXPECT_NEAR(pumpOneFrame(3), 0.2f, 1e-4f);
  mixer.SetFloat("MusicVolume", -80.0f);
  EXPECT_EQ(pumpOneFrame(4), 0.0f);
  mixer.SetFloat("SFXVolume", 0.0f);
  mixer.SetFloat("MusicVolume", 0.0f);
  EXPECT_NEAR(pumpOneFrame(5), 0.6f, 1e-6f);
  EXPECT_EQ(c.capture->samples[0], c.capture->samples[1]);  // both channels
}

TEST(MixerTest, VolumesMultiplySumsClampAndSoundsEndOnTime) {
  Captured c;
  // Voice a lasts three frames at full volume, the other five frames at half volume. Three mixes
  // of two frames therefore see both, then the end of a, then the last sample of the second
  // followed by silence.
  const VoiceId a = c.system.Play(Constant(0.9f, 3), {MixerGroup::SFX, 1.0f, false});
  c.system.Play(Constant(0.9f, 5), {MixerGroup::SFX, 0.5f, false});
  std::vector<float> out;
  c.system.Mix(2, out);
  EXPECT_EQ(out[0], 1.0f);  // 0.9 + 0.45 clamps
  c.system.Mix(2, out);
  EXPECT_NEAR(out[0], 1.0f, 1e-6f);  // third sample of a, fourth of b
  EXPECT_NEAR(out[2], 0.45f, 1e-6f);
  EXPECT_FALSE(c.system.IsPlaying(a));
  c.system.Mix(2, out);
  EXPECT_NEAR(out[0], 0.45f, 1e-6f);
  EXPECT_EQ(out[2], 0.0f);
  EXPECT_EQ(c.system.VoiceCount(), 0u);
}

TEST(MixerTest, LoopsWrapAndClipsAtAnotherRateAreResampled) {
  Captured c;
  auto ramp = std::make_shared<AudioClip>();
  ramp->sampleRate = 50;  // half the output rate: each sample lasts two frames
  ramp->samples = {0.0f, 0.5f};
  const VoiceId id = c.system.Play(ramp, {MixerGroup::Music, 1.0f, true});
  std::vector<float> out;
  // The clip advances half a sample per output frame: positions 0, 0.5, 1, 1.5, then 0 and 0.5
  // again. At 1.5 the neighbours are the last sample and the first, so the value is (0.5 + 0) / 2
  // = 0.25.
  c.system.Mix(6, out);
  const std::vector<float> left{out[0], out[2], out[4], out[6], out[8], out[10]};
  // Interpolated between neighbours, wrapping back to the first sample.
  EXPECT_EQ(left, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.25f, 0.0f, 0.25f}));
  EXPECT_TRUE(c.system.IsPlaying(id));
  c.system.Stop(id);
  EXPECT_FALSE(c.system.IsPlaying(id));
  // A null clip and one without samples start no voice and return 0.
  EXPECT_EQ(c.system.Play(nullptr), 0u);
  EXPECT_EQ(c.system.Play(std::make_shared<AudioClip>()), 0u);
}

TEST(MixerTest, MutedOutputAdvancesSoundsByTimeAndPumpsOncePerFrame) {
  AudioSystem system(std::make_unique<NullAudioOutput>("test", 100));
  const VoiceId id = system.Play(Constant(0.5f, 50));  // half a second
  // Counting both pumps would make 0.6 s and end the half-second clip; counting one leaves it at
  // 0.3 s. The next frame brings it to 0.55 s, past the end.
  system.Pump(0.3, 1);
  system.Pump(0.3, 1);  // same frame: ignored
  EXPECT_TRUE(system.IsPlaying(id));
  system.Pump(0.25, 2);
  EXPECT_FALSE(system.IsPlaying(id));
}

TEST(FrameClockTest, CarriesFractionsSoNoFrameIsLost) {
  FrameClock clock(44100);
  std::size_t total = 0;
  // A frame is worth 735 samples, and 600 of them 441000. If the product fell just under 735 and
  // its fraction were dropped, each step could lose a sample, up to 600 in total.
  for (int i = 0; i < 600; ++i) total += clock.Advance(1.0 / 60.0);
  EXPECT_NEAR(static_cast<double>(total), 441000.0, 1.0);
  EXPECT_EQ(clock.Advance(-1.0), 0u);
  EXPECT_EQ(clock.Advance(std::nan("")), 0u);
}

TEST(MixerTest, BadVolumesAreSilenceNotNoise) {
  Captured c;
  const VoiceId a = c.system.Play(Constant(0.5f, 10), {MixerGroup::SFX, std::nanf(""), false});
  c.system.Play(Constant(0.5f, 10), {MixerGroup::SFX, -3.0f, false});
  std::vector<float> out;
  c.system.Mix(2, out);
  EXPECT_EQ(out, std::vector<float>(4, 0.0f));
  // The voice with the unusable volume was silent but still alive, so a proper volume makes it
  // audible again.
  c.system.SetVolume(a, 1.0f);
  c.system.Mix(1, out);
  EXPECT_FLOAT_EQ(out[0], 0.5f);
}

TEST(MixerTest, VoicesRunOutOldestOneShotFirst) {
  Captured c;
  const VoiceId music = c.system.Play(Constant(0.1f, 100), {MixerGroup::Music, 1.0f, true});
  const VoiceId first = c.system.Play(Constant(0.1f, 100));
  const VoiceId second = c.system.Play(Constant(0.1f, 100));
  // Three voices are already playing, so counting from 3 fills the system exactly to its limit.
  for (std::size_t i = 3; i < AudioSystem::kMaxVoices; ++i) c.system.Play(Constant(0.1f, 100));
  EXPECT_EQ(c.system.VoiceCount(), AudioSystem::kMaxVoices);
  // One sound too many takes the voice of the oldest one-shot. The music is older still, but it
  // loops and is passed over.
  const VoiceId extra = c.system.Play(Constant(0.1f, 100));
  EXPECT_EQ(c.system.VoiceCount(), AudioSystem::kMaxVoices);
  EXPECT_TRUE(c.system.IsPlaying(music));  // the looping music keeps its voice
  EXPECT_FALSE(c.system.IsPlaying(first));
  EXPECT_TRUE(c.system.IsPlaying(second));
  EXPECT_TRUE(c.system.IsPlaying(extra));
}
