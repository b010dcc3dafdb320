#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/MatchTypes.h"

namespace look {

// One seat's plate: a badge (a person or the computer), the seat's name, the turn mark, the
// last roll and a short notice ("No move").
struct SeatPlate {
  game::match::GotiColor seat = game::match::GotiColor::White;
  engine::Ref<engine::GameObject> plate;
  engine::Ref<engine::ui::Image> rim;
  engine::Ref<engine::GameObject> turnMark;
  engine::Ref<engine::ui::Image> lastRoll;
  engine::Ref<engine::ui::Text> notice;
  double noticeUntil = 0.0;
};

// The plates round the board, from the match's public state: in portrait two above and two
// below it (by where each seat's yard is), in landscape two at each side. The seat with the
// chance has its plate lit in its colour with the turn mark; the others are dimmed. The die's
// last settled number shows on the plate of the seat that rolled it, and a roll no token could
// use says "No move" there when the chance passes without a move.
class PlayerPlates : public engine::Component {
 public:
  static constexpr double kNoticeSeconds = 1.4;
  std::vector<SeatPlate> plates;

  void Start() override;
  void Update(float deltaTime) override;

  // The plate of a seat, or none.
  const SeatPlate* PlateOf(game::match::GotiColor seat) const;

 private:
  void Place(bool wide);
  int placed_ = -1;  // 0 portrait, 1 landscape
  int settledRolls_ = 0;
  game::match::GotiColor roller_ = game::match::GotiColor::White;
  bool rollerMoved_ = false;
  std::vector<int> moveTo_;
};

// Builds the plates' canvas; the plates themselves are made when the match has read its seats.
void BuildPlayerPlates(engine::World& world);

}  // namespace look
