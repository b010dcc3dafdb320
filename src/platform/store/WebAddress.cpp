/*
 * Accepts an address by its lower-case scheme prefix, the character after it and a scan of every
 * byte.
 */
#include "platform/store/OpenInBrowser.h"

namespace store {

bool IsWebAddress(const std::string& url) {
  std::size_t schemeEnd = 0;
  if (url.rfind("https://", 0) == 0) {
    schemeEnd = 8;
  } else if (url.rfind("http://", 0) == 0) {
    schemeEnd = 7;
  } else {
    return false;
  }
  if (url.size() == schemeEnd || url[schemeEnd] == '/') return false;
  for (const char c : url) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20u || u == 0x7Fu) return false;
  }
  return true;
}

}  // namespace store
