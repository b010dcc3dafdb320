#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/WorldStatic.h"
#include "game/economy/DateTime.h"

namespace web {
class WebClient;
}

namespace game::economy {

// The trusted clock. Once per run it asks a time service (a GET answering
// "2024-05-14/13:45:10") for the date and time; until an answer is read, or when none comes, it
// runs on the device clock taken when it was created. It lives for the whole run, kept across
// scene loads; a second one removes itself.
class TimeZoneManager : public engine::Component {
 public:
  static inline engine::WorldStatic<engine::Ref<TimeZoneManager>> instance{
      engine::Ref<TimeZoneManager>()};

  // The time service's address; empty means the device clock serves, without a request.
  std::string url;
  DateTime _currentDateTime = DateTime::DeviceNow();
  std::string _timeData;
  std::string _currentDate;
  std::string _currentTime;
  bool isTimeLoaded = false;

  // The base time plus the real seconds since the application started.
  DateTime GetCurrentDateTime() const;
  // The date at the very start of the text and the first time anywhere in it, or none.
  static std::optional<DateTime> ParseDateTime(const std::string& datetime);
  // The service's date as a number (2024-05-14 gives 20240514); 0 before an answer.
  int getCurrentDateNow() const;
  const std::string& getCurrentTimeNow() const { return _currentTime; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine FetchTime();
  void ReadAnswer(const std::string& body);

  std::shared_ptr<web::WebClient> client_;
};

}  // namespace game::economy
