/*
 * Turns elapsed seconds into whole frames, carrying the fraction to the next call so rounding does
 * not build up.
 */
#include "engine/audio/AudioOutput.h"

#include <cmath>

namespace engine::audio {

std::size_t FrameClock::Advance(double seconds) {
  if (!(seconds > 0.0)) return 0;
  carry_ += seconds * static_cast<double>(sampleRate_);
  const double whole = std::floor(carry_);
  carry_ -= whole;
  return static_cast<std::size_t>(whole);
}

}  // namespace engine::audio
