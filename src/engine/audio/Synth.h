#pragma once

#include <cstdint>
#include <vector>

namespace engine::audio::synth {

// Small building blocks for making sounds in code. All work on mono float buffers at a sample
// rate and are deterministic (the noise has its own fixed-seed generator).

// Repeatable white noise in -1..1.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 1u : seed) {}
  float Next();

 private:
  std::uint32_t state_;
};

enum class Wave { Sine, Triangle };

// One value of the wave at `phase` turns (fraction of a cycle; any real number).
float Oscillator(Wave wave, double phase);

// A tone added into `out` from `start` seconds: frequency gliding from `from` to `to` Hz, with
// an attack of `attack` seconds and an exponential decay (amplitude falls by e every `decay`
// seconds), lasting `length` seconds.
struct Tone {
  Wave wave = Wave::Sine;
  double from = 440.0;
  double to = 440.0;
  double start = 0.0;
  double length = 0.2;
  double attack = 0.005;
  double decay = 0.1;
  float amplitude = 0.5f;
};
void AddTone(std::vector<float>& out, int sampleRate, const Tone& tone);

// Noise added into `out`, smoothed by a one-pole low-pass at `cutoff` Hz, with the same
// envelope as a tone.
struct NoiseBurst {
  double start = 0.0;
  double length = 0.1;
  double attack = 0.001;
  double decay = 0.03;
  double cutoff = 4000.0;
  float amplitude = 0.5f;
  std::uint32_t seed = 1;
};
void AddNoise(std::vector<float>& out, int sampleRate, const NoiseBurst& burst);

// A buffer of silence `seconds` long.
std::vector<float> Silence(int sampleRate, double seconds);
// Scales the buffer so its loudest sample is `peak`.
void Normalise(std::vector<float>& samples, float peak);
// Frequency of a note: 0 is A4 (440 Hz), in semitones.
double Note(int semitonesFromA4);

}  // namespace engine::audio::synth
