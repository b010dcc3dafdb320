/*
 * Counts each wake in the preferences and, at two chosen counts, starts a coroutine that takes the
 * store through two operations: requesting a review ticket, then launching the card with it. Each
 * operation is stepped once per frame until done, and the launch cannot start without the ticket
 * from the request.
 */
#include "game/services/InAppReviewSystem.h"

#include "engine/log/Log.h"
#include "game/keys/PreferenceKeys.h"
#include "game/services/StepUntilDone.h"
#include "game/services/StoreAccess.h"
#include "qv/save/QVPrefs.h"

namespace game::services {

void InAppReviewSystem::Awake() {
  // Added, not set, so that the runs of two copies of the game both count.
  qv::QVPrefs::AddInt(keys::PlayedGames.text, 1);
  const int n = qv::QVPrefs::GetInt(keys::PlayedGames.text, keys::PlayedGames.readerDefault);
  playedGames = n;
  qv::QVPrefs::Save();
  // Exact matches rather than a threshold: a count of 6 or 9 asks for nothing.
  if (n == 8 || n == 5) RequestTheReview();
}

void InAppReviewSystem::RequestTheReview() {
  StartCoroutine(ReviewRequest());
  engine::Debug::Log("In-Game-Review Requested!");
}

engine::Routine InAppReviewSystem::ReviewRequest() {
  _reviewManager = Store().createReviewClient();
  // This local copy keeps the client alive across the waits, even if another request replaces
  // _reviewManager meanwhile.
  const std::shared_ptr<store::ReviewClient> client = _reviewManager;
  if (!client) co_return;
  const auto request = client->RequestReviewFlow();
  std::function<bool()> doneRequest = StepUntilDone(client, request);
  co_await engine::WaitUntil(std::move(doneRequest));
  // A failed request ends the routine here, before any ticket is stored or launched.
  if (request->result().error != store::ReviewErrorCode::NoError) co_return;
  _playReviewInfo = request->result().ticket;
  const auto launch = client->LaunchReviewFlow(*_playReviewInfo);
  std::function<bool()> doneLaunch = StepUntilDone(client, launch);
  co_await engine::WaitUntil(std::move(doneLaunch));
  if (const auto stars = launch->result().stars) {
    engine::Debug::Log("Review card: {} of 5 stars", *stars);
  } else {
    engine::Debug::Log("Review card dismissed");
  }
  _playReviewInfo.reset();
}

}  // namespace game::services
