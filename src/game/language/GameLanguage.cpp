#include "game/language/GameLanguage.h"

#include "engine/i18n/Localization.h"
#include "game/keys/PreferenceKeys.h"
#include "qv/save/QVPrefs.h"

namespace game::language {

int ShownLanguageIndex(int stored) {
  const int last = static_cast<int>(kGameLanguages.size()) - 1;
  if (stored > last) return 0;
  if (stored < 0) return last;
  return stored;
}

void ApplyLanguage(int stored) {
  engine::i18n::SetLanguage(
      kGameLanguages[static_cast<std::size_t>(ShownLanguageIndex(stored))].code);
}

void ApplyStoredLanguage() {
  ApplyLanguage(qv::QVPrefs::GetInt(keys::Language.text, keys::Language.readerDefault));
}

}  // namespace game::language
