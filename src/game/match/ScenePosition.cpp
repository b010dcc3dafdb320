/*
 * Puts a recorded position back onto freshly spawned tokens. PlacePosition sets every token first,
 * has the cells look again, then restores the scores, the winners, the chance and the clocks.
 * Seats are matched to scene objects by colour, and tokens by their place among the live tokens of
 * that colour. Scores and clocks are flat lists in seat order, ignored as a whole when their
 * length does not fit the seat count.
 */
#include "game/match/ScenePosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/match/ComputerAI.h"
#include "game/match/Dice.h"
#include "game/match/GameManager.h"
#include "game/match/Goti.h"
#include "game/match/TimeManager.h"
#include "game/match/WinManager.h"

namespace game::match {

namespace {

void PlaceToken(Goti& goti, const rules::TokenState& token) {
  // A token keeps the number of the last cell it stood on, in its yard too.
  goti.currentNodeIndex = token.lastCell;
  // Only resetMoves is written for a yard token; its place and other flags stay as the spawn left
  // them.
  if (token.moveTo == 0) {
    // In its yard; one that has been out before comes back without resolving captures.
    goti.resetMoves = !token.fresh;
    return;
  }
  const bool finished = token.moveTo == rules::kFinished;
  // The model's finished value is swapped for the token's own maxMoves, so the scene's count of
  // steps stays in its own terms.
  const int moveTo = finished ? static_cast<int>(goti.maxMoves) : token.moveTo;
  goti.isUnlocked = true;
  goti.isMoving = false;
  goti.isWinned = finished;
  goti.moveTo = moveTo;
  goti.initMove = moveTo;
  goti.resetMoves = true;  // at rest: its last move has ended
  glm::vec3 point;
  // moveTo counts from 1 and path points from 0: a token with moveTo 1 stands on point 0. Without
  // a path or such a point the token stays where it is.
  if (const Node* path = goti.node.Get();
      path != nullptr && path->TryGetPointPosition(moveTo - 1, point)) {
    goti.transform().SetPosition(point);
  }
  goti.NoteMoved();
}

void SetClocks(engine::World& world, const rules::MatchState& state,
               const std::vector<float>& clocks) {
  if (clocks.size() != state.seatCount) return;
  for (const auto& object : world.Objects()) {
    auto* clock = object->GetComponent<TimeManager>();
    if (clock == nullptr) continue;
    const int seat = state.SeatOf(static_cast<int>(clock->managerOf));
    if (seat < 0) continue;
    clock->timeToFinish = clocks[static_cast<std::size_t>(seat)];
    // A stopped clock puts itself to sleep in its Update, so without this the label would keep the
    // old time.
    clock->SetUpdateAsleep(false);  // to show it
  }
}

void SetScores(const GameManager& gm, const rules::MatchState& state,
               const std::vector<float>& scores) {
  if (scores.size() != static_cast<std::size_t>(state.seatCount) * 2 * rules::kTokensPerSeat)
    return;
  auto score = scores.begin();
  for (int s = 0; s < state.seatCount; ++s) {
    const auto color = static_cast<GotiColor>(state.colour[static_cast<std::size_t>(s)]);
    // Each token owns two floats, risk then advantage. The step is in the loop header so that a
    // token without a computer still uses up its pair and the later ones stay aligned.
    for (int k = 0; k < rules::kTokensPerSeat; ++k, score += 2) {
      const Goti* goti = TokenOfSeat(gm, color, k);
      if (ComputerAI* ai = goti != nullptr ? goti->computerAI.Get() : nullptr) {
        ai->risk = score[0];
        ai->advantage = score[1];
      }
    }
  }
}

}  // namespace

Goti* TokenOfSeat(const GameManager& gm, GotiColor color, int index) {
  int seen = 0;
  for (const auto& ref : gm.gotis) {
    Goti* goti = ref.Get();
    if (goti == nullptr || goti->gotiColor != color) continue;
    // Counts matching live tokens only: index 1 gives the second one, and an index past the last
    // gives null.
    if (seen++ == index) return goti;
  }
  return nullptr;
}

void PlacePosition(GameManager& gm, const record::Snapshot& snapshot) {
  const rules::MatchState& state = snapshot.state;
  for (int s = 0; s < state.seatCount; ++s) {
    const auto color = static_cast<GotiColor>(state.colour[static_cast<std::size_t>(s)]);
    for (int k = 0; k < rules::kTokensPerSeat; ++k) {
      if (Goti* goti = TokenOfSeat(gm, color, k)) {
        PlaceToken(*goti, state.tokens[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)]);
      }
    }
  }
  gm.RefreshCellsAfterMove();
  SetScores(gm, state, snapshot.scores);
  if (WinManager* results = WinManager::Instance()) {
    for (int p = 0; p < state.placeCount; ++p) {
      const std::uint8_t seat = state.places[static_cast<std::size_t>(p)];
      results->AddWinner(static_cast<GotiColor>(state.colour[seat]));
    }
  }
  const int chance = state.CurrentColour();
  // The two fields differ in kind: initCurrentChanceIndex is a position in playingGotis, while
  // currentChanceIndex takes the colour's number.
  for (std::size_t i = 0; i < gm.playingGotis.size(); ++i) {
    if (static_cast<int>(gm.playingGotis[i].gotiColor) == chance) {
      gm.initCurrentChanceIndex = static_cast<int>(i);
    }
  }
  gm.currentChanceIndex = chance;
  gm.ChangeChance(chance, 0.0f);
  gm.ApplyDueChanceChange(0.0f);
  SetClocks(gm.world(), state, snapshot.clocks);
}

}  // namespace game::match
