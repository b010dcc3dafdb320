/*
 * Applies the stored language and text size to the running game. Each stored number first passes
 * through a Shown function, so the table index and the scale stay valid whatever the store holds.
 */
#include "game/language/GameLanguage.h"

#include <algorithm>

#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"
#include "game/keys/PreferenceKeys.h"
#include "qv/save/QVPrefs.h"

namespace game::language {

int ShownLanguageIndex(int stored) {
  const int last = static_cast<int>(kGameLanguages.size()) - 1;
  // This jumps to the opposite end and is no modulo: 12 gives 0, and -5 gives 8.
  if (stored > last) return 0;
  if (stored < 0) return last;
  return stored;
}

void ApplyLanguage(int stored) {
  engine::i18n::SetLanguage(
      kGameLanguages[static_cast<std::size_t>(ShownLanguageIndex(stored))].code);
}

int ShownTextSize(int stored) {
  return std::find(kTextSizes.begin(), kTextSizes.end(), stored) != kTextSizes.end() ? stored : 100;
}

// A stored 125 sets the scale to 1.25.
void ApplyTextSize(int stored) {
  engine::ui::Text::textScale = static_cast<float>(ShownTextSize(stored)) / 100.0f;
}

void ApplyStoredLanguage() {
  ApplyLanguage(qv::QVPrefs::GetInt(keys::Language.text, keys::Language.readerDefault));
  ApplyTextSize(qv::QVPrefs::GetInt(keys::TextSize.text, keys::TextSize.readerDefault));
}

}  // namespace game::language
