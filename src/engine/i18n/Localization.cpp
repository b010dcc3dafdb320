/*
 * Gives each world its own language while the parsed catalogues are shared by all worlds behind
 * one mutex. SetLanguage checks the script, gets the catalogue from the shared cache or its file,
 * and stores a shared pointer to it in the current world's state. Translate and Format then read
 * only that state, so showing a text takes no lock. A thread without a world, a refused language
 * and an untranslated text all end in the English source.
 */
#include "engine/i18n/Localization.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>

#include "engine/core/WorldStatic.h"
#include "engine/i18n/PoCatalogue.h"
#include "engine/log/Log.h"

namespace engine::i18n {

namespace {

struct Current {
  std::string code = "en";
  std::shared_ptr<const PoCatalogue> catalogue;  // none for English
};

// Reading this needs a current world on the thread, so each function here asks HasWorld first.
WorldStatic<Current> tCurrent;

// Catalogues read so far and languages already warned about, shared by every world.
struct Shared {
  std::mutex mutex;
  std::filesystem::path folder;
  bool folderSet = false;
  std::map<std::string, std::shared_ptr<const PoCatalogue>, std::less<>> catalogues;
  std::set<std::string, std::less<>> warned;
  ScriptCheck scriptCheck = nullptr;
};

Shared& shared() {
  static Shared s;
  return s;
}

// One pass from left to right, so braces inside an argument are never expanded. In "Level {0}"
// with "3" the brace is at 6; i moves to 8 and the loop steps past the closing brace.
template <typename Args>
std::string Substitute(std::string_view pattern, const Args& args) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
        pattern[i + 1] >= '0' && pattern[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(pattern[i + 1] - '0');
      if (index < args.size()) {
        out += *(args.begin() + index);
        i += 2;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

bool HasWorld() {
  return engine::detail::tCurrentStatics != nullptr;
}

// $LUDO_LOCALE_DIR; else share/ludo/locale beside the installed program; else the folder of
// the source tree the program was built from.
std::filesystem::path DefaultFolder() {
  if (const char* env = std::getenv("LUDO_LOCALE_DIR"); env != nullptr && *env != '\0') {
    return env;
  }
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // A program at /opt/ludo/bin/ludo looks in /opt/ludo/share/ludo/locale.
    const std::filesystem::path installed =
        program.parent_path().parent_path() / "share" / "ludo" / "locale";
    if (std::filesystem::is_directory(installed, ec)) return installed;
  }
  return LUDO_LOCALE_DIR;
}

// Reads the catalogue (under the lock); null with the reason when it cannot be used.
std::shared_ptr<const PoCatalogue> Load(Shared& s, std::string_view code, std::string& problem) {
  // Only successes are cached: a language that failed is read from disk again the next time it is
  // chosen.
  if (auto it = s.catalogues.find(code); it != s.catalogues.end()) return it->second;
  if (!s.folderSet) {
    s.folder = DefaultFolder();
    s.folderSet = true;
  }
  const std::filesystem::path file = s.folder / (std::string(code) + ".po");
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problem = "cannot read " + file.string();
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  PoParseResult parsed = ParsePo(text.str());
  for (const std::string& error : parsed.errors) {
    Debug::LogWarning("{} {}", file.string(), error);
  }
  // A file with nothing but its header counts as empty too, because the parser drops the entry
  // with the empty source.
  if (parsed.catalogue.size() == 0) {
    problem = file.string() + " holds no translation";
    return nullptr;
  }
  auto catalogue = std::make_shared<const PoCatalogue>(std::move(parsed.catalogue));
  s.catalogues.emplace(std::string(code), catalogue);
  return catalogue;
}

}  // namespace

std::filesystem::path CatalogueFolder() {
  Shared& s = shared();
  std::lock_guard lock(s.mutex);
  // The default is worked out but not stored here; the first Load or SetCatalogueFolder fixes the
  // folder.
  return s.folderSet ? s.folder : DefaultFolder();
}

void SetCatalogueFolder(std::filesystem::path folder) {
  Shared& s = shared();
  std::lock_guard lock(s.mutex);
  s.folder = std::move(folder);
  s.folderSet = true;
  // Worlds already showing a language keep their catalogue through their own shared pointer until
  // they choose again.
  s.catalogues.clear();
  s.warned.clear();
}

void SetScriptCheck(ScriptCheck check) {
  Shared& s = shared();
  std::lock_guard lock(s.mutex);
  s.scriptCheck = check;
}

bool SetLanguage(std::string_view code) {
  if (!HasWorld()) return false;
  Current& current = tCurrent.Get();
  // An empty code also resets the world to English, but returns false because it names no
  // language.
  if (code == "en" || code.empty()) {
    current = Current{};
    return code == "en";
  }
  Shared& s = shared();
  std::string problem;
  std::shared_ptr<const PoCatalogue> catalogue;
  {
    // The script check runs under this lock, which is not recursive, so it must not call back into
    // the functions here that take it.
    std::lock_guard lock(s.mutex);
    if (s.scriptCheck != nullptr && !s.scriptCheck(code)) {
      problem = "no font shows its script";
    } else {
      catalogue = Load(s, code, problem);
    }
    // The insertion succeeds only the first time, which limits the warning to one per language
    // across all worlds.
    if (!catalogue && s.warned.emplace(code).second) {
      Debug::LogWarning("Language {} is shown in English: {}", code, problem);
    }
  }
  if (!catalogue) {
    // A failed choice falls back to English, not to the language shown before.
    current = Current{};
    return false;
  }
  current.code = std::string(code);
  current.catalogue = std::move(catalogue);
  return true;
}

// The view points into the world's state, so copy it if it must outlive the next SetLanguage.
std::string_view CurrentLanguage() {
  return HasWorld() ? std::string_view(tCurrent.Get().code) : std::string_view("en");
}

bool RightToLeft() {
  return CurrentLanguage() == "ar";
}

std::string Translate(std::string_view source) {
  if (!HasWorld() || source.empty()) return std::string(source);
  const Current& current = tCurrent.Get();
  if (!current.catalogue) return std::string(source);
  const std::string* found = current.catalogue->Find(source);
  return found != nullptr ? *found : std::string(source);
}

// The lookup uses the pattern with its placeholders, so a translation may put them in another
// order.
std::string Format(std::string_view source, std::initializer_list<std::string_view> args) {
  return Substitute(Translate(source), args);
}

std::string Format(std::string_view source, const std::vector<std::string>& args) {
  return Substitute(Translate(source), args);
}

}  // namespace engine::i18n
