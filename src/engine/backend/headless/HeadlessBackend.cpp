/*
 * Feeds scripted input to a world, handling at most one queued event per poll, in the order
 * queued. A tap or key press is held for one poll and released by the next, which takes no new
 * event, so two taps need four polls.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include <chrono>

namespace engine {

double HeadlessBackend::Now() {
  // Set by the first call and shared by all instances, so time counts from that call.
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void HeadlessBackend::PollInput(InputState& input) {
  // Release what was pressed in the previous frame before delivering the next event.
  if (releasePending_) {
    releasePending_ = false;
    if (input.pointerHeld) {
      input.pointerHeld = false;
      input.pointerUp = true;
      input.pointerPosition = lastPointer_;
    }
    // Key::Count stands for no key being held.
    if (heldKey_ != Key::Count) {
      input.ReleaseKey(heldKey_);
      heldKey_ = Key::Count;
    }
    return;
  }
  if (events_.empty()) return;
  Event e = std::move(events_.front());
  events_.pop_front();
  switch (e.kind) {
    case Event::Kind::Tap:
      input.pointerPosition = e.position;
      input.pointerDown = true;
      input.pointerHeld = true;
      lastPointer_ = e.position;
      releasePending_ = true;
      break;
    case Event::Kind::Key:
      input.PressKey(e.key);
      heldKey_ = e.key;
      releasePending_ = true;
      break;
    case Event::Kind::Text:
      // Text has nothing to release, so the next poll can take another event at once.
      input.typedText = std::move(e.text);
      break;
  }
}

void HeadlessBackend::QueueTap(glm::vec2 screen) {
  // The key is only a filler here; PollInput does not read it for a tap.
  events_.push_back({Event::Kind::Tap, screen, Key::Space, {}});
}
void HeadlessBackend::QueueKey(Key key) {
  events_.push_back({Event::Kind::Key, {}, key, {}});
}
void HeadlessBackend::QueueText(std::string text) {
  events_.push_back({Event::Kind::Text, {}, Key::Space, std::move(text)});
}

}  // namespace engine
