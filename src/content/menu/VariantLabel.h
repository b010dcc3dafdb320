#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/match/MatchTypes.h"

namespace content::menu {

// The name and the one-line rule of each variant, as the menu shows them.
struct VariantInfo {
  game::match::LudoGameMode mode;
  std::string_view name;
  std::string_view rule;
};
const VariantInfo& DescribeVariant(game::match::LudoGameMode mode);
inline constexpr game::match::LudoGameMode kVariants[] = {
    game::match::LudoGameMode::NormalLudo, game::match::LudoGameMode::AtomicLudo,
    game::match::LudoGameMode::AntiLudo, game::match::LudoGameMode::OneKickedLudo};

// Shows the name of the variant stored for the next match.
class VariantLabel : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> label;

  void Update(float deltaTime) override;
};

}  // namespace content::menu
