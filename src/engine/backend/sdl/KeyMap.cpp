/*
 * Maps SDL key codes to the engine's keys: letters by their offset, the rest one by one, and
 * nullopt for a code that has no engine key.
 */
#include "engine/backend/sdl/KeyMap.h"

namespace engine::sdl {

std::optional<Key> KeyFromSdl(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) {
    // SDLK_c is SDLK_a + 2 and so becomes Key::A + 2, which needs the letters in Key to be
    // consecutive and in alphabetical order.
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  }
  switch (code) {
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_AC_BACK:
      return Key::Escape;  // the phone's back button
    case SDLK_RETURN:
      return Key::Return;
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    default:
      return std::nullopt;
  }
}

}  // namespace engine::sdl
