/*
 * Keeps the list of playing voices and turns elapsed time into mixed stereo. Pump asks the output
 * how many frames it wants, then either mixes and writes them or, for a muted output, only moves
 * the voices forward. Both paths remove finished voices, which is how IsPlaying turns false.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/core/WorldStatic.h"
#include "engine/log/Log.h"

namespace engine::audio {

namespace {
void SayMutedOnce(const AudioOutput& output) {
  static std::once_flag said;
  std::call_once(said, [&output] { Debug::Log("Audio: {}; running muted", output.Description()); });
}
}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioOutput> output) {
  SetOutput(std::move(output));
}

AudioSystem& AudioSystem::Current() {
  static WorldStatic<std::shared_ptr<AudioSystem>> current;
  std::shared_ptr<AudioSystem>& slot = current.Get();
  if (!slot) {
    slot = std::make_shared<AudioSystem>(
        std::make_unique<NullAudioOutput>("no audio output was set up"));
  }
  return *slot;
}

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> output) {
  // Null becomes a muted output, so the other methods can use output_ without a check.
  output_ = output ? std::move(output) : std::make_unique<NullAudioOutput>("no audio output");
}

VoiceId AudioSystem::Play(const AudioClipRef& clip, VoiceSettings settings) {
  // The later steps rely on this: an empty clip would make the loop's fmod divide by zero and
  // leave Mix no sample to read.
  if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return 0;
  if (voices_.size() >= kMaxVoices) {
    // Voices are appended and erasing keeps their order, so the first match is the oldest.
    auto oldest = std::find_if(voices_.begin(), voices_.end(),
                               [](const Voice& v) { return !v.settings.loop; });
    voices_.erase(oldest != voices_.end() ? oldest : voices_.begin());
  }
  // Incremented before use, so the first id is 1 and 0 stays free to mean no voice.
  voices_.push_back({++lastId_, clip, 0.0, settings});
  return lastId_;
}

void AudioSystem::Stop(VoiceId id) {
  std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

bool AudioSystem::IsPlaying(VoiceId id) const {
  return id != 0 &&
         std::any_of(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
}

void AudioSystem::SetVolume(VoiceId id, float volume) {
  for (Voice& v : voices_) {
    if (v.id == id) v.settings.volume = volume;
  }
}

double AudioSystem::Step(const Voice& voice) const {
  // Clip samples per output frame: a 22050 Hz clip on a 44100 Hz output moves 0.5 at a time.
  return static_cast<double>(voice.clip->sampleRate) / static_cast<double>(output_->SampleRate());
}

void AudioSystem::Pump(double seconds, std::uint64_t frame) {
  // The stored frame starts at the largest value, so frame 0 is not mistaken for one already
  // pumped.
  if (frame == lastPumpFrame_) return;
  lastPumpFrame_ = frame;
  const std::size_t frames = output_->FramesWanted(seconds);
  if (frames == 0) return;
  if (output_->Muted()) {
    // Said at the first sound pass rather than at set-up, so the reason logged is the output
    // the program ended up with.
    SayMutedOnce(*output_);
    Advance(frames);
    return;
  }
  Mix(frames, buffer_);
  output_->Write(buffer_);
}

void AudioSystem::Advance(std::size_t frames) {
  for (Voice& v : voices_) {
    const double length = static_cast<double>(v.clip->samples.size());
    v.position += Step(v) * static_cast<double>(frames);
    // One pass can cover several rounds of a short loop: position 250 in a clip of 100 samples
    // becomes 50.
    if (v.settings.loop) v.position = std::fmod(v.position, length);
  }
  std::erase_if(voices_, [](const Voice& v) {
    return !v.settings.loop && v.position >= static_cast<double>(v.clip->samples.size());
  });
}

void AudioSystem::Mix(std::size_t frames, std::vector<float>& out) {
  out.assign(frames * 2u, 0.0f);
  for (Voice& v : voices_) {
    const std::vector<float>& samples = v.clip->samples;
    const double length = static_cast<double>(samples.size());
    const double step = Step(v);
    const float gain = std::max(0.0f, v.settings.volume) * mixer_->GroupGain(v.settings.group);
    for (std::size_t f = 0; f < frames; ++f) {
      if (v.position >= length) {
        if (!v.settings.loop) break;
        // Subtracting the length instead of resetting to 0 keeps the fraction, so the loop stays
        // in time.
        v.position -= length;
      }
      // Linear interpolation between neighbouring samples (clips at another rate).
      const auto i = static_cast<std::size_t>(v.position);
      const auto frac = static_cast<float>(v.position - static_cast<double>(i));
      // Past the last sample, a loop blends into its first sample and a single play into silence.
      const float next =
          i + 1 < samples.size() ? samples[i + 1] : (v.settings.loop ? samples[0] : 0.0f);
      // At position 3.25 between samples 0.2 and 0.6, this gives 0.3 before the gain.
      const float s = (samples[i] + (next - samples[i]) * frac) * gain;
      out[2 * f] += s;
      out[2 * f + 1] += s;
      v.position += step;
    }
  }
  // Clamped after all voices are summed, so voices of opposite sign can still cancel: 0.8 + 0.7
  // becomes 1, but 0.8 + 0.7 - 0.6 stays 0.9.
  for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
  std::erase_if(voices_, [](const Voice& v) {
    return !v.settings.loop && v.position >= static_cast<double>(v.clip->samples.size());
  });
}

}  // namespace engine::audio
