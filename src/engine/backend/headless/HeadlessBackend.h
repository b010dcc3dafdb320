#pragma once

#include <deque>
#include <glm/vec2.hpp>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/input/Input.h"

namespace engine {

// Back end with no window: draws nothing, and its input is what tests and tools queue. Each
// queued event is delivered in the next frame, one frame per event, like a fast player.
class HeadlessBackend : public Backend {
 public:
  void PollInput(InputState& input) override;
  double Now() override;
  void Render(World& world) override { (void)world; }
  bool QuitRequested() const override { return false; }
  // Keeps the text, for tests to read.
  bool SetClipboardText(const std::string& text) override {
    clipboard_ = text;
    return true;
  }
  const std::string& clipboardText() const { return clipboard_; }

  void QueueTap(glm::vec2 screen);
  void QueueKey(Key key);
  void QueueText(std::string text);
  bool HasPendingInput() const { return !events_.empty() || releasePending_; }

 private:
  struct Event {
    enum class Kind { Tap, Key, Text } kind;
    glm::vec2 position{0.0f};
    Key key = Key::Space;
    std::string text;
  };
  std::deque<Event> events_;
  bool releasePending_ = false;
  Key heldKey_ = Key::Count;
  glm::vec2 lastPointer_{0.0f};
  std::string clipboard_;
};

}  // namespace engine
