/*
 * Sets the game's less-motion flag and the library's floating-text flag together, so the two agree
 * after each call.
 */
#include "game/presentation/Motion.h"

#include "game/keys/PreferenceKeys.h"
#include "qv/popups/PopUps.h"
#include "qv/save/QVPrefs.h"

namespace presentation {

void SetLessMotion(bool on) {
  lessMotion = on;
  VELKO::PopupSystem::floatingTextsStill = on;
}

void ApplyStoredMotion() {
  SetLessMotion(qv::QVPrefs::GetBool(keys::LessMotion.text, keys::LessMotion.readerDefault));
}

}  // namespace presentation
