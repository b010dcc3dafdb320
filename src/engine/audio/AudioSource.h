#pragma once

#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace engine::audio {

// A sound source on a scene object: plays its clip (looping or once) and one-shot clips over
// it, through a mixer group. Its sounds stop when it is disabled or removed.
class AudioSource : public Component {
 public:
  AudioClipRef clip;
  MixerGroup outputAudioMixerGroup = MixerGroup::SFX;
  float volume = 1.0f;
  bool loop = false;
  bool playOnAwake = true;

  // Starts the clip from its beginning (stopping the clip it was playing).
  void Play();
  void Stop();
  bool isPlaying() const;
  // Plays a clip once over whatever is playing; `volumeScale` multiplies the volume.
  void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1.0f);

  void OnEnable() override;
  void Update(float deltaTime) override;
  void OnDisable() override;

 private:
  VoiceId voice_ = 0;
  struct OneShot {
    VoiceId id;
    float scale;
  };
  std::vector<OneShot> oneShots_;
};

// Hears the world: pumps the mixer once per frame. One belongs on the main camera of every
// scene; a scene without one (and without sound sources) is silent.
class AudioListener : public Component {
 public:
  void Update(float deltaTime) override;
};

}  // namespace engine::audio
