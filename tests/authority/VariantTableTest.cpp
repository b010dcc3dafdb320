// The one description of the variants: every name the menu and the command line use leads back
// to its row, and nothing else names a variant.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "game/rules/Variant.h"

namespace {

using game::rules::RuleOf;
using game::rules::Variant;
using game::rules::VariantFromName;
using game::rules::Variants;

TEST(VariantTable, EveryRowIsFoundByItsIdItsWordAndItsValue) {
  int expectedValue = 0;
  for (const auto& rule : Variants()) {
    EXPECT_EQ(static_cast<int>(rule.variant), expectedValue++) << "rows in the order of values";
    EXPECT_EQ(&RuleOf(rule.variant), &rule);
    std::string upper(rule.id);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const std::string& name : {std::string(rule.id), std::string(rule.word), upper,
                                    std::to_string(static_cast<int>(rule.variant))}) {
      EXPECT_EQ(VariantFromName(name), rule.variant) << name;
    }
    EXPECT_FALSE(rule.menuName.empty());
    EXPECT_FALSE(rule.menuRule.empty());
  }
}

TEST(VariantTable, UnknownNamesAndValuesAreRefused) {
  for (const char* name : {"", "classic", "4", "-1", "01", " normal", "normalludo2"}) {
    EXPECT_FALSE(VariantFromName(name).has_value()) << '"' << name << '"';
  }
  // A stored value that is no variant (a damaged setting) plays the first row.
  EXPECT_EQ(RuleOf(static_cast<Variant>(9)).variant, Variant::NormalLudo);
}

}  // namespace
