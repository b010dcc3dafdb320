/*
 * Fetches a date and time as text from url and keeps it in the one shared instance. Start launches
 * a coroutine that waits for the request frame by frame and passes a successful body to
 * ReadAnswer, which fills the date, the time and the loaded flag. An empty url, a failed request
 * or text that does not parse leaves those fields as they were.
 */
#include "game/economy/TimeZoneManager.h"

#include <regex>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "platform/web/WebClient.h"

namespace game::economy {

namespace {
// Resumes once the request has ended; the client moves it on each time the condition is
// checked, which is once per frame. (Built outside the routine, so no lambda lives in a
// temporary of the co_await expression.)
engine::WaitUntil WaitForRequest(std::shared_ptr<web::WebClient> client,
                                 std::shared_ptr<web::WebOperation> request) {
  // The condition owns a share of both the client and the request, so they stay alive for as long
  // as it is being checked.
  return engine::WaitUntil([client = std::move(client), request = std::move(request)] {
    client->Step();
    return request->IsDone();
  });
}
}  // namespace

void TimeZoneManager::Awake() {
  // A second instance removes its own object and returns before it can replace the first.
  if (instance.Get() && instance.Get().Get() != this) {
    world().Destroy(&gameObject());
    return;
  }
  instance = engine::Ref<TimeZoneManager>(*this);
  world().DontDestroyOnLoad(gameObject());
}

void TimeZoneManager::Start() {
  if (url.empty()) return;
  client_ = std::make_shared<web::WebClient>();
  StartCoroutine(FetchTime());
}

void TimeZoneManager::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the instance that stays.
  if (instance.Get().Get() == this) instance = engine::Ref<TimeZoneManager>();
}

DateTime TimeZoneManager::GetCurrentDateTime() const {
  return _currentDateTime + engine::Time::realtimeSinceStartup();
}

engine::Routine TimeZoneManager::FetchTime() {
  const auto request = client_->Get(url);
  co_await WaitForRequest(client_, request);
  if (request->result().Succeeded()) ReadAnswer(request->result().body);
}

void TimeZoneManager::ReadAnswer(const std::string& body) {
  const std::optional<DateTime> parsed = ParseDateTime(body);
  // Nothing is stored until the whole text has parsed. For "2024-05-14/13:45:10" the slash then
  // splits it into date and time; without a slash the loaded flag is not set.
  if (!parsed) return;
  _currentDateTime = *parsed;
  engine::Debug::Log("Successfully Connected to Server");
  _timeData = body;
  const auto slash = body.find('/');
  _currentDate = body.substr(0, slash);
  if (slash == std::string::npos) return;
  _currentTime = body.substr(slash + 1);
  isTimeLoaded = true;
}

std::optional<DateTime> TimeZoneManager::ParseDateTime(const std::string& datetime) {
  // The date must open the text, while the time may stand anywhere in it, so any separator between
  // them will do. The patterns check only digits; FromFields refuses values such as month 13.
  static const std::regex date(R"(^(\d{4})-(\d{2})-(\d{2}))");
  static const std::regex time(R"((\d{2}):(\d{2}):(\d{2}))");
  std::smatch d;
  std::smatch t;
  if (!std::regex_search(datetime, d, date) || !std::regex_search(datetime, t, time)) {
    return std::nullopt;
  }
  const auto number = [](const std::ssub_match& m) { return std::stoi(m.str()); };
  return DateTime::FromFields(number(d[1]), number(d[2]), number(d[3]), number(t[1]), number(t[2]),
                              number(t[3]));
}

int TimeZoneManager::getCurrentDateNow() const {
  std::string digits;
  for (char c : _currentDate) {
    if (c != '-') digits += c;
  }
  // "2024-05-14" becomes 20240514. Empty text or other characters give 0, and the limit of 9
  // digits keeps std::stoi within a 32-bit int.
  if (digits.empty() || digits.size() > 9 ||
      digits.find_first_not_of("0123456789") != std::string::npos) {
    return 0;
  }
  return std::stoi(digits);
}

}  // namespace game::economy
