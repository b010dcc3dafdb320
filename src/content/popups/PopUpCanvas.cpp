/*
 * Builds a canvas with a full-size holder and a pop-up system on its root, for either of two
 * unrelated system classes. Both public functions go through one template and differ in the class,
 * the canvas name and whether the box templates get rich text.
 */
#include "content/popups/PopUpCanvas.h"

#include "content/popups/PopUpTemplates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/popups/PopUpSystem.h"
#include "qv/popups/PopUpSystem.h"

namespace content::popups {

namespace {

// Fits a System by its member names alone: both classes must keep the fields assigned below under
// the same names, or this stops compiling for one of them.
template <typename System>
System& Build(engine::World& world, const char* name, bool richText) {
  engine::ui::Canvas& canvas = engine::ui::CreateCanvas(world, name, kPopUpCanvasOrder);
  engine::GameObject& root = canvas.gameObject();
  // The holder shares the root with the system, stretched so that floating texts have the whole
  // canvas as their area.
  engine::ui::RectTransform& holder = engine::ui::CreateRect(root, "FloatingPopupHolder");
  holder.Stretch();
  System& system = root.AddComponent<System>();
  system.Canvas = engine::Ref<engine::GameObject>(root);
  system.FloatingPopupHolder = engine::Ref<engine::GameObject>(holder.gameObject());
  system.FloatingTextPopUp = FloatingTextTemplate(richText);
  system.LoadingPopUp = LoadingPanelTemplate(richText);
  system.DialogueBox = QuestionBoxTemplate(richText);
  system.WarningDialogueBox = WarningBoxTemplate(richText);
  system.RewardedDialogueBox = RewardedOfferTemplate(richText);
  return system;
}

}  // namespace

game::popups::PopUpSystem& BuildPopUpSystem(engine::World& world) {
  return Build<game::popups::PopUpSystem>(world, "PopUpCanvas", false);
}

VELKO::PopupSystem::PopUpSystem& BuildLibraryPopUpSystem(engine::World& world) {
  return Build<VELKO::PopupSystem::PopUpSystem>(world, "LibraryPopUpCanvas", true);
}

}  // namespace content::popups
