#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {
class GameObject;
}

namespace presentation {

// One-shot sounds that outlive whatever asked for them (a token that explodes and is gone).
class AudioInstanceManager {
 public:
  // Plays the clip once on a new object named "Audio", which removes itself after the clip's
  // length. Returns that object; an empty clip plays nothing but still makes the object.
  static engine::GameObject& CreateAudioInstance(const engine::audio::AudioClipRef& clip);
};

}  // namespace presentation
