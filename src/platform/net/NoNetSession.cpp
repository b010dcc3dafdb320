#include "platform/net/NetSession.h"

namespace net {

// The browser has no ENet: every start fails and says why.
bool NetworkPlayAvailable() {
  return false;
}

NetStart StartHost(const NetSettings&) {
  return {nullptr, "network play is not available on this platform"};
}

NetStart StartClient(const NetSettings&) {
  return {nullptr, "network play is not available on this platform"};
}

}  // namespace net
