#pragma once

#include <SDL.h>

#include <optional>

#include "engine/input/Input.h"

namespace engine::sdl {

// The engine key for an SDL key code, or none for keys the game does not use.
std::optional<Key> KeyFromSdl(SDL_Keycode code);

}  // namespace engine::sdl
