#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WorldStatic.h"

namespace engine::ui {
class Scrollbar;
class Text;
}  // namespace engine::ui

namespace qv {

// An on-screen log console: each message becomes one coloured line, copied from a template
// line into the scrolling container. The console that woke last is `instance`.
class QVConsoleLogs : public engine::Component {
 public:
  static inline engine::WorldStatic<engine::Ref<QVConsoleLogs>> instance{};

  static constexpr glm::vec4 kLogColor{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr glm::vec4 kWarningColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  static constexpr glm::vec4 kErrorColor{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr glm::vec4 kFunColor{0.0f, 0.0f, 1.0f, 1.0f};

  engine::Ref<engine::GameObject> consoleLogContainer;
  // The template line; it may be inactive (copies are activated). It must be a template
  // object (engine::CreateTemplateObject) so that it can be copied.
  engine::Ref<engine::ui::Text> consoleLogText;
  engine::Ref<engine::ui::Scrollbar> scrollbar;
  std::vector<engine::Ref<engine::GameObject>> logs;

  // `obj`, when given, is appended to the message in its text form "name (Type)".
  void Log(const std::string& message, const engine::Object* obj = nullptr);
  void LogWarning(const std::string& message, const engine::Object* obj = nullptr);
  void LogError(const std::string& message, const engine::Object* obj = nullptr);
  void LogFun(const std::string& message, const engine::Object* obj = nullptr);
  void DeleteAllLogs();

  void Awake() override;
  void Update(float deltaTime) override;

 private:
  void AddLine(const std::string& message, const engine::Object* obj, glm::vec4 color);
};

}  // namespace qv
