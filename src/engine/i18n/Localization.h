#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine::i18n {

// The texts shown in the current world's language. Source texts are English; each other
// language has a PO catalogue "<code>.po" in the catalogue folder, read the first time any world
// chooses it and shared by all worlds afterwards. Without a world on the thread, texts stay
// English.

// The folder of the catalogues: $LUDO_LOCALE_DIR when set, else the folder the build names.
std::filesystem::path CatalogueFolder();
void SetCatalogueFolder(std::filesystem::path folder);

// Chooses the current world's language by code ("en", "hi", ...). A language whose catalogue
// cannot be read, or whose script the drawing cannot show, stays English; the log says why, once
// per language. Returns whether the language is now the one asked for.
bool SetLanguage(std::string_view code);
std::string_view CurrentLanguage();
// Right-to-left languages (Arabic) mirror the panels.
bool RightToLeft();

// Asked by SetLanguage: whether the drawing has a font for the language's script. The SDL back
// end sets it; headless drawing draws no glyphs, so every language is allowed there.
using ScriptCheck = bool (*)(std::string_view languageCode);
void SetScriptCheck(ScriptCheck check);

// The source text in the current language, or the source itself when it has no translation.
std::string Translate(std::string_view source);
// The translation of a source with placeholders {0} to {9}, each replaced by its argument:
// Format("Level {0}", {"3"}). A placeholder without an argument stays as written.
std::string Format(std::string_view source, std::initializer_list<std::string_view> args);
std::string Format(std::string_view source, const std::vector<std::string>& args);

// Marks a source text kept in a table or chosen at run time for the extractor
// (scripts/i18n/extract.py); the text widget translates it when it shows it.
constexpr const char* N_(const char* source) {
  return source;
}

}  // namespace engine::i18n
