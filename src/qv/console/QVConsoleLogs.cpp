/*
 * Shows messages on screen as coloured text lines. The four public log calls differ just in the
 * colour they pass to AddLine, which copies the template line into the container and keeps a
 * reference to the copy in `logs`. DeleteAllLogs later destroys the lines through that same list.
 */
#include "qv/console/QVConsoleLogs.h"

#include "engine/core/Blueprint.h"
#include "engine/core/ObjectText.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

namespace qv {

void QVConsoleLogs::Awake() {
  instance = engine::Ref<QVConsoleLogs>(*this);
}

void QVConsoleLogs::Update(float) {
  if (engine::Input::GetKeyDown(engine::Key::K)) Log("Logged!");
}

void QVConsoleLogs::Log(const std::string& message, const engine::Object* obj) {
  AddLine(message, obj, kLogColor);
}
void QVConsoleLogs::LogWarning(const std::string& message, const engine::Object* obj) {
  AddLine(message, obj, kWarningColor);
}
void QVConsoleLogs::LogError(const std::string& message, const engine::Object* obj) {
  AddLine(message, obj, kErrorColor);
}
void QVConsoleLogs::LogFun(const std::string& message, const engine::Object* obj) {
  AddLine(message, obj, kFunColor);
}

void QVConsoleLogs::AddLine(const std::string& message, const engine::Object* obj,
                            glm::vec4 color) {
  engine::ui::Text* line = consoleLogText.Get();
  engine::GameObject* container = consoleLogContainer.Get();
  // Without a template line or a container the message is dropped silently.
  if (line == nullptr || container == nullptr) return;
  engine::GameObject* copy = engine::InstantiateCopy(line->gameObject(), &container->transform());
  if (copy == nullptr) return;
  // Keeps sibling order equal to logging order.
  copy->transform().SetAsLastSibling();
  logs.push_back(engine::Ref<engine::GameObject>(*copy));
  if (auto* text = copy->GetComponent<engine::ui::Text>()) {
    text->text = obj == nullptr ? message : message + engine::ObjectText(*obj);
    text->color = color;
  }
  if (engine::ui::Scrollbar* bar = scrollbar.Get()) bar->SetValue(0.0f);
  // Activated last, so a copy of an inactive template appears with its text and colour already
  // set.
  copy->SetActive(true);
}

void QVConsoleLogs::DeleteAllLogs() {
  for (const engine::Ref<engine::GameObject>& line : logs) world().Destroy(line.Get());
  // Emptied after the loop, so a later call doesn't try to destroy the same lines again.
  logs.clear();
}

}  // namespace qv
