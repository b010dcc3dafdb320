#include "content/menu/MenuBackKey.h"

namespace content::menu {

namespace {

bool IsShown(const engine::Ref<engine::GameObject>& object) {
  const engine::GameObject* o = object.Get();
  return o != nullptr && o->ActiveSelf();
}

}  // namespace

void MenuBackKey::Back() {
  game::menu::MainMenuManager* manager = menu.Get();
  if (manager == nullptr) return;
  if (IsShown(quitQuestion)) {
    quitQuestion->SetActive(false);
    return;
  }
  // The name panel opens over a set-up panel, so closing it keeps that set-up.
  if (IsShown(namePanel)) {
    namePanel->SetActive(false);
    return;
  }
  // The feedback menu opens over the settings panel, which stays.
  if (IsShown(feedbackPanel)) {
    feedbackPanel->SetActive(false);
    return;
  }
  const auto panels = manager->Panels();
  bool otherShown = false;
  for (std::size_t i = 1; i < panels.size(); ++i) otherShown = otherShown || IsShown(panels[i]);
  if (otherShown || !IsShown(panels[0])) {
    manager->OpenMainMenu(false);
  } else if (engine::GameObject* question = quitQuestion.Get()) {
    question->SetActive(true);
  }
}

}  // namespace content::menu
