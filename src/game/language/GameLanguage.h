#pragma once

#include <array>
#include <string_view>

namespace game::language {

// The languages of the settings panel, in the order of the stored "Language" index.
struct GameLanguage {
  std::string_view name;  // English name, the source text of the panel's label
  std::string_view code;  // catalogue code
};
inline constexpr std::array<GameLanguage, 9> kGameLanguages{{{"English", "en"},
                                                             {"Hindi", "hi"},
                                                             {"Chinese", "zh"},
                                                             {"Spanish", "es"},
                                                             {"French", "fr"},
                                                             {"Arabic", "ar"},
                                                             {"Bengali", "bn"},
                                                             {"Russian", "ru"},
                                                             {"Japanese", "ja"}}};

// The language a stored index reads as: past the last is the first, below the first is the
// last (so a stored 9 is English and -1 Japanese), as the panel's arrows wrap.
int ShownLanguageIndex(int stored);

// Makes the current world show the language of the stored index.
void ApplyLanguage(int stored);
// The text sizes the settings offer, in percent; a stored value not among them reads as 100.
inline constexpr std::array<int, 3> kTextSizes{100, 125, 150};
int ShownTextSize(int stored);
// Makes the current world's texts the stored size.
void ApplyTextSize(int stored);
// Both for what the preference store holds (the language and the text size).
void ApplyStoredLanguage();

}  // namespace game::language
