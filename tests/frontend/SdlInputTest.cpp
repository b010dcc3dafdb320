// The SDL back end turns window events into the frame's input: clicks and touches as taps,
// keys, typed text, resizes and the window's close button.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/backend/sdl/KeyMap.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/input/Input.h"

namespace {

using engine::InputState;
using engine::Key;

// Pushes made-up events into SDL's own queue and lets an offscreen back end read them into an
// InputState. Both members live for the whole test, so what one frame leaves held is there for the
// next.
class SdlInput : public ::testing::Test {
 protected:
  SdlInput() : backend_(Options()) {}
  // Static because the constructor calls it to build backend_, before the fixture's members exist.
  static engine::sdl::SdlBackendOptions Options() {
    engine::sdl::SdlBackendOptions options;
    options.offscreen = true;
    options.size = {300, 500};
    return options;
  }
  // One call is one frame. Over the pair of calls pointerDown and typedText last a single frame,
  // while pointerHeld and keysHeld carry over in the same input_.
  void Poll() {
    input_.BeginFrame();
    backend_.PollInput(input_);
  }
  // SDL_PushEvent returns 1 only when the event was queued; 0 means a filter dropped it and a
  // negative value an error. A failed ASSERT leaves this function only, so the calling test still
  // goes on.
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
  static SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  // Only the keycode is filled in and the scancode stays zero, so the key has to be recognised by
  // its keycode.
  static SDL_Event KeyEvent(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
  }

  engine::sdl::SdlBackend backend_;
  InputState input_;
};

TEST_F(SdlInput, AClickIsAPressHeldUntilReleased) {
  // Nothing has been pushed yet, so the screen size must be known without a resize event.
  Poll();
  EXPECT_EQ(input_.screenSize, glm::ivec2(300, 500));
  Push(Button(SDL_MOUSEBUTTONDOWN, 40, 60));
  Poll();
  EXPECT_TRUE(input_.pointerDown);
  EXPECT_TRUE(input_.pointerHeld);
  EXPECT_EQ(input_.pointerPosition, glm::vec2(40.0f, 60.0f));
  // A frame without events ends pointerDown but not pointerHeld: the press is reported once, the
  // hold until the release.
  Poll();
  EXPECT_FALSE(input_.pointerDown);
  EXPECT_TRUE(input_.pointerHeld);
  Push(Button(SDL_MOUSEBUTTONUP, 42, 61));
  Poll();
  EXPECT_TRUE(input_.pointerUp);
  EXPECT_FALSE(input_.pointerHeld);
  // Other buttons, and a release without a press, are not taps.
  Push(Button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT));
  Push(Button(SDL_MOUSEBUTTONUP, 5, 5));
  Poll();
  EXPECT_FALSE(input_.pointerDown);
  EXPECT_FALSE(input_.pointerUp);
}

TEST_F(SdlInput, KeysAndTypedText) {
  Push(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The copy is cut to the event's fixed array and always ends in a zero. The second letter takes
  // more than one byte in UTF-8, so the text must come through as whole bytes, not one char per
  // letter.
  SDL_strlcpy(text.text.text, "Añ", sizeof(text.text.text));
  Push(text);
  Poll();
  EXPECT_TRUE(input_.keysDown.test(static_cast<std::size_t>(Key::Escape)));
  EXPECT_EQ(input_.typedText, "Añ");
  Push(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, 1));  // auto-repeat is not a new press
  Poll();
  EXPECT_FALSE(input_.keysDown.test(static_cast<std::size_t>(Key::Escape)));
  EXPECT_TRUE(input_.keysHeld.test(static_cast<std::size_t>(Key::Escape)));
  Push(KeyEvent(SDL_KEYUP, SDLK_ESCAPE));
  Poll();
  EXPECT_FALSE(input_.keysHeld.test(static_cast<std::size_t>(Key::Escape)));
  EXPECT_TRUE(input_.typedText.empty());
}

TEST_F(SdlInput, ClosingTheWindowAsksToQuit) {
  EXPECT_FALSE(backend_.QuitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  // The request shows up on the back end, not in input_, and only once a poll has taken the event
  // from the queue.
  Poll();
  EXPECT_TRUE(backend_.QuitRequested());
}

// Queued steps play one after the other: the first poll gives the press, the second its release,
// and the third the key, although both were queued before the first.
TEST_F(SdlInput, ScriptedTapsArriveAfterTheRealEventsOnePerFrame) {
  backend_.script().QueueTap({10.0f, 20.0f});
  backend_.script().QueueKey(Key::Space);
  Poll();
  EXPECT_TRUE(input_.pointerDown);
  EXPECT_EQ(input_.pointerPosition, glm::vec2(10.0f, 20.0f));
  Poll();  // the tap is released
  EXPECT_TRUE(input_.pointerUp);
  Poll();
  EXPECT_TRUE(input_.keysDown.test(static_cast<std::size_t>(Key::Space)));
}

// Several SDL keys may share one game key: Android's back button acts as Escape, and the keypad's
// Enter as Return.
TEST(KeyMap, MapsTheKeysTheGameUsesAndNothingElse) {
  const std::pair<SDL_Keycode, Key> cases[] = {{SDLK_a, Key::A},
                                               {SDLK_z, Key::Z},
                                               {SDLK_t, Key::T},
                                               {SDLK_SPACE, Key::Space},
                                               {SDLK_ESCAPE, Key::Escape},
                                               {SDLK_AC_BACK, Key::Escape},
                                               {SDLK_RETURN, Key::Return},
                                               {SDLK_KP_ENTER, Key::Return},
                                               {SDLK_BACKSPACE, Key::Backspace},
                                               {SDLK_LEFT, Key::Left},
                                               {SDLK_END, Key::End}};
  for (const auto& [code, key] : cases) {
    // The result is an optional, and an empty one never equals a key, so an unmapped code fails
    // here with its name instead of being read.
    EXPECT_EQ(engine::sdl::KeyFromSdl(code), key) << SDL_GetKeyName(code);
  }
  EXPECT_FALSE(engine::sdl::KeyFromSdl(SDLK_F1).has_value());
  EXPECT_FALSE(engine::sdl::KeyFromSdl(SDLK_1).has_value());
}

}  // namespace
