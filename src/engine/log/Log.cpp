/*
 * Swaps spdlog's default logger for one that writes to standard error, and records log lines
 * through an extra sink hung on the default logger. A capture attaches to the logger that is
 * default when it is built, so swapping loggers during its life cuts it off from later lines.
 */
#include "engine/log/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>

namespace engine {

void LogToStandardError() {
  auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
  auto logger = std::make_shared<spdlog::logger>("", std::move(sink));
  // A fresh logger starts at its own default level, so the level in force is carried over before
  // the swap.
  logger->set_level(spdlog::default_logger()->level());
  spdlog::set_default_logger(std::move(logger));
}

class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<Line> Snapshot() {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    // The base sink calls this with its mutex already held, so locking here would deadlock. The
    // payload is only a view, hence the copied string.
    lines_.push_back({msg.level, std::string(msg.payload.data(), msg.payload.size())});
  }
  void flush_() override {}

 private:
  std::vector<Line> lines_;
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
  spdlog::default_logger()->sinks().push_back(sink_);
}

LogCapture::~LogCapture() {
  auto& sinks = spdlog::default_logger()->sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
  return sink_->Snapshot();
}

bool LogCapture::Contains(std::string_view fragment) const {
  const auto lines = Lines();
  return std::any_of(lines.begin(), lines.end(),
                     [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}

bool LogCapture::Contains(spdlog::level::level_enum level, std::string_view fragment) const {
  const auto lines = Lines();
  return std::any_of(lines.begin(), lines.end(), [&](const Line& l) {
    return l.level == level && l.text.find(fragment) != std::string::npos;
  });
}

void LogCapture::Clear() {
  sink_->Clear();
}

}  // namespace engine
