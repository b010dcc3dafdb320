/*
 * Turns strings into white textures for the renderer and tells callers how large a string will be.
 * Plain ASCII goes through a single face. Other text is shaped first: cut into direction runs, cut
 * again wherever the font changes, measured, then blitted piece by piece onto one canvas. Finished
 * textures stay in a bounded cache that drops the least recently used one, while opened fonts, and
 * failures to open them, are remembered per size.
 */
#include "engine/backend/sdl/FontCache.h"

#include <algorithm>
#include <tuple>

#include "engine/i18n/Localization.h"
#include "engine/log/Log.h"

namespace engine::sdl {

namespace {
const std::filesystem::path kDejaVuFolder = "/usr/share/fonts/truetype/dejavu";
const std::filesystem::path kNotoFolder = "/usr/share/fonts/truetype/noto";
const std::filesystem::path kNotoCjkFolder = "/usr/share/fonts/opentype/noto";

// The Noto faces of a script family: sans first, then serif.
std::vector<FaceFile> Noto(const char* family, bool bold) {
  const std::string weight = bold ? "-Bold.ttf" : "-Regular.ttf";
  return {{kNotoFolder / ("NotoSans" + std::string(family) + weight), 0},
          {kNotoFolder / ("NotoSerif" + std::string(family) + weight), 0}};
}

bool IsPlainAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool Exists(const FaceFile& face) {
  // The error_code overload makes a path that cannot be examined count as absent instead of
  // throwing.
  std::error_code ec;
  return std::filesystem::exists(face.path, ec);
}
}  // namespace

std::vector<FaceFile> ScriptFaces(Script script, bool bold, bool japanese) {
  switch (script) {
    case Script::Devanagari:
      return Noto("Devanagari", bold);
    case Script::Bengali:
      return Noto("Bengali", bold);
    case Script::Arabic: {
      std::vector<FaceFile> faces = Noto("Arabic", bold);
      faces.push_back(
          {kNotoFolder / (bold ? "NotoNaskhArabic-Bold.ttf" : "NotoNaskhArabic-Regular.ttf")});
      return faces;
    }
    case Script::Han: {
      // The collections hold JP, KR, SC, TC and HK faces in that order.
      const int index = japanese ? 0 : 2;
      const char* weight = bold ? "-Bold.ttc" : "-Regular.ttc";
      return {{kNotoCjkFolder / (std::string("NotoSansCJK") + weight), index},
              {kNotoCjkFolder / (std::string("NotoSerifCJK") + weight), index}};
    }
    case Script::Common:
    case Script::Latin:
    case Script::Cyrillic:
      break;
  }
  // An empty list means there is no face particular to the script: Shape goes on to the regular or
  // bold file, and LanguageFontsPresent reports true.
  return {};
}

// Codes not named here stay Latin and so count as present. For the others one existing file of the
// regular weight is enough; it is not opened.
bool LanguageFontsPresent(std::string_view languageCode) {
  Script script = Script::Latin;
  if (languageCode == "hi") script = Script::Devanagari;
  if (languageCode == "bn") script = Script::Bengali;
  if (languageCode == "ar") script = Script::Arabic;
  if (languageCode == "zh" || languageCode == "ja") script = Script::Han;
  const std::vector<FaceFile> faces = ScriptFaces(script, false, languageCode == "ja");
  return faces.empty() || std::any_of(faces.begin(), faces.end(), Exists);
}

FontFiles FontFiles::Default() {
  return {kDejaVuFolder / "DejaVuSans.ttf", kDejaVuFolder / "DejaVuSans-Bold.ttf"};
}

FontFiles FontFiles::WithRegular(const std::filesystem::path& regular) {
  FontFiles files = Default();
  if (regular.empty()) return files;
  files.regular = regular;
  files.required = true;
  // The bold file is looked for beside the regular one: /x/Foo.ttf gives /x/Foo-Bold.ttf. If that
  // does not exist, the regular file serves both weights.
  const std::filesystem::path bold =
      regular.parent_path() / (regular.stem().string() + "-Bold" + regular.extension().string());
  std::error_code ec;
  files.bold = std::filesystem::exists(bold, ec) ? bold : regular;
  return files;
}

// A capacity of 0 is raised to 1, because Text evicts ages_.back() as soon as the cache is full
// and with 0 that list would still be empty.
FontCache::FontCache(SDL_Renderer& renderer, FontFiles files, std::size_t capacity)
    : renderer_(renderer),
      files_(std::move(files)),
      capacity_(std::max<std::size_t>(capacity, 1)) {}

bool FontCache::Usable() const {
  std::error_code ec;
  return std::filesystem::exists(files_.regular, ec) || std::filesystem::exists(files_.bold, ec);
}

std::string FontCache::OpenProblem() const {
  const FontPtr font(TTF_OpenFont(files_.regular.c_str(), 16));
  if (font) return {};
  return "cannot open the font " + files_.regular.string() + ": " + TTF_GetError();
}

// The cache keeps ownership of the returned font. A bold file that does not open is replaced by
// the regular one, stored under the bold key.
TTF_Font* FontCache::Face(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  if (auto it = faces_.find(key); it != faces_.end()) return it->second.get();
  const std::filesystem::path& path = bold ? files_.bold : files_.regular;
  FontPtr font(TTF_OpenFont(path.c_str(), pixelSize));
  if (!font && bold) font.reset(TTF_OpenFont(files_.regular.c_str(), pixelSize));
  if (!font) {
    if (!warned_) {
      Debug::LogError("Cannot open the font {}: {}; text is not drawn", path.string(),
                      TTF_GetError());
      warned_ = true;
    }
    // The null entry remembers the failure, so later calls for this size and weight return from
    // the lookup without trying the files again.
    faces_.emplace(key, nullptr);
    return nullptr;
  }
  TTF_Font* raw = font.get();
  faces_.emplace(key, std::move(font));
  return raw;
}

// The texture belongs to the cache, and a later call may evict it, so use it before asking for
// more text. On a null result `size` and `rise` are left as they were.
SDL_Texture* FontCache::Text(const std::string& text, int pixelSize, bool bold, glm::ivec2& size,
                             int& rise) {
  if (text.empty()) return nullptr;
  // The language is part of the key because the same Han characters are drawn from another face of
  // the collection in Japanese.
  Key key{text, pixelSize, bold, i18n::CurrentLanguage() == "ja"};
  if (auto it = entries_.find(key); it != entries_.end()) {
    // Splicing moves the list node without invalidating iterators, so the `age` stored in the
    // entry stays good.
    ages_.splice(ages_.begin(), ages_, it->second.age);
    size = it->second.size;
    rise = it->second.rise;
    return it->second.texture.get();
  }
  SurfacePtr surface;
  int shapedRise = 0;
  if (IsPlainAscii(text)) {
    TTF_Font* font = Face(pixelSize, bold);
    if (font == nullptr) return nullptr;
    surface.reset(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
  } else {
    const ShapedLine line = Shape(text, pixelSize, bold, key.japanese);
    shapedRise = line.rise;
    surface = Render(line);
  }
  if (!surface) return nullptr;
  TexturePtr texture(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  // Evicting before the new key is pushed keeps the new entry out of reach. With capacity 2, after
  // A, B and A again, the order is A, B, and adding C drops B.
  if (entries_.size() >= capacity_) {
    entries_.erase(ages_.back());
    ages_.pop_back();
  }
  ages_.push_front(key);
  Entry entry{std::move(texture), {surface->w, surface->h}, shapedRise, ages_.begin()};
  size = entry.size;
  rise = entry.rise;
  SDL_Texture* raw = entry.texture.get();
  entries_.emplace(std::move(key), std::move(entry));
  return raw;
}

// For shaped text the height is that of the Latin face, not of the whole canvas, so lines keep the
// same height across scripts. Text reports the extra ascent as `rise`.
glm::vec2 FontCache::Measure(const std::string& text, int pixelSize, bool bold) {
  if (text.empty()) return {0.0f, static_cast<float>(pixelSize)};
  if (!IsPlainAscii(text)) {
    const ShapedLine line = Shape(text, pixelSize, bold, i18n::CurrentLanguage() == "ja");
    return {static_cast<float>(line.size.x), static_cast<float>(line.latinHeight)};
  }
  TTF_Font* font = Face(pixelSize, bold);
  if (font == nullptr) return {0.0f, 0.0f};
  int w = 0;
  int h = 0;
  TTF_SizeUTF8(font, text.c_str(), &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

// A missing face is stored as null too. Shape asks once per character, so this spares it repeated
// file checks.
TTF_Font* FontCache::OpenFace(const FaceFile& face, int pixelSize) {
  auto key = std::make_tuple(face.path.string(), face.index, pixelSize);
  if (auto it = scriptFaces_.find(key); it != scriptFaces_.end()) return it->second.get();
  FontPtr font;
  if (Exists(face)) font.reset(TTF_OpenFontIndex(face.path.c_str(), pixelSize, face.index));
  TTF_Font* raw = font.get();
  scriptFaces_.emplace(std::move(key), std::move(font));
  return raw;
}

FontCache::ShapedLine FontCache::Shape(const std::string& text, int pixelSize, bool bold,
                                       bool japanese) {
  ShapedLine line;
  TTF_Font* latin = Face(pixelSize, bold);
  for (const DirectionalRun& run : VisualRuns(DecodeUtf8(text))) {
    // Each character goes to the first face of its chain that has it; spaces, digits and
    // punctuation stay with the face before them when it has them, so a run shapes as a whole.
    std::vector<ShapedRun> pieces;
    for (const char32_t c : run.text) {
      const Script script = ScriptOf(c);
      TTF_Font* chosen = nullptr;
      if (!pieces.empty() && script == Script::Common &&
          TTF_GlyphIsProvided32(pieces.back().font, c)) {
        chosen = pieces.back().font;
      }
      for (const FaceFile& face : ScriptFaces(script, bold, japanese)) {
        if (chosen != nullptr) break;
        TTF_Font* font = OpenFace(face, pixelSize);
        if (font != nullptr && TTF_GlyphIsProvided32(font, c)) chosen = font;
      }
      // This is also where a Common character without a usable earlier piece ends up, since its
      // chain of script faces is empty.
      if (chosen == nullptr && latin != nullptr && TTF_GlyphIsProvided32(latin, c)) chosen = latin;
      if (chosen == nullptr) {
        ++missingGlyphs_;
        if (!warnedMissing_) {
          Debug::LogWarning("No installed font draws U+{:04X}; see scripts/install-deps.sh",
                            static_cast<std::uint32_t>(c));
          warnedMissing_ = true;
        }
        chosen = latin;
      }
      if (chosen == nullptr) continue;
      if (pieces.empty() || pieces.back().font != chosen) {
        pieces.push_back({chosen, {}, Script::Common, run.rightToLeft, {0, 0}});
      }
      pieces.back().text += EncodeUtf8(std::u32string_view(&c, 1));
      // A piece takes the script of its first character that is not Common: "1a" starts as Common
      // and becomes Latin at the "a".
      if (pieces.back().script == Script::Common) pieces.back().script = script;
    }
    // Pieces were gathered in reading order, but Render places them from left to right, so A, B, C
    // must become C, B, A. The order inside a piece is left to the font direction.
    if (run.rightToLeft) std::reverse(pieces.begin(), pieces.end());
    for (ShapedRun& piece : pieces) {
      TTF_SetFontDirection(piece.font, piece.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
      TTF_SetFontScriptName(piece.font, ScriptTag(piece.script));
      TTF_SizeUTF8(piece.font, piece.text.c_str(), &piece.size.x, &piece.size.y);
      line.ascent = std::max(line.ascent, TTF_FontAscent(piece.font));
      line.runs.push_back(std::move(piece));
    }
  }
  // Example: runs with ascents 20 (Latin) and 26 and heights 25 and 34 reach 5 and 8 below the
  // baseline, giving a height of 26 + 8 = 34 and a rise of 6.
  int below = 0;
  for (const ShapedRun& run : line.runs) {
    line.size.x += run.size.x;
    below = std::max(below, run.size.y - TTF_FontAscent(run.font));
  }
  line.size.y = line.ascent + below;
  const int latinAscent = latin != nullptr ? TTF_FontAscent(latin) : line.ascent;
  line.rise = line.ascent - latinAscent;
  line.latinHeight = latin != nullptr ? TTF_FontHeight(latin) : line.size.y;
  return line;
}

SurfacePtr FontCache::Render(const ShapedLine& line) {
  if (line.size.x <= 0 || line.size.y <= 0) return nullptr;
  SurfacePtr canvas(
      SDL_CreateRGBSurfaceWithFormat(0, line.size.x, line.size.y, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!canvas) return nullptr;
  // Transparent pixels are white as well, so filtering at a glyph's edge does not mix in a dark
  // colour.
  SDL_FillRect(canvas.get(), nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
  int x = 0;
  for (const ShapedRun& run : line.runs) {
    // Direction and script are state of the font, which several runs may share, so they are set
    // again before each run is drawn.
    TTF_SetFontDirection(run.font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(run.font, ScriptTag(run.script));
    SurfacePtr piece(
        TTF_RenderUTF8_Blended(run.font, run.text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (piece) {
      // Runs never overlap, so each is copied with its coverage as it is.
      SDL_SetSurfaceBlendMode(piece.get(), SDL_BLENDMODE_NONE);
      // Lines up the baselines: with a line ascent of 26, a run of ascent 20 starts at y = 6.
      SDL_Rect at{x, line.ascent - TTF_FontAscent(run.font), piece->w, piece->h};
      SDL_BlitSurface(piece.get(), nullptr, canvas.get(), &at);
    }
    // Advances by the measured width even if the piece failed to render, so later runs keep the
    // places Shape gave them.
    x += run.size.x;
  }
  return canvas;
}

}  // namespace engine::sdl
