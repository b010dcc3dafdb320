#pragma once

#include "engine/audio/AudioClip.h"

namespace content::sound {

// The game's sounds, all made in code when first asked for: no sound file is needed.
struct SoundBank {
  static constexpr int kSampleRate = 44100;

  engine::audio::AudioClipRef dieRattle;
  engine::audio::AudioClipRef step;
  engine::audio::AudioClipRef safePointChime;
  engine::audio::AudioClipRef finishFanfare;
  engine::audio::AudioClipRef explosion;
  engine::audio::AudioClipRef buttonClick;
  engine::audio::AudioClipRef musicLoop;  // loops without a seam

  static SoundBank Synthesise(int sampleRate = kSampleRate);
  // One bank for the whole program, made on first use (thread-safe; the clips never change).
  static const SoundBank& Shared();
};

}  // namespace content::sound
