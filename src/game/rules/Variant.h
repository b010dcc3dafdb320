#pragma once

// The rule variants, each described once: what a landing does on a plain cell and on a safe
// point, whether a capture places the capturing seat, and the words the menu and the command
// line use for it. The rules model, the match scene, the menu and `ludo` all read this table, so
// a new variant is one row here and its rule in the model.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace game::rules {

enum class Variant : std::uint8_t {
  NormalLudo = 0,
  AtomicLudo = 1,
  AntiLudo = 2,
  OneKickedLudo = 3
};

// What a token that lands on a cell held by other colours does there.
enum class Landing : std::uint8_t {
  Nothing,        // the tokens share the cell
  SendOtherHome,  // the other colours' tokens on the cell go back to their yards
  SendOwnHome,    // the landing token goes back to its yard
  Blast,          // an explosion sends home every other colour's token near the cell that has
                  // not finished and does not stand on a safe point
};

struct VariantRule {
  Variant variant;
  std::string_view id;        // its name in the settings and on the command line: "NormalLudo"
  std::string_view word;      // its short word on the command line and in traces: "normal"
  std::string_view menuName;  // what the menu calls it
  std::string_view menuRule;  // the menu's one-line rule
  Landing onPlainCell;
  Landing onSafePoint;
  bool captureEndsSeat;  // the first capture places the capturing seat

  Landing LandingOn(bool safePoint) const { return safePoint ? onSafePoint : onPlainCell; }
  // Whether a token standing on such a cell can be sent home by a landing opponent.
  bool Exposed(bool safePoint) const {
    const Landing landing = LandingOn(safePoint);
    return landing == Landing::SendOtherHome || landing == Landing::Blast;
  }
};

// Every variant, in the order of their values.
std::span<const VariantRule> Variants();
// The row of a variant; the first row for a value that is no variant.
const VariantRule& RuleOf(Variant variant);
// The variant named by its id or word (any letter case) or by its value in decimal.
std::optional<Variant> VariantFromName(std::string_view name);

}  // namespace game::rules
