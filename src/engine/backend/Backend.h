#pragma once

#include <string>

namespace engine {

class World;
struct InputState;

// What a world needs from its platform: input, a clock and a place to draw. The headless back
// end is the default; the windowed one adds drawing, real input and audio.
class Backend {
 public:
  virtual ~Backend() = default;
  // Fills this frame's input (after InputState::BeginFrame).
  virtual void PollInput(InputState& input) = 0;
  // Seconds since the back end started (monotonic).
  virtual double Now() = 0;
  virtual void Render(World& world) = 0;
  virtual bool QuitRequested() const = 0;
  // Puts the text on the system clipboard; false when the platform refused it.
  virtual bool SetClipboardText(const std::string& text) = 0;
};

}  // namespace engine
