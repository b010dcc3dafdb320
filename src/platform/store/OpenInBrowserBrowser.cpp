#include <emscripten/emscripten.h>

#include "platform/store/OpenInBrowser.h"

namespace store {
namespace {

// A new tab or window through window.open, without giving it a way back to this page. With
// "noopener" window.open answers null whether or not it opened one, so there is nothing to
// check: a blocked pop-up is the browser's to report.
EM_JS(void, OpenWindow, (const char* url),
      { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });

}  // namespace

bool OpenInBrowser(const std::string& url, std::string& error) {
  if (!IsWebAddress(url)) {
    error = "not an http or https address: " + url;
    return false;
  }
  OpenWindow(url.c_str());
  return true;
}

}  // namespace store
