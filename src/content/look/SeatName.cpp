#include "content/look/SeatName.h"

#include "engine/i18n/Localization.h"
#include "game/keys/PreferenceKeys.h"
#include "qv/save/QVPrefs.h"

namespace look {

namespace {

// The seat's place in the turn order (1 for the first), as the match configuration stores it.
int SeatNumber(game::match::GotiColor seat) {
  const int seats =
      qv::QVPrefs::GetInt(keys::PlayerPlaying.text, keys::PlayerPlaying.readerDefault);
  for (int n = 1; n <= seats; ++n) {
    const auto key = keys::SeatKey(n);
    if (qv::QVPrefs::GetInt(key.text, key.readerDefault) == static_cast<int>(seat)) return n;
  }
  return 1;
}

}  // namespace

std::string ShownSeatName(game::match::GotiColor seat) {
  const std::string colour(game::match::getGotiNameFromColor(seat));
  const auto computer = keys::TokenKey(colour);
  if (qv::QVPrefs::GetInt(computer.text, computer.readerDefault) == 1) {
    const auto level = keys::TokenLevelKey(colour);
    return engine::i18n::Translate(qv::QVPrefs::GetInt(level.text, level.readerDefault) == 1
                                       ? engine::i18n::N_("Computer (Hard)")
                                       : engine::i18n::N_("Computer (Easy)"));
  }
  const auto typed = keys::TokenNameKey(colour);
  const std::string name = qv::QVPrefs::GetString(typed.text, typed.readerDefault);
  if (!name.empty()) return name;
  return engine::i18n::Format("Player {0}", {std::to_string(SeatNumber(seat))});
}

}  // namespace look
