#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/TextRuns.h"

namespace engine::sdl {

// Font files: the regular and the bold face. Empty paths mean DejaVu Sans from the system.
struct FontFiles {
  std::filesystem::path regular;
  std::filesystem::path bold;
  // Chosen by the user: a face that cannot be opened is an error, not a missing font.
  bool required = false;

  static FontFiles Default();
  // Default() with the regular face replaced (and the bold one too, when a bold file sits next to
  // it named like "<stem>-Bold<ext>"), and required; empty keeps the default.
  static FontFiles WithRegular(const std::filesystem::path& regular);
};

// One face in a font file (collections hold several).
struct FaceFile {
  std::filesystem::path path;
  int index = 0;
};

// The faces that draw a script, best first, from Debian's Noto packages; the Latin faces come
// last in every chain. Japanese picks the Japanese forms of the shared Han characters.
std::vector<FaceFile> ScriptFaces(Script script, bool bold, bool japanese);
// Whether a face of the script of the language (by catalogue code) is installed.
bool LanguageFontsPresent(std::string_view languageCode);

// Opens each face at each pixel size once, and keeps rendered strings as white textures so a
// label drawn every frame is rasterised once. Least recently used strings are dropped first.
// Text other than plain ASCII is split into runs by direction and script; each run is shaped
// (HarfBuzz, through SDL_ttf) with the first face of its script's chain that has its glyphs.
class FontCache {
 public:
  FontCache(SDL_Renderer& renderer, FontFiles files, std::size_t capacity = 512);

  // False when neither face could be opened (the text then draws nothing).
  bool Usable() const;
  // Empty when the regular face opens; otherwise what is wrong with it.
  std::string OpenProblem() const;
  // The white texture of the string, or nullptr for an empty string or a missing font. `rise`
  // is how far the texture reaches above the Latin face's top, where it is to be drawn so all
  // scripts share the Latin baseline.
  SDL_Texture* Text(const std::string& text, int pixelSize, bool bold, glm::ivec2& size, int& rise);
  // Width and line height; the line height is the Latin face's in every script, so a label
  // lays out the same in every language.
  glm::vec2 Measure(const std::string& text, int pixelSize, bool bold);
  std::size_t CachedStrings() const { return entries_.size(); }
  // Characters no face could draw (each drawn as the Latin face's box), since the start.
  std::size_t MissingGlyphs() const { return missingGlyphs_; }

 private:
  struct Key {
    std::string text;
    int size;
    bool bold;
    bool japanese;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<std::string>()(k.text) ^ (static_cast<std::size_t>(k.size) << 1) ^
             (k.bold ? 0x9e3779b9u : 0u) ^ (k.japanese ? 0x85ebca6bu : 0u);
    }
  };
  struct Entry {
    TexturePtr texture;
    glm::ivec2 size{0};
    int rise = 0;
    std::list<Key>::iterator age;
  };
  // A piece of a line shaped with one face, in drawing order.
  struct ShapedRun {
    TTF_Font* font = nullptr;
    std::string text;
    Script script = Script::Common;
    bool rightToLeft = false;
    glm::ivec2 size{0};
  };
  struct ShapedLine {
    std::vector<ShapedRun> runs;
    int ascent = 0;
    int rise = 0;  // ascent above the Latin face's
    int latinHeight = 0;
    glm::ivec2 size{0};
  };

  TTF_Font* Face(int pixelSize, bool bold);
  TTF_Font* OpenFace(const FaceFile& face, int pixelSize);
  ShapedLine Shape(const std::string& text, int pixelSize, bool bold, bool japanese);
  SurfacePtr Render(const ShapedLine& line);

  SDL_Renderer& renderer_;
  FontFiles files_;
  std::size_t capacity_;
  std::map<std::pair<int, bool>, FontPtr> faces_;
  std::map<std::tuple<std::string, int, int>, FontPtr> scriptFaces_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::list<Key> ages_;  // most recently used first
  std::size_t missingGlyphs_ = 0;
  bool warned_ = false;
  bool warnedMissing_ = false;
};

}  // namespace engine::sdl
