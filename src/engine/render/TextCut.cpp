#include "engine/render/TextCut.h"

#include <vector>

namespace engine {

namespace {

// Where each code point of the text starts, and its end.
std::vector<std::size_t> CodePointStarts(const std::string& text) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  starts.push_back(text.size());
  return starts;
}

// The text's first `bytes` bytes without the spaces they end with, and an ellipsis.
std::string StartWithEllipsis(const std::string& text, std::size_t bytes) {
  std::string cut = text.substr(0, bytes);
  while (!cut.empty() && cut.back() == ' ') cut.pop_back();
  return cut + "\u2026";
}

}  // namespace

std::string CutWithEllipsis(const std::string& text,
                            const std::function<bool(const std::string&)>& fits) {
  const std::vector<std::size_t> starts = CodePointStarts(text);
  std::size_t kept = 0;                     // code points known to fit
  std::size_t tooMany = starts.size() - 1;  // the whole text is not cut
  std::string best = StartWithEllipsis(text, 0);
  while (tooMany - kept > 1) {
    const std::size_t middle = (kept + tooMany) / 2;
    std::string cut = StartWithEllipsis(text, starts[middle]);
    if (fits(cut)) {
      kept = middle;
      best = std::move(cut);
    } else {
      tooMany = middle;
    }
  }
  return best;
}

}  // namespace engine
