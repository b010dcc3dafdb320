#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/render/Drawable.h"
#include "game/match/MatchTypes.h"

namespace look {

// Paints the TextMesh of its object (a player's name tag) as bold text on a rounded pill, in
// world size: the text is the TextMesh's characterSize high. A seat's tag lights up in the
// seat's colour while the seat has the chance.
class NameTagLook : public engine::Drawable {
 public:
  glm::vec4 background{0.10f, 0.12f, 0.20f, 0.78f};
  game::match::GotiColor seat = game::match::GotiColor::White;
  bool coin = false;  // a gold coin before the text (the coin balance)
  // The widest the tag may be drawn, in world units (0: as wide as its text); a longer text
  // ends with an ellipsis.
  float widest = 0.0f;
  // When set, drawn only while the match has tokens of this colour: the Blitz clock of a
  // colour that has no seat stays hidden.
  game::match::GotiColor onlyWithTokensOf = game::match::GotiColor::White;

  void Awake() override;
  void Draw(engine::Painter& painter, const engine::Camera& camera) override;

 private:
  // Paints the tag round `c` in screen pixels; `text` is the label's measured size.
  void Paint(engine::Painter& painter, const std::string& label, glm::vec2 c, float size,
             glm::vec2 text, bool hasChance, glm::vec4 textColor) const;
};

}  // namespace look
