#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <list>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/backend/sdl/SdlHandles.h"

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

// Opens each face at each pixel size once, and keeps rendered strings as white textures so a
// label drawn every frame is rasterised once. Least recently used strings are dropped first.
class FontCache {
 public:
  FontCache(SDL_Renderer& renderer, FontFiles files, std::size_t capacity = 512);

  // False when neither face could be opened (the text then draws nothing).
  bool Usable() const;
  // Empty when the regular face opens; otherwise what is wrong with it.
  std::string OpenProblem() const;
  // The white texture of the string, or nullptr for an empty string or a missing font.
  SDL_Texture* Text(const std::string& text, int pixelSize, bool bold, glm::ivec2& size);
  glm::vec2 Measure(const std::string& text, int pixelSize, bool bold);
  std::size_t CachedStrings() const { return entries_.size(); }

 private:
  struct Key {
    std::string text;
    int size;
    bool bold;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<std::string>()(k.text) ^ (static_cast<std::size_t>(k.size) << 1) ^
             (k.bold ? 0x9e3779b9u : 0u);
    }
  };
  struct Entry {
    TexturePtr texture;
    glm::ivec2 size{0};
    std::list<Key>::iterator age;
  };

  TTF_Font* Face(int pixelSize, bool bold);

  SDL_Renderer& renderer_;
  FontFiles files_;
  std::size_t capacity_;
  std::map<std::pair<int, bool>, FontPtr> faces_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::list<Key> ages_;  // most recently used first
  bool warned_ = false;
};

}  // namespace engine::sdl
