/*
 * Keeps the rule variants in one constant table and looks rows up by enum value or by text. Both
 * lookups read the same static rows, so a rule reference handed out stays valid for the whole run.
 */
#include "game/rules/Variant.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace game::rules {

namespace {
// Rows must stand in the order of the enum values, because RuleOf uses the value as the index:
// AntiLudo is 2 and so has to be the third row.
constexpr std::array<VariantRule, 4> kRules{{
    {Variant::NormalLudo, "NormalLudo", "normal", "Classic Ludo",
     "Land on a rival token to send it back home.", Landing::SendOtherHome, Landing::Nothing,
     false},
    {Variant::AtomicLudo, "AtomicLudo", "atomic", "Atomic Ludo",
     "A capture explodes and sends nearby rivals home.", Landing::Blast, Landing::Nothing, false},
    {Variant::AntiLudo, "AntiLudo", "anti", "Anti Ludo",
     "Landing on a rival sends your own token home.", Landing::SendOwnHome, Landing::SendOtherHome,
     false},
    {Variant::OneKickedLudo, "OneKickedLudo", "onekicked", "One Kick Ludo",
     "Your first capture finishes your seat.", Landing::SendOtherHome, Landing::Nothing, true},
}};

// Texts of different length never match, so "norm" is not "normal". The casts are needed because
// tolower is undefined for negative char values.
bool SameLetters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}
}  // namespace

std::span<const VariantRule> Variants() {
  return kRules;
}

const VariantRule& RuleOf(Variant variant) {
  const auto index = static_cast<std::size_t>(variant);
  return kRules[index < kRules.size() ? index : 0];
}

std::optional<Variant> VariantFromName(std::string_view name) {
  for (const VariantRule& rule : kRules) {
    // The number is compared as exact text: "2" finds AntiLudo, "02" finds nothing.
    if (SameLetters(name, rule.id) || SameLetters(name, rule.word) ||
        name == std::to_string(static_cast<int>(rule.variant))) {
      return rule.variant;
    }
  }
  return std::nullopt;
}

}  // namespace game::rules
