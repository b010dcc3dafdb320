#pragma once

#include "engine/audio/AudioClip.h"

namespace engine::audio {

// The game's sounds, all made in code when first asked for: no sound file is needed.
struct SoundBank {
  static constexpr int kSampleRate = 44100;

  AudioClipRef dieRattle;
  AudioClipRef step;
  AudioClipRef safePointChime;
  AudioClipRef finishFanfare;
  AudioClipRef explosion;
  AudioClipRef buttonClick;
  AudioClipRef musicLoop;  // loops without a seam

  static SoundBank Synthesise(int sampleRate = kSampleRate);
  // One bank for the whole program, made on first use (thread-safe; the clips never change).
  static const SoundBank& Shared();
};

}  // namespace engine::audio
