#pragma once

#include "engine/render/Drawable.h"

namespace look {

// The result panel, drawn while its object (the results' "WinMenu") is shown: the screen dims,
// and a card lists the ranking as winner tags (place medal, token colour, player name) with
// the Blitz result texts and the coin payout when the match had a stake. The panel's buttons
// are widgets on their own canvas.
class ResultPanelLook : public engine::Drawable {
 public:
  void Awake() override;
  void Draw(engine::Painter& painter, const engine::Camera& camera) override;
};

}  // namespace look
