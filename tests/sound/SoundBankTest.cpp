/*
 * Builds the synthesised sound bank and checks its clips as plain sample data, with no audio
 * output involved. One test compares two separately built banks clip by clip, so synthesis has to
 * give the same samples each time; the other reads the shared bank's music loop at its two ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/sound/SoundBank.h"

using namespace engine::audio;
using content::sound::SoundBank;

TEST(SoundBankTest, EveryClipIsAudibleWithinRangeAndRepeatable) {
  const SoundBank bank = SoundBank::Synthesise();
  const SoundBank again = SoundBank::Synthesise();
  const std::pair<const char*, AudioClipRef SoundBank::*> clips[] = {
      {"die", &SoundBank::dieRattle},        {"step", &SoundBank::step},
      {"chime", &SoundBank::safePointChime}, {"fanfare", &SoundBank::finishFanfare},
      {"explosion", &SoundBank::explosion},  {"click", &SoundBank::buttonClick},
      {"music", &SoundBank::musicLoop},
  };
  for (const auto& [name, member] : clips) {
    SCOPED_TRACE(name);
    // A pointer to member picks the same clip from both banks, which the exact comparison below
    // relies on.
    const AudioClip& clip = *(bank.*member);
    ASSERT_FALSE(clip.samples.empty());
    EXPECT_EQ(clip.sampleRate, SoundBank::kSampleRate);
    float peak = 0.0f;
    for (float v : clip.samples) {
      ASSERT_TRUE(std::isfinite(v));
      peak = std::max(peak, std::abs(v));
    }
    EXPECT_GT(peak, 0.5f);
    // The small margin absorbs float rounding at the 0.9 ceiling.
    EXPECT_LE(peak, 0.9f + 1e-6f);
    EXPECT_EQ(clip.samples, (again.*member)->samples);
  }
  EXPECT_LT(bank.buttonClick->length(), 0.1f);
  EXPECT_NEAR(bank.musicLoop->length(), 8.0f, 1e-3f);
}

TEST(SoundBankTest, MusicLoopMeetsItselfWithoutAJump) {
  const std::vector<float>& s = SoundBank::Shared().musicLoop->samples;
  // Every note has faded out at the loop's end, so the seam is as quiet as silence.
  EXPECT_LT(std::abs(s.back()), 0.02f);
  EXPECT_LT(std::abs(s.front()), 0.02f);
}
