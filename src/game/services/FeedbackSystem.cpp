/*
 * Turns the menu's three input fields into one text and posts it from a coroutine, and holds the
 * interstitial back while the menu is active. Send checks the fields, Post checks the address, and
 * StartPost builds the request and the wait condition that steps the web client. The client is
 * created at the first post and shared by later ones.
 */
#include "game/services/FeedbackSystem.h"

#include <cstdlib>

#include "engine/log/Log.h"
#include "game/services/StepUntilDone.h"
#include "platform/web/WebClient.h"

namespace game::services {
namespace {

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. A two-byte
// letter such as 0xC3 0xA9 counts once.
std::size_t CodePoints(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++count;
  }
  return count;
}

// A missing field reads as empty text, which Send then treats like a field left blank.
std::string FieldText(const engine::Ref<engine::ui::InputField>& field) {
  const auto* input = field.Get();
  return input ? input->text() : std::string();
}

}  // namespace

std::string FeedbackSystem::DefaultUrl() {
  const char* url = std::getenv("LUDO_FEEDBACK_URL");
  return url ? url : "";
}

std::string FeedbackSystem::FeedbackText(const std::string& name, const std::string& email,
                                         const std::string& message) {
  return "Feedbacker's Name:- " + name + ",\nFeedbacker's Email:- " + email + ",\n\nFeedback:- " +
         message;
}

void FeedbackSystem::Update(float) {
  auto* ads = interstitialAds.Get();
  if (!ads) return;
  const auto* menu = FeedbackMenu.Get();
  // Written anew on each update, so hiding the menu, or losing it, releases the ads again.
  ads->stopAds = menu && menu->ActiveInHierarchy();
}

void FeedbackSystem::Send() {
  const std::string sender = FieldText(name);
  const std::string message = FieldText(feedback);
  // The message must not be empty and the name needs three characters, counted as code points and
  // not bytes. The e-mail is passed on unchecked.
  if (message.empty() || CodePoints(sender) < 3) return;
  StartCoroutine(Post(FeedbackText(sender, FieldText(email), message)));
}

// Takes the text by value so the coroutine owns it after Send has returned.
engine::Routine FeedbackSystem::Post(std::string s1) {
  if (URL.empty()) {
    engine::Debug::LogWarning("Feedback not sent: no feedback address is set (LUDO_FEEDBACK_URL)");
    co_return;
  }
  // The request moves on once per frame while this routine waits; its answer is not read.
  std::function<bool()> finished = StartPost(std::move(s1));
  co_await engine::WaitUntil(std::move(finished));
}

std::function<bool()> FeedbackSystem::StartPost(std::string text) {
  if (!client_) client_ = std::make_shared<web::WebClient>();
  std::shared_ptr<web::WebClient> client = client_;
  web::FormFields fields;
  fields.emplace_back(kFormField, std::move(text));
  std::shared_ptr<web::WebOperation> request = client->PostForm(URL, fields);
  return StepUntilDone(client, request);
}

}  // namespace game::services
