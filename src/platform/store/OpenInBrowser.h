#pragma once

#include <string>

namespace store {

// True for an http or https address with a host and no spaces or control characters.
bool IsWebAddress(const std::string& url);

// Opens an http or https address with the desktop's browser (xdg-open, the address as its one
// argument, no shell). False, with `error` set, when the address is refused or xdg-open could
// not be started.
bool OpenInBrowser(const std::string& url, std::string& error);

}  // namespace store
