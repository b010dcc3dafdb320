#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game::services {

// The share button. On the desktop the share sheet is the clipboard: at the end of the frame
// the subject and the invitation go there, and a toast says so. Nothing is attached.
class ShareSystem : public engine::Component {
 public:
  static constexpr const char* kSubject = "Game Name";

  // The invitation; the store link comes from $LUDO_STORE_LINK when it is set.
  std::string shareMessage = DefaultMessage();

  void ClickShareButton();
  engine::Routine Sent();

  static std::string DefaultMessage();
  // What goes on the clipboard: the subject, a blank line, the invitation.
  std::string ClipboardText() const;
};

}  // namespace game::services
