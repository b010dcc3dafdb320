/*
 * Makes the game's sounds by adding tones and noise bursts into a silent buffer. Each builder sets
 * the length of its buffer in seconds, mixes its layers at given start times and hands the result
 * to Finish, which levels it and wraps it in a clip. Synthesise runs all the builders at one
 * sample rate, and Shared keeps a single result for the program. The numbers fed to the noise are
 * fixed, so a sound does not vary from run to run.
 */
#include "content/sound/SoundBank.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Synth.h"

namespace content::sound {

namespace {

using namespace engine::audio;
using namespace engine::audio::synth;

// Layers can add up to more than 1 (the gains in Explosion come to 1.0 + 0.5 + 0.9 = 2.4), so the
// mix is normalised to `peak` before the samples are moved into the clip. The gains in a builder
// thus set the balance between its layers, and `peak` the level of the whole sound.
AudioClipRef Finish(std::string name, int rate, std::vector<float> samples, float peak) {
  Normalise(samples, peak);
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = rate;
  clip->samples = std::move(samples);
  return clip;
}

AudioClipRef DieRattle(int rate) {
  std::vector<float> out = Silence(rate, 0.55);
  // Knocks of the die on the board, closer together and softer as it settles.
  const std::array<double, 9> at{0.0, 0.07, 0.13, 0.18, 0.23, 0.28, 0.33, 0.38, 0.44};
  Noise jitter(77);
  for (std::size_t i = 0; i < at.size(); ++i) {
    // Falls from 1 for the first knock to 1 - 0.07 * 8 = 0.44 for the ninth. More than 14 knocks
    // would make it negative.
    const auto fade = static_cast<float>(1.0 - 0.07 * static_cast<double>(i));
    // Maps a jitter of -1 to 1 onto 900 to 1400 Hz, so the knocks do not all ring at the same
    // pitch.
    const double pitch = 900.0 + 500.0 * (0.5 + 0.5 * jitter.Next());
    AddNoise(out, rate,
             {at[i], 0.05, 0.0005, 0.010, 6000.0, 0.6f * fade, static_cast<std::uint32_t>(i + 3)});
    AddTone(out, rate, {Wave::Sine, pitch, pitch * 0.8, at[i], 0.05, 0.0005, 0.012, 0.5f * fade});
  }
  // A low thud just after the last knock at 0.44. It ends at 0.47 + 0.08 = 0.55, exactly the
  // length of the buffer.
  AddTone(out, rate, {Wave::Sine, 220.0, 160.0, 0.47, 0.08, 0.001, 0.03, 0.5f});
  return Finish("DieRattle", rate, std::move(out), 0.8f);
}

AudioClipRef Step(int rate) {
  std::vector<float> out = Silence(rate, 0.1);
  AddTone(out, rate, {Wave::Sine, 620.0, 340.0, 0.0, 0.1, 0.002, 0.03, 0.7f});
  AddNoise(out, rate, {0.0, 0.03, 0.0005, 0.008, 2500.0, 0.25f, 11});
  return Finish("Step", rate, std::move(out), 0.7f);
}

AudioClipRef Chime(int rate) {
  std::vector<float> out = Silence(rate, 0.8);
  for (const auto& [note, start] : std::array<std::pair<int, double>, 2>{{{19, 0.0}, {26, 0.09}}}) {
    const double f = Note(note);
    // The length shrinks by the start time, so both notes end with the buffer: the second runs
    // from 0.09 for 0.71 seconds. The tone below adds a quieter octave.
    AddTone(out, rate, {Wave::Sine, f, f, start, 0.8 - start, 0.003, 0.25, 0.5f});
    AddTone(out, rate, {Wave::Sine, 2 * f, 2 * f, start, 0.5, 0.003, 0.12, 0.15f});
  }
  return Finish("SafePointChime", rate, std::move(out), 0.75f);
}

AudioClipRef Fanfare(int rate) {
  std::vector<float> out = Silence(rate, 1.3);
  const std::array<int, 4> notes{3, 7, 10, 15};  // C5 E5 G5 C6
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const double f = Note(notes[i]);
    const double start = 0.12 * static_cast<double>(i);
    const bool last = i + 1 == notes.size();
    // Notes start 0.12 apart but last 0.2, so each overlaps the next by 0.08. The last starts at
    // 0.36 and is held for the remaining 0.94.
    const double length = last ? 1.3 - start : 0.2;
    AddTone(out, rate, {Wave::Triangle, f, f, start, length, 0.01, last ? 0.45 : 0.12, 0.5f});
    AddTone(out, rate, {Wave::Sine, 2 * f, 2 * f, start, length, 0.01, last ? 0.3 : 0.08, 0.2f});
  }
  // Sparkles over the last note.
  for (int i = 0; i < 5; ++i) {
    // Five notes in steps of three semitones, from 27 (C7) up to 39 (C8). The last starts at 0.70
    // and ends at 0.95, well inside the buffer.
    const double f = Note(27 + 3 * i);
    AddTone(out, rate, {Wave::Sine, f, f, 0.42 + 0.07 * i, 0.25, 0.002, 0.06, 0.12f});
  }
  return Finish("FinishFanfare", rate, std::move(out), 0.8f);
}

AudioClipRef Explosion(int rate) {
  std::vector<float> out = Silence(rate, 1.4);
  // Three layers: a rumble over the whole length, a short crack at the start and a sine falling
  // from 95 to 30 Hz. The noises use different seeds so that they are not copies of each other.
  AddNoise(out, rate, {0.0, 1.4, 0.004, 0.35, 900.0, 1.0f, 5});
  AddNoise(out, rate, {0.0, 0.2, 0.0005, 0.05, 5000.0, 0.5f, 9});
  AddTone(out, rate, {Wave::Sine, 95.0, 30.0, 0.0, 1.0, 0.004, 0.3, 0.9f});
  return Finish("Explosion", rate, std::move(out), 0.9f);
}

AudioClipRef Click(int rate) {
  std::vector<float> out = Silence(rate, 0.06);
  AddTone(out, rate, {Wave::Sine, 1500.0, 1100.0, 0.0, 0.06, 0.0005, 0.012, 0.6f});
  AddNoise(out, rate, {0.0, 0.01, 0.0002, 0.003, 8000.0, 0.3f, 21});
  return Finish("ButtonClick", rate, std::move(out), 0.6f);
}

AudioClipRef Music(int rate) {
  // Four bars of 4/4 at 120 beats a minute: C, A minor, F, G. Every note ends inside the loop,
  // so it repeats without a click.
  constexpr double kBeat = 0.5;
  constexpr double kLength = 16 * kBeat;
  std::vector<float> out = Silence(rate, kLength);
  // Semitones from A4, so -9, -5, -2 is C4 E4 G4. The bass plays the roots lower down, and the
  // arpeggio adds 12 to sound an octave higher.
  const std::array<std::array<int, 3>, 4> chords{
      {{-9, -5, -2}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}}};
  const std::array<int, 4> bass{-33, -36, -40, -38};
  // One note a beat, with the last held for two: 14 + 2 = 16 beats, the whole loop. Adding or
  // dropping a note breaks that sum.
  const std::array<int, 15> melody{7, 10, 12, 10, 7, 5, 3, 5, 3, 5, 7, 10, 5, 7, 5};
  for (int bar = 0; bar < 4; ++bar) {
    const double t0 = bar * 4 * kBeat;
    const auto b = static_cast<std::size_t>(bar);
    for (int beat = 0; beat < 4; beat += 2) {
      const double f = Note(bass[b]);
      // Two beats less 0.02 seconds. The last one starts at 7.0 and ends at 7.98, before the
      // loop's end at 8.
      AddTone(out, rate,
              {Wave::Triangle, f, f, t0 + beat * kBeat, 2 * kBeat - 0.02, 0.01, 0.5, 0.45f});
      AddTone(out, rate, {Wave::Sine, 130.0, 45.0, t0 + beat * kBeat, 0.25, 0.002, 0.08, 0.5f});
    }
    const std::array<int, 8> pattern{0, 1, 2, 1, 0, 1, 2, 1};
    for (int eighth = 0; eighth < 8; ++eighth) {
      const double f =
          Note(chords[b][static_cast<std::size_t>(pattern[static_cast<std::size_t>(eighth)])] + 12);
      const double start = t0 + eighth * kBeat * 0.5;
      AddTone(out, rate, {Wave::Triangle, f, f, start, kBeat * 0.5 - 0.01, 0.005, 0.12, 0.12f});
      // The odd eighths fall between the beats and get a short tick. The seed differs for every
      // tick, from 101 to 131.
      if (eighth % 2 == 1) {
        AddNoise(out, rate,
                 {start, 0.05, 0.0005, 0.012, 9000.0, 0.08f,
                  static_cast<std::uint32_t>(100 + bar * 8 + eighth)});
      }
    }
  }
  for (std::size_t i = 0; i < melody.size(); ++i) {
    const double f = Note(melody[i]);
    const double start = static_cast<double>(i) * kBeat;
    const double length = i + 1 == melody.size() ? 2 * kBeat - 0.02 : kBeat - 0.02;
    AddTone(out, rate, {Wave::Sine, f, f, start, length, 0.01, 0.35, 0.22f});
  }
  return Finish("MusicLoop", rate, std::move(out), 0.6f);
}

}  // namespace

SoundBank SoundBank::Synthesise(int sampleRate) {
  SoundBank bank;
  bank.dieRattle = DieRattle(sampleRate);
  bank.step = Step(sampleRate);
  bank.safePointChime = Chime(sampleRate);
  bank.finishFanfare = Fanfare(sampleRate);
  bank.explosion = Explosion(sampleRate);
  bank.buttonClick = Click(sampleRate);
  bank.musicLoop = Music(sampleRate);
  return bank;
}

const SoundBank& SoundBank::Shared() {
  // Built at the default sample rate; a caller that needs another rate has to call Synthesise and
  // keep its own bank.
  static const SoundBank bank = Synthesise();
  return bank;
}

}  // namespace content::sound
