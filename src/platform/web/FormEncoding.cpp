/*
 * Builds a form body in one string, escaping names and values so that the separators stay
 * unambiguous.
 */
#include "platform/web/FormEncoding.h"

namespace web {
namespace {

void AppendEscaped(std::string& out, const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' ||
        u == '.' || u == '_' || u == '~') {
      out += c;
    } else {
      out += '%';
      // High half first: '&' is 0x26 and becomes %26, and a space becomes %20, not '+'.
      out += kHex[u >> 4];
      out += kHex[u & 0x0Fu];
    }
  }
}

}  // namespace

std::string EncodeForm(const FormFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    AppendEscaped(body, name);
    body += '=';
    AppendEscaped(body, value);
  }
  return body;
}

}  // namespace web
