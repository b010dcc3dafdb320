#include "game/presentation/Motion.h"

#include "game/keys/PreferenceKeys.h"
#include "qv/save/QVPrefs.h"

namespace presentation {

void ApplyStoredMotion() {
  lessMotion = qv::QVPrefs::GetBool(keys::LessMotion.text, keys::LessMotion.readerDefault);
}

}  // namespace presentation
