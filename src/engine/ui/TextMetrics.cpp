/*
 * Measures text by a fixed estimate or through a painter, caching the painter path's results.
 * After Detach, Measure answers from the cache or else the estimate. Sizes convert to pixels for
 * the painter and back to canvas units, so the scale must not be zero.
 */
#include "engine/ui/TextMetrics.h"

#include "engine/render/Painter.h"

namespace engine::ui {

namespace {
constexpr std::size_t kCacheLimit = 4096;

bool IsContinuation(char c) {
  // UTF-8 continuation bytes have the form 10xxxxxx.
  return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

std::string CacheKey(std::string_view text, float size, bool bold) {
  std::string key;
  key.reserve(text.size() + 8);
  // Sizes are keyed in whole sixteenths: "Hi" in bold at 32 gives 512bHi. The letter keeps the
  // size apart from text that starts with digits.
  key.append(std::to_string(static_cast<int>(size * 16.0f)));
  key.push_back(bold ? 'b' : 'r');
  key.append(text);
  return key;
}
}  // namespace

std::size_t CodePointCount(std::string_view text) {
  std::size_t count = 0;
  for (char c : text) {
    if (!IsContinuation(c)) ++count;
  }
  return count;
}

glm::vec2 FallbackTextMetrics::Measure(std::string_view text, float size, bool bold) {
  float width = 0.0f;
  for (char c : text) {
    if (IsContinuation(c)) continue;
    width += c == ' ' ? 0.3f * size : (bold ? 0.55f : 0.5f) * size;
  }
  return {width, 1.2f * size};
}

void MeasureCache::Attach(Painter& painter, float scale) {
  if (scale != scale_) cache_.clear();
  painter_ = &painter;
  scale_ = scale;
}

void MeasureCache::Detach() {
  painter_ = nullptr;
}

glm::vec2 MeasureCache::Measure(std::string_view text, float size, bool bold) {
  std::string key = CacheKey(text, size, bold);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  // Not cached, so a painter can still supply the real measure later.
  if (painter_ == nullptr) return fallback_.Measure(text, size, bold);
  const glm::vec2 pixels = painter_->MeasureText(std::string(text), size * scale_, bold);
  // A painter without a usable font measures nothing; the estimate keeps lines apart then.
  const glm::vec2 units = pixels.y > 0.0f ? pixels / scale_ : fallback_.Measure(text, size, bold);
  if (cache_.size() >= kCacheLimit) cache_.clear();
  cache_.emplace(std::move(key), units);
  return units;
}

}  // namespace engine::ui
