#pragma once

#include <glm/vec4.hpp>

#include "content/look/SeatMarks.h"
#include "content/styles/StyleCarrier.h"
#include "content/styles/TokenPainting.h"
#include "engine/render/Drawable.h"
#include "game/match/MatchTypes.h"

namespace look {

// A scene object carrying the tokens' cut (the shop switches these on and off).
using TokenStyleCarrier = styles::StyleCarrier<styles::TokenStyle>;

// A playing token in the cut of the active TokenStyleCarrier (the classic one: a shaded disc in
// its colour with a white rim), with a soft shadow.
// Its size follows the object's scale (the hop and the cell layout). Its colour is its seat's
// palette colour; without a seat it follows the object's MeshRenderer material. Its order within
// the token layer follows the MeshRenderer's sorting order. The token the keyboard picked wears
// a focus ring.
class TokenLook : public engine::Drawable {
 public:
  float radius = 0.4f;  // world units at scale 1
  glm::vec4 color{1.0f};
  game::match::GotiColor seat = game::match::GotiColor::White;

  // The seat mark's size for a token of radius r (pixels): half the radius, and larger on a small
  // token (a phone's board), up to what the token's face holds.
  static float MarkSize(float r) { return LegibleMarkSize(r * 0.5f, r * 0.66f); }
  // How far the keyboard's focus ring reaches, of the radius.
  static constexpr float kFocusReach = 1.55f;

  // Whether the keyboard has picked this token (KeyboardPlay), which shows a focus ring.
  bool PickedByKeyboard() const;

  void Awake() override;
  void Draw(engine::Painter& painter, const engine::Camera& camera) override;
};

}  // namespace look
