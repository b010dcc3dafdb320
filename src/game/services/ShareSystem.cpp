/*
 * Builds an invitation text and, on a click, copies it to the clipboard from a coroutine.
 */
#include "game/services/ShareSystem.h"

#include <cstdlib>

#include "engine/backend/Backend.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "qv/toast/QVToast.h"

namespace game::services {

std::string ShareSystem::DefaultMessage() {
  std::string message =
      "Let's play Ludo together! Roll the die, race your tokens home and beat me.";
  // An empty variable counts like an unset one, so the text does not end in "Get the game:"
  // without a link.
  if (const char* link = std::getenv("LUDO_STORE_LINK"); link && *link) {
    message += std::string(" Get the game: ") + link;
  }
  return message;
}

std::string ShareSystem::ClipboardText() const {
  return std::string(kSubject) + "\n\n" + shareMessage;
}

void ShareSystem::ClickShareButton() {
  StartCoroutine(Sent());
}

engine::Routine ShareSystem::Sent() {
  co_await engine::WaitForEndOfFrame();
  // The text is built after the wait, so a change to shareMessage made earlier in the same frame
  // is included. The toast appears only when the copy succeeds.
  if (world().backend().SetClipboardText(ClipboardText())) {
    qv::QVToast::MakeToast("Invitation copied to the clipboard");
  } else {
    engine::Debug::LogWarning("The invitation could not be copied to the clipboard");
  }
}

}  // namespace game::services
