/*
 * Opens the default SDL device and feeds it by queueing, with no audio callback. Each pass tops
 * the queue up to a fixed number of frames, so the device's own consumption sets the pace rather
 * than the game's clock. If the driver or device cannot be opened, the caller gets a muted output
 * carrying SDL's error text.
 */
#include "engine/audio/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include "engine/log/Log.h"

namespace engine::audio {

namespace {
constexpr int kRate = 44100;
// SDL counts its queue in bytes; a stereo frame is two floats.
constexpr std::size_t kBytesPerFrame = 2 * sizeof(float);
}  // namespace

std::unique_ptr<AudioOutput> SdlAudioOutput::OpenOrMute(double aheadSeconds) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return std::make_unique<NullAudioOutput>(std::string("no audio driver (") + SDL_GetError() +
                                             ")");
  }
  SDL_AudioSpec want{};
  want.freq = kRate;
  // Floats in the machine's own byte order, as the mixer produces them, so Write can queue its
  // buffer unchanged.
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = nullptr;  // queued from the main thread
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to what the device really takes.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    // The error text is copied before the subsystem is shut down, as further SDL calls may change
    // it.
    std::string reason = std::string("no audio device (") + SDL_GetError() + ")";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<NullAudioOutput>(std::move(reason));
  }
  // SDL opens devices paused; without this the queue would fill and never play.
  SDL_PauseAudioDevice(device, 0);
  const char* driver = SDL_GetCurrentAudioDriver();
  std::string description = std::string("SDL audio, driver ") + (driver ? driver : "?");
  Debug::Log("Audio: {} at {} Hz", description, kRate);
  return std::unique_ptr<AudioOutput>(
      new SdlAudioOutput(device, kRate, aheadSeconds, std::move(description)));
}

SdlAudioOutput::SdlAudioOutput(std::uint32_t device, int sampleRate, double aheadSeconds,
                               std::string description)
    : device_(device),
      sampleRate_(sampleRate),
      aheadFrames_(static_cast<std::size_t>(aheadSeconds * sampleRate)),
      description_(std::move(description)) {}

SdlAudioOutput::~SdlAudioOutput() {
  // The device is closed before the subsystem reference taken in OpenOrMute is given back.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::size_t SdlAudioOutput::FramesWanted(double seconds) {
  (void)seconds;  // the device's own queue says how much it needs
  const std::size_t queued = SDL_GetQueuedAudioSize(device_) / kBytesPerFrame;
  // With 0.08 s at 44100 Hz the target is 3528 frames, so 3000 queued frames ask for 528 more.
  return queued >= aheadFrames_ ? 0 : aheadFrames_ - queued;
}

void SdlAudioOutput::Write(std::span<const float> interleavedStereo) {
  if (interleavedStereo.empty()) return;
  if (SDL_QueueAudio(device_, interleavedStereo.data(),
                     static_cast<Uint32>(interleavedStereo.size_bytes())) != 0 &&
      !warned_) {
    // Warns once per output, since a failing device could otherwise fill the log every frame.
    warned_ = true;
    Debug::LogWarning("Audio: queueing failed: {}", SDL_GetError());
  }
}

}  // namespace engine::audio
