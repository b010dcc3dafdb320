#pragma once

#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine's log, with the three levels the game uses. Routed through spdlog's default logger.
struct Debug {
  template <typename... Args>
  static void Log(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    spdlog::info(fmt, std::forward<Args>(args)...);
  }
  template <typename... Args>
  static void LogWarning(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    spdlog::warn(fmt, std::forward<Args>(args)...);
  }
  template <typename... Args>
  static void LogError(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    spdlog::error(fmt, std::forward<Args>(args)...);
  }
};

// Sends every later log line to standard error, so that standard output carries only what a
// command prints as its result. Call it first thing: it replaces the default logger.
void LogToStandardError();

// Records every line logged while it is alive; tests use it to assert what was logged.
class LogCapture {
 public:
  struct Line {
    spdlog::level::level_enum level;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Line> Lines() const;
  bool Contains(std::string_view fragment) const;
  bool Contains(spdlog::level::level_enum level, std::string_view fragment) const;
  void Clear();

 private:
  class Sink;
  std::shared_ptr<Sink> sink_;
};

}  // namespace engine
