#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::audio::synth {

namespace {

double Envelope(double t, double attack, double decay) {
  const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
  return rise * std::exp(-t / std::max(decay, 1e-6));
}

// Sample range [first, last) covered by an event inside the buffer.
std::pair<std::size_t, std::size_t> Span(std::size_t size, int rate, double start, double length) {
  const auto first = static_cast<std::size_t>(std::max(0.0, start * rate));
  const auto last = static_cast<std::size_t>(std::max(0.0, (start + length) * rate));
  return {std::min(first, size), std::min(last, size)};
}

}  // namespace

float Noise::Next() {
  // xorshift32
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

float Oscillator(Wave wave, double phase) {
  const double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(2.0 * std::numbers::pi * p));
    case Wave::Triangle:
      return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    case Wave::Square:
      return p < 0.5 ? 1.0f : -1.0f;
    case Wave::Saw:
      return static_cast<float>(2.0 * p - 1.0);
  }
  return 0.0f;
}

void AddTone(std::vector<float>& out, int sampleRate, const Tone& tone) {
  const auto [first, last] = Span(out.size(), sampleRate, tone.start, tone.length);
  double phase = 0.0;
  const double rate = static_cast<double>(sampleRate);
  for (std::size_t i = first; i < last; ++i) {
    const double t = static_cast<double>(i - first) / rate;
    const double along = tone.length > 0.0 ? t / tone.length : 0.0;
    // Exponential glide sounds even across octaves.
    const double frequency = tone.from * std::pow(tone.to / tone.from, along);
    // A short fade at the end avoids a click where the tone is cut.
    const double tail = std::min(1.0, (tone.length - t) / 0.004);
    const double gain = Envelope(t, tone.attack, tone.decay) * std::max(0.0, tail);
    out[i] += static_cast<float>(gain) * tone.amplitude * Oscillator(tone.wave, phase);
    phase += frequency / rate;
  }
}

void AddNoise(std::vector<float>& out, int sampleRate, const NoiseBurst& burst) {
  const auto [first, last] = Span(out.size(), sampleRate, burst.start, burst.length);
  Noise noise(burst.seed);
  const double rate = static_cast<double>(sampleRate);
  const auto smoothing =
      static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * burst.cutoff / rate));
  float state = 0.0f;
  for (std::size_t i = first; i < last; ++i) {
    const double t = static_cast<double>(i - first) / rate;
    state += smoothing * (noise.Next() - state);
    const double tail = std::min(1.0, (burst.length - t) / 0.004);
    const double gain = Envelope(t, burst.attack, burst.decay) * std::max(0.0, tail);
    out[i] += static_cast<float>(gain) * burst.amplitude * state;
  }
}

std::vector<float> Silence(int sampleRate, double seconds) {
  return std::vector<float>(static_cast<std::size_t>(std::max(0.0, seconds * sampleRate)), 0.0f);
}

void Normalise(std::vector<float>& samples, float peak) {
  float loudest = 0.0f;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  if (loudest <= 0.0f) return;
  const float scale = peak / loudest;
  for (float& s : samples) s *= scale;
}

double Note(int semitonesFromA4) {
  return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

}  // namespace engine::audio::synth
