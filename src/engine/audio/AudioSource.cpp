/*
 * Connects scene components to the current world's AudioSystem: a source keeps voice ids, and its
 * volume reaches the playing sounds at each update. Sources and listeners share one pump, where
 * the frame number lets only the first call of a frame through.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/World.h"

namespace engine::audio {

namespace {
void PumpCurrent(World& world) {
  AudioSystem::Current().Pump(world.time().unscaledDeltaTime, world.time().frameCount);
}
}  // namespace

void AudioSource::Play() {
  AudioSystem& system = AudioSystem::Current();
  system.Stop(voice_);
  // A missing or empty clip gives voice 0, which isPlaying reports as not playing.
  voice_ = system.Play(clip, {outputAudioMixerGroup, volume, loop});
}

void AudioSource::Stop() {
  AudioSystem& system = AudioSystem::Current();
  system.Stop(voice_);
  voice_ = 0;
  for (const OneShot& shot : oneShots_) system.Stop(shot.id);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  return AudioSystem::Current().IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
  const VoiceId id =
      AudioSystem::Current().Play(oneShot, {outputAudioMixerGroup, volume * volumeScale, false});
  // The scale is kept so Update can reapply it when the source's volume changes.
  if (id != 0) oneShots_.push_back({id, volumeScale});
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::Update(float deltaTime) {
  (void)deltaTime;
  AudioSystem& system = AudioSystem::Current();
  // Volume changes take effect on the playing sounds.
  system.SetVolume(voice_, volume);
  // Drops one-shots that ended or lost their voice to a newer sound, so the list does not keep
  // growing.
  std::erase_if(oneShots_, [&system](const OneShot& s) { return !system.IsPlaying(s.id); });
  for (const OneShot& shot : oneShots_) system.SetVolume(shot.id, volume * shot.scale);
  PumpCurrent(world());
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioListener::Update(float deltaTime) {
  (void)deltaTime;
  PumpCurrent(world());
}

}  // namespace engine::audio
