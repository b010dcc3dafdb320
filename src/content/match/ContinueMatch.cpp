/*
 * Finds a recorded match that can go on and restarts it in the match scene. The record's
 * configuration is turned back into the menu's set-up and written to the preferences, while the
 * record itself is handed to MatchDriver through its static resume field.
 */
#include "content/match/ContinueMatch.h"

#include "content/match/MatchScene.h"
#include "content/match/RulesBoard.h"
#include "engine/app/Application.h"
#include "engine/scene/SceneManager.h"
#include "game/match/MatchDriver.h"
#include "qv/save/QVPrefs.h"
#include "qv/save/SaveCipher.h"

namespace content::match {

MatchConfig ConfigOf(const game::record::RecordConfig& config) {
  MatchConfig set;
  set.mode = config.variant;
  set.blitz = config.blitz;
  set.stake = config.stake;
  for (const game::record::RecordSeat& seat : config.seats) {
    SeatConfig chosen(static_cast<game::match::GotiColor>(seat.colour), seat.computer.has_value(),
                      seat.name);
    // A person's seat keeps SeatConfig's default level, Easy, which WriteMatchConfiguration stores
    // as well.
    if (seat.computer) chosen.level = *seat.computer;
    set.seats.push_back(std::move(chosen));
  }
  return set;
}

std::shared_ptr<const game::record::ResumableMatch> FindMatchToContinue() {
  const std::filesystem::path& saveFolder = engine::Application::persistentDataPath();
  if (!game::match::MatchDriver::recordMatches.Get() || saveFolder.empty()) return nullptr;
  const game::record::RecordFolder folder(game::record::RecordFolder::In(saveFolder),
                                          qv::QVPrefs::FileOpsInUse());
  auto found = game::record::FindResumable(folder, qv::SaveCipher::Configured(), RulesBoard());
  if (!found) return nullptr;
  return std::make_shared<const game::record::ResumableMatch>(std::move(*found));
}

void ContinueMatch(std::shared_ptr<const game::record::ResumableMatch> match) {
  if (!match) return;
  // The set-up is read before the next line moves match away, and both are in place before the
  // scene is asked for.
  WriteMatchConfiguration(ConfigOf(match->record.config));
  game::match::MatchDriver::resume = std::move(match);
  engine::SceneManager::LoadScene(kMatchSceneIndex);
}

}  // namespace content::match
