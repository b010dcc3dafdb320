#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine::audio::synth {

namespace {

// One cycle of a sine in a table, read with linear interpolation: far cheaper than std::sin
// for every sample, and exact to about 1e-6.
float TableSine(double phase) {
  constexpr std::size_t kSize = 4096;
  static const std::array<float, kSize + 1> table = [] {
    std::array<float, kSize + 1> t{};
    for (std::size_t i = 0; i <= kSize; ++i) {
      t[i] = static_cast<float>(
          std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(kSize)));
    }
    return t;
  }();
  const double at = phase * static_cast<double>(kSize);
  const auto i = std::min(static_cast<std::size_t>(at), kSize - 1);
  const auto frac = static_cast<float>(at - static_cast<double>(i));
  return table[i] + (table[i + 1] - table[i]) * frac;
}

// Sample range [first, last) covered by an event inside the buffer.
std::pair<std::size_t, std::size_t> Span(std::size_t size, int rate, double start, double length) {
  const auto first = static_cast<std::size_t>(std::max(0.0, start * rate));
  const auto last = static_cast<std::size_t>(std::max(0.0, (start + length) * rate));
  return {std::min(first, size), std::min(last, size)};
}

// Attack ramp, decay and the short fade at the cut of one event, advanced sample by sample.
class Envelope {
 public:
  Envelope(double rate, double attack, double decay, double length)
      : attackStep_(attack > 0.0 ? 1.0 / (attack * rate) : 1.0),
        fall_(std::exp(-1.0 / (std::max(decay, 1e-6) * rate))),
        samplesLeft_(length * rate),
        tailSamples_(0.004 * rate) {
    rise_ = std::min(1.0, attackStep_);
  }
  double Next() {
    // The fade at the end avoids a click where the event is cut.
    const double tail =
        samplesLeft_ < tailSamples_ ? std::max(0.0, samplesLeft_ / tailSamples_) : 1.0;
    const double value = rise_ * decay_ * tail;
    rise_ = std::min(1.0, rise_ + attackStep_);
    decay_ *= fall_;
    samplesLeft_ -= 1.0;
    return value;
  }

 private:
  double attackStep_;
  double fall_;
  double samplesLeft_;
  double tailSamples_;
  double rise_ = 0.0;
  double decay_ = 1.0;
};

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
      return TableSine(p);
    case Wave::Triangle:
      return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
  }
  return 0.0f;
}

void AddTone(std::vector<float>& out, int sampleRate, const Tone& tone) {
  const auto [first, last] = Span(out.size(), sampleRate, tone.start, tone.length);
  if (first >= last) return;
  const double rate = static_cast<double>(sampleRate);
  Envelope envelope(rate, tone.attack, tone.decay, tone.length);
  // The glide is exponential (it sounds even across octaves): a fixed factor per sample.
  const double glide = std::pow(tone.to / tone.from, 1.0 / (tone.length * rate));
  double step = tone.from / rate;  // phase advance per sample
  double phase = 0.0;
  for (std::size_t i = first; i < last; ++i) {
    out[i] += static_cast<float>(envelope.Next()) * tone.amplitude * Oscillator(tone.wave, phase);
    phase += step;
    if (phase >= 1.0) phase -= 1.0;
    step *= glide;
  }
}

void AddNoise(std::vector<float>& out, int sampleRate, const NoiseBurst& burst) {
  const auto [first, last] = Span(out.size(), sampleRate, burst.start, burst.length);
  const double rate = static_cast<double>(sampleRate);
  Envelope envelope(rate, burst.attack, burst.decay, burst.length);
  Noise noise(burst.seed);
  const auto smoothing =
      static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * burst.cutoff / rate));
  float state = 0.0f;
  for (std::size_t i = first; i < last; ++i) {
    state += smoothing * (noise.Next() - state);
    out[i] += static_cast<float>(envelope.Next()) * burst.amplitude * state;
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
