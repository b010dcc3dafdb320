#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace look {

// Writes the first characters of the match die's seal into a label when the match starts, so
// the pause panel shows which die the match was sealed with before any roll is made.
class DiceSealCaption : public engine::Component {
 public:
  static constexpr std::size_t kShownCharacters = 16;

  engine::Ref<engine::ui::Text> label;

  void Start() override;
};

}  // namespace look
