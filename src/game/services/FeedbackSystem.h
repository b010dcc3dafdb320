#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/InputField.h"
#include "game/ads/InterstitialAds.h"

namespace web {
class WebClient;
}

namespace game::services {

// The feedback menu: name, e-mail and message joined into one text and posted as a web form
// with the one field "entry.153503120". While the menu is on screen the periodic interstitial
// stands still.
class FeedbackSystem : public engine::Component {
 public:
  static constexpr const char* kFormField = "entry.153503120";

  engine::Ref<engine::ui::InputField> name;
  engine::Ref<engine::ui::InputField> email;
  engine::Ref<engine::ui::InputField> feedback;
  engine::Ref<engine::GameObject> FeedbackMenu;
  engine::Ref<ads::InterstitialAds> interstitialAds;
  // The form endpoint ($LUDO_FEEDBACK_URL by default); empty means no post is attempted.
  std::string URL = DefaultUrl();

  // Validates the fields and, when they pass, posts the feedback text (the send button).
  void Send();
  engine::Routine Post(std::string s1);

  // The one text the form carries, from the three fields' texts.
  static std::string FeedbackText(const std::string& name, const std::string& email,
                                  const std::string& message);
  static std::string DefaultUrl();

  void Update(float deltaTime) override;

 private:
  // Sends the form and returns the check that tells when the request has finished.
  std::function<bool()> StartPost(std::string text);

  std::shared_ptr<web::WebClient> client_;
};

}  // namespace game::services
