/*
 * Looks for a load message each frame until there is none or it has been handed to a warning box.
 */
#include "game/popups/StoreNotice.h"

#include "game/popups/PopUpSystem.h"
#include "qv/save/QVPrefs.h"

namespace game::popups {

void StoreNotice::Update(float) {
  if (shown.Get()) return;
  const std::string message = qv::QVPrefs::LoadMessage();
  if (message.empty()) {
    shown = true;
    return;
  }
  PopUpSystem* system = PopUpSystem::instance.Get().Get();
  // The flag stays false here, so the next frame tries again.
  if (system == nullptr || system->currentPopUps() != nullptr) return;
  system->CreateWarningDialogueBox(message, nullptr, nullptr);
  shown = true;
}

}  // namespace game::popups
