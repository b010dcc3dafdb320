/*
 * Adjusts what the results have already set up, once there is a winner: it silences the
 * celebration where none is due and rewrites the payout text of a lost Blitz match. Each
 * adjustment has its own flag and happens at most once. It has to run after the results' own
 * update, since it corrects what that wrote.
 */
#include "content/look/ResultPresenter.h"

#include <string>
#include <vector>

#include "content/look/Effects.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/keys/PreferenceKeys.h"
#include "game/match/GameManager.h"
#include "game/match/WinManager.h"
#include "game/presentation/Motion.h"
#include "qv/save/QVPrefs.h"

namespace look {

namespace {

bool PlayedByPerson(game::match::GotiColor color) {
  const auto key = keys::TokenKey(game::match::getGotiNameFromColor(color));
  return qv::QVPrefs::GetInt(key.text, key.readerDefault) != 1;
}

}  // namespace

void ResultPresenter::Update(float) {
  auto* results = game::match::WinManager::Instance();
  const auto* gm = game::match::GameManager::Instance();
  // Leaving on an empty list also keeps front() below valid.
  if (results == nullptr || gm == nullptr || results->Winners().empty()) return;
  if (!quietened_ &&
      (presentation::lessMotion.Get() || !PlayedByPerson(results->Winners().front()))) {
    // The computer won (nothing to celebrate) or less motion is asked for (no fireworks, no
    // confetti): what the results may have started this frame stops, and nothing more starts.
    quietened_ = true;
    results->WinningConfetti = {};
    for (const auto& ref : results->gameWinFireworks) {
      if (engine::ParticleSystem* fireworks = ref.Get()) fireworks->gameObject().SetActive(false);
    }
    results->gameWinFireworks.clear();
    // The pieces are collected first, so that the world's object list is not changed while it is
    // being walked.
    std::vector<engine::GameObject*> confetti;
    for (const auto& object : world().Objects()) {
      if (object->Name() == kConfettiName) confetti.push_back(object.get());
    }
    for (engine::GameObject* piece : confetti) world().Destroy(piece);
  }
  if (!amountShown_ && results->completeTheGame && gm->blitZLudo) {
    amountShown_ = true;
    engine::TextMesh* amount = results->winAmountText.Get();
    // Half of the betted amount is the player's own stake: 500 gives "-250".
    const int stake = static_cast<int>(results->winBettedAmount / 2.0f);
    // Only an exact "+0" is replaced, so a real payout stays as written.
    if (amount != nullptr && amount->text == "+0" && stake > 0) {
      amount->text = "-" + std::to_string(stake);
    }
  }
}

}  // namespace look
