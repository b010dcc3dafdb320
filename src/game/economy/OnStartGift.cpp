#include "game/economy/OnStartGift.h"

#include "game/keys/PreferenceKeys.h"
#include "qv/save/QVPrefs.h"

namespace game::economy {

void OnStartGift::Awake() {
  StartCoroutine(Give());
}

engine::Routine OnStartGift::Give() {
  // The coin account registers the action when it wakes; by now it has, whatever the order.
  co_await engine::WaitForSeconds(0.1f);
  // The gift and its mark are saved as one, and the mark is read as the file holds it: a
  // second copy of the game that paid it already is seen.
  qv::QVPrefs::Transaction gift;
  if (qv::QVPrefs::GetInt(PrefsName, keys::ContentReaderDefault) != 0) co_return;
  if (!action) co_return;
  action();
  qv::QVPrefs::SetInt(PrefsName, 1);
  qv::QVPrefs::Save();
}

}  // namespace game::economy
