/*
 * Keeps a handler on its world's back key list only while enabled.
 */
#include "engine/input/BackKeyHandler.h"

#include "engine/core/World.h"

namespace engine {

void BackKeyHandler::OnEnable() {
  world().AddBackKeyHandler(*this);
}

void BackKeyHandler::OnDisable() {
  world().RemoveBackKeyHandler(*this);
}

}  // namespace engine
