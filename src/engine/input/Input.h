#pragma once

#include <bitset>
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>

namespace engine {

enum class Key : std::uint8_t {
  Space,
  Escape,
  Return,
  Backspace,
  Delete,
  Tab,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Count
};

// Input of one frame, filled by the back end before anything else runs.
struct InputState {
  std::bitset<static_cast<std::size_t>(Key::Count)> keysDown;  // went down this frame
  std::bitset<static_cast<std::size_t>(Key::Count)> keysHeld;
  glm::vec2 pointerPosition{0.0f};  // screen pixels, origin top-left
  bool pointerKnown = false;        // a pointer is over the screen
  bool pointerDown = false;         // pressed this frame
  bool pointerHeld = false;
  bool pointerUp = false;  // released this frame
  std::string typedText;   // text typed this frame (UTF-8)
  glm::ivec2 screenSize{1080, 1920};
  // A focused text field wants typed text in this frame: the back end starts text input (the
  // soft keyboard on a touch screen) while it is set and stops it when it is not.
  bool textInputWanted = false;

  void BeginFrame() {
    keysDown.reset();
    pointerDown = false;
    pointerUp = false;
    typedText.clear();
    textInputWanted = false;
  }
  void PressKey(Key key) {
    keysDown.set(static_cast<std::size_t>(key));
    keysHeld.set(static_cast<std::size_t>(key));
  }
  void ReleaseKey(Key key) { keysHeld.reset(static_cast<std::size_t>(key)); }
};

// Static access to the current thread's world input.
struct Input {
  // Keys a focused text field takes read as up while it holds the keyboard (World::TakeKeyboard).
  static bool GetKeyDown(Key key);
  // The key as it is, for the focused text field itself.
  static bool GetTypingKeyDown(Key key);
  static bool GetKey(Key key);
  static bool GetMouseButtonDown();
  static bool GetMouseButton();
  static bool GetMouseButtonUp();
  static glm::vec2 MousePosition();
  static const std::string& InputString();
  static glm::ivec2 ScreenSize();
};

}  // namespace engine
