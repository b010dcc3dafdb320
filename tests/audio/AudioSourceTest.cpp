/*
 * Plays sounds through components in a stepped world and reads the mixed samples back, then checks
 * the SDL output with no usable driver and with a dummy one. A step lasts 0.1 s and the capture
 * output runs at 1000 frames a second, so each step advances sound by 100 frames. SourceScene
 * installs that output in the current AudioSystem, which the sources under test play into.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/sdl/SdlAudioOutput.h"
#include "engine/log/Log.h"
#include "engine/runner/HeadlessRunner.h"

using namespace engine;
using namespace engine::audio;

namespace {

// The samples are a constant 0.25, so a captured value shows the applied gain directly. At 1000
// samples a second, 0.05 s makes 50 samples.
AudioClipRef Seconds(double seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = 1000;
  clip->samples.assign(static_cast<std::size_t>(seconds * 1000), 0.25f);
  return clip;
}

struct SourceScene {
  HeadlessRunner runner{0.1f};
  CaptureAudioOutput* capture = nullptr;
  SourceScene() {
    auto output = std::make_unique<CaptureAudioOutput>(1000);
    // The audio system owns the output after the move; this plain pointer is good only while that
    // output stays installed.
    capture = output.get();
    AudioSystem::Current().SetOutput(std::move(output));
  }
};

}  // namespace

TEST(AudioSourceTest, PlaysOnAwakeLoopsAndStopsWhenDisabledOrRemoved) {
  SourceScene s;
  GameObject& object = s.runner.world().CreateGameObject("Music");
  AudioSource& source = object.AddComponent<AudioSource>();
  EXPECT_FALSE(source.isPlaying());  // no clip yet
  source.clip = Seconds(0.05);
  source.loop = true;
  source.outputAudioMixerGroup = MixerGroup::Music;
  source.Play();
  // Five steps cover 0.5 s, ten times the length of the 0.05 s clip, so only looping can keep it
  // sounding.
  s.runner.Step(5);
  EXPECT_TRUE(source.isPlaying());
  ASSERT_FALSE(s.capture->samples.empty());
  EXPECT_FLOAT_EQ(s.capture->samples.back(), 0.25f);  // still sounding after 0.5 s

  object.SetActive(false);
  // No step runs in between: disabling has to release the voice at once.
  EXPECT_EQ(AudioSystem::Current().VoiceCount(), 0u);
  object.SetActive(true);  // plays on awake again
  EXPECT_TRUE(source.isPlaying());
  Destroy(&object);
  s.runner.Step(1);
  EXPECT_EQ(AudioSystem::Current().VoiceCount(), 0u);
}

TEST(AudioSourceTest, OneShotsOverlapFollowTheVolumeAndEnd) {
  SourceScene s;
  GameObject& object = s.runner.world().CreateGameObject("Token");
  AudioSource& source = object.AddComponent<AudioSource>();
  source.volume = 0.5f;
  source.PlayOneShot(Seconds(0.15));
  source.PlayOneShot(Seconds(0.15), 2.0f);
  s.runner.Step(1);
  // The one-shot's own scale multiplies the source volume: 0.25 * 0.5 * 1 = 0.125 and 0.25 * 0.5 *
  // 2 = 0.25, together 0.375.
  EXPECT_NEAR(s.capture->samples.front(), 0.25f * 0.5f + 0.25f * 1.0f, 1e-6f);
  source.volume = 0.0f;
  s.runner.Step(1);
  EXPECT_EQ(s.capture->samples.back(), 0.0f);
  s.runner.Step(1);
  EXPECT_EQ(AudioSystem::Current().VoiceCount(), 0u);  // 0.15 s of sound: over by 0.3 s
}

TEST(AudioSourceTest, TimeScaleZeroDoesNotStopSound) {
  SourceScene s;
  GameObject& object = s.runner.world().CreateGameObject("Listener");
  object.AddComponent<AudioListener>();
  const VoiceId id = AudioSystem::Current().Play(Seconds(0.25));
  s.runner.world().time().timeScale = 0.0f;
  // Three steps make 0.3 s, longer than the 0.25 s clip. It can only have ended if sound follows
  // unscaled time.
  s.runner.Step(3);
  EXPECT_FALSE(AudioSystem::Current().IsPlaying(id));
}

TEST(AudioOutputTest, WithoutADeviceTheGameRunsMutedAndSaysSo) {
  // Force the case of a machine with no sound: an audio driver that does not exist.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::unique_ptr<AudioOutput> output = SdlAudioOutput::OpenOrMute();
  // The environment is shared by all tests of this process, so the variable is cleared as soon as
  // the output has been opened.
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_NE(output, nullptr);
  EXPECT_TRUE(output->Muted());
  EXPECT_NE(output->Description().find("no audio"), std::string::npos);
  AudioSystem system(std::move(output));
  system.Play(Seconds(0.1));
  // A muted output still has to use up time: 0.2 s ends a clip of 0.1 s.
  system.Pump(0.2, 1);
  EXPECT_EQ(system.VoiceCount(), 0u);
}

TEST(AudioOutputTest, DeviceQueueIsKeptAFewFramesAhead) {
  // SDL's dummy driver takes sound like a device without playing it.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::unique_ptr<AudioOutput> output = SdlAudioOutput::OpenOrMute(0.05);
  unsetenv("SDL_AUDIODRIVER");
  if (output->Muted()) GTEST_SKIP() << "SDL has no dummy audio driver here";
  EXPECT_EQ(output->SampleRate(), 44100);
  const std::size_t first = output->FramesWanted(1.0 / 60.0);
  // With nothing queued the full lead is wanted, 0.05 * 44100 = 2205 frames, not just the 735 of
  // one game frame.
  EXPECT_EQ(first, static_cast<std::size_t>(0.05 * 44100));
  const std::vector<float> second(44100 * 2, 0.0f);  // a whole second of sound
  // The samples are interleaved stereo, hence two floats for each of the 44100 frames.
  output->Write(second);
  EXPECT_EQ(output->FramesWanted(1.0 / 60.0), 0u);  // far enough ahead: nothing more now
}
