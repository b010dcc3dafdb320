#pragma once

// "Continue match": the unfinished match the start panel offers, and going on with it.

#include <memory>

#include "content/match/MatchConfig.h"
#include "game/record/ResumeOffer.h"

namespace content::match {

// The set-up a record's match was played with, as the menu writes it.
MatchConfig ConfigOf(const game::record::RecordConfig& config);

// The newest unfinished match of the save folder's records that can go on, when this world
// records its matches; nothing otherwise. Records that cannot go on are set aside (logged).
std::shared_ptr<const game::record::ResumableMatch> FindMatchToContinue();

// Writes the match's set-up as the menu does (its Blitz stake was taken when it began and is not
// taken again) and loads the match scene, which goes on from the record's last settled action.
void ContinueMatch(std::shared_ptr<const game::record::ResumableMatch> match);

}  // namespace content::match
